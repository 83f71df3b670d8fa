#include "platform/web/WebPlatform.h"

#include "platform/web/Imports.h"

namespace platform::web {

bool WebPlatform::openUrl(std::string_view url) {
    kind_.openUrl(url);
    return sumstarsOpenUrl(url.data(), static_cast<std::int32_t>(url.size())) != 0;
}

void WebPlatform::askToKeepStorage() {
    if (asked_ || keeping_ != engine::StorageKeeping::MayClear) return;
    asked_ = true;
    sumstarsKeepStorage();
}

}  // namespace platform::web
