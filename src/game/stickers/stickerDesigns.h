#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The sticker designs, from assets/stickers.tsv: design n is line n + 1 of the
// list. A design's name names its sticker template, its collector-book entry,
// its collected mark in the store and its image, StickerBookArt/NAME.png.
namespace stickerDesigns {

// Every design's name, in design order.
std::span<const std::string_view> names();
int count();
// The design number of a name (exact, case-sensitive), or nullopt.
std::optional<int> find(std::string_view name);
bool known(std::string_view name);
// The name of design n, or "" when there is no such design.
std::string_view name(int design);
// The image of a known design ("StickerBookArt/PuppyFace.png"); "" for any
// other name, so that no text from the store ever becomes a path of its own.
std::string imageAsset(std::string_view name);

}  // namespace stickerDesigns
