#include "engine/Log.h"

namespace engine {

void Log::write(std::string_view line) {
    if (echo_) echo_(line);
    recent_.add(line);
}

std::vector<std::string> Log::takeRecent() { return recent_.take(); }

}  // namespace engine
