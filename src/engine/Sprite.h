#pragma once

#include <string>

namespace engine {

// A picture, named by its asset path ("ui/star_bright.svg"). Headless runs
// never decode it; a renderer loads it on first draw.
struct Sprite {
    std::string asset;

    bool empty() const { return asset.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
