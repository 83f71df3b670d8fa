#include "platform/web/WebPlatform.h"

#include "platform/web/Imports.h"

namespace platform::web {

bool WebPlatform::openUrl(std::string_view url) {
    kind_.openUrl(url);
    return sumstarsOpenUrl(url.data(), static_cast<std::int32_t>(url.size())) != 0;
}

}  // namespace platform::web
