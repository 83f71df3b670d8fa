// app_icons: draws the game's home-screen icon, the mascot (the star with a
// face) standing on a green hill under the menu's sky, and saves it as square
// PNGs through SDL2_image, the game's own SVG loader.
//
//   app_icons MASCOT.svg OUT_DIR [SIZE...]      (sizes 192 and 512 by default)
//
// writes OUT_DIR/icon-SIZE.png for each size. The picture fills the whole
// square and keeps the mascot inside its middle four fifths, so that a phone
// may cut it to a circle or a rounded square ("maskable") without losing it.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int kSide = 512;  // the design square, in SVG units
// The palette's sky top, far and near hills (assets/palette.md).
constexpr const char* kSky = "#7FCBFF";
constexpr const char* kFarHill = "#A8E6A3";
constexpr const char* kNearHill = "#6DCC74";

// The shapes inside the mascot file's outer <svg> element.
std::string innerShapes(const std::string& svg) {
    const auto open = svg.find("<svg");
    const auto start = open == std::string::npos ? open : svg.find('>', open);
    const auto end = svg.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos || end < start) return {};
    return svg.substr(start + 1, end - start - 1);
}

// The icon as one SVG document: sky, two hills, and the 300-unit mascot grown
// to 340 units, standing on the near hill, inside the safe middle circle.
std::string iconSvg(const std::string& mascot) {
    const std::string side = std::to_string(kSide);
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width=")svg" + side +
           R"svg(" height=")svg" + side + R"svg(" viewBox="0 0 )svg" + side + " " + side +
           R"svg(">)svg" + R"svg(<rect x="0" y="0" width=")svg" + side + R"svg(" height=")svg" +
           side + R"svg(" fill=")svg" + kSky + R"svg("/>)svg" +
           R"svg(<ellipse cx="120" cy="500" rx="300" ry="120" fill=")svg" + kFarHill +
           R"svg("/>)svg" + R"svg(<ellipse cx="420" cy="530" rx="320" ry="130" fill=")svg" +
           kNearHill + R"svg("/>)svg" + R"svg(<g transform="translate(86 78) scale(1.1333)">)svg" +
           mascot + "</g></svg>";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: app_icons MASCOT.svg OUT_DIR [SIZE...]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string shapes = innerShapes(whole.str());
    if (!in || shapes.empty()) {
        std::fprintf(stderr, "app_icons: no SVG picture in %s\n", argv[1]);
        return 1;
    }
    std::string svg = iconSvg(shapes);
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {192, 512};

    for (const int size : sizes) {
        if (size < 16 || size > 4096) {
            std::fprintf(stderr, "app_icons: a size of %d is not an icon's\n", size);
            return 2;
        }
        SDL_RWops* rw = SDL_RWFromMem(svg.data(), static_cast<int>(svg.size()));
        Surface icon(rw == nullptr ? nullptr : IMG_LoadSizedSVG_RW(rw, size, size));
        if (rw != nullptr) SDL_RWclose(rw);
        const std::string out = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
        if (!icon || IMG_SavePNG(icon.get(), out.c_str()) != 0) {
            std::fprintf(stderr, "app_icons: cannot write %s: %s\n", out.c_str(), SDL_GetError());
            return 1;
        }
        std::printf("%s\n", out.c_str());
    }
    return 0;
}
