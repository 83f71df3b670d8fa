#pragma once

#include "engine/Exporter.h"

namespace platform::web {

// Files for a grown-up, in the browser: each one is handed to the browser as a download,
// which puts it in its downloads folder (or asks where). The name is checked as every
// exporter checks it.
class WebExporter final : public engine::Exporter {
public:
    std::optional<std::string> save(std::string_view fileName, std::string_view contents) override;
};

}  // namespace platform::web
