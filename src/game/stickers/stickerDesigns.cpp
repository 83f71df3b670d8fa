#include "game/stickers/stickerDesigns.h"

#include <iterator>

namespace stickerDesigns {

namespace {
// Generated at configure time from assets/stickers.tsv.
constexpr std::string_view kNames[] = {
#include "StickerDesignNames.inc"
};
}  // namespace

std::span<const std::string_view> names() { return kNames; }

int count() { return static_cast<int>(std::size(kNames)); }

std::optional<int> find(std::string_view name) {
    for (int n = 0; n < count(); ++n)
        if (kNames[n] == name) return n;
    return std::nullopt;
}

bool known(std::string_view name) { return find(name).has_value(); }

std::string_view name(int design) {
    if (design < 0 || design >= count()) return {};
    return kNames[design];
}

std::string imageAsset(std::string_view name) {
    if (!known(name)) return {};
    return "StickerBookArt/" + std::string(name) + ".png";
}

}  // namespace stickerDesigns
