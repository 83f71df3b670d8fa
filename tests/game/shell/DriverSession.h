#pragma once

// The driver's process host now lives with the other test hosts.
#include "support/DriverProcess.h"
