// art_sheet: rasterises images through SDL2_image, the game's own loader
// (nanosvg for SVG), and lays them out on one contact-sheet PNG.
//
//   art_sheet OUT.png [--cell N] [--columns C] [--font FILE] IMAGE...
//
// Each image is scaled to fit a cell of N x N pixels (200 by default) keeping
// its aspect, over a checkerboard so that transparency shows, with its file
// name underneath when the label font can be opened. Exits with 1 when an
// image fails to load, so it also serves as a check of the art.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// Only the two plain spellings count; a mixed-case extension takes the bitmap path in
// loadFitted().
bool isSvg(const std::string& path) {
    const auto ext = std::filesystem::path(path).extension().string();
    return ext == ".svg" || ext == ".SVG";
}

// Loads an image at most cell x cell pixels, keeping its aspect.
Surface loadFitted(const std::string& path, int cell) {
    // A null surface is the failure result on every path; main() reports it.
    Surface img;
    if (isSvg(path)) {
        // Loaded once at its natural size, only to learn which side is the longer.
        Surface probe(IMG_Load(path.c_str()));
        if (!probe) return probe;
        const bool wide = probe->w >= probe->h;
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw == nullptr) return img;
        // Only the longer side is given; the 0 tells the loader to work out the other from the
        // aspect. With a cell of 200, a 300 x 150 drawing loads as 200 x 100. Unlike bitmaps,
        // small drawings are also enlarged, since vectors lose nothing by it.
        img.reset(IMG_LoadSizedSVG_RW(rw, wide ? cell : 0, wide ? 0 : cell));
        // The sized loader leaves the stream open, so it is closed here whether or not the load
        // worked.
        SDL_RWclose(rw);
    } else {
        Surface raw(IMG_Load(path.c_str()));
        if (!raw) return raw;
        // The linear stretch below needs 32-bit surfaces of one and the same format on both sides.
        Surface argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return argb;
        // Capped at 1, so a small bitmap keeps its own pixels. A 400 x 100 picture in a cell of
        // 200 gets 0.5 and becomes 200 x 50.
        const double scale = std::min(1.0, static_cast<double>(cell) / std::max(argb->w, argb->h));
        if (scale >= 1.0) return argb;
        // A very thin picture would otherwise round down to nothing: 1000 x 2 at a scale of 0.2
        // has a height of 0.4, which is kept at 1.
        const int w = std::max(1, static_cast<int>(argb->w * scale));
        const int h = std::max(1, static_cast<int>(argb->h * scale));
        img.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (img) SDL_SoftStretchLinear(argb.get(), nullptr, img.get(), nullptr);
    }
    return img;
}

void checkerboard(SDL_Surface* sheet, const SDL_Rect& r) {
    const int tile = 10;
    for (int y = r.y; y < r.y + r.h; y += tile) {
        for (int x = r.x; x < r.x + r.w; x += tile) {
            // Tiles are counted from the corner of the rectangle, not of the sheet, so each cell
            // starts with a light tile wherever it lies.
            const bool dark = (((x - r.x) / tile) + ((y - r.y) / tile)) % 2 != 0;
            // The last tile of a row or column is cut at the edge: a cell of 205 ends in a tile 5
            // pixels wide, and the gap stays white.
            SDL_Rect t{x, y, std::min(tile, r.x + r.w - x), std::min(tile, r.y + r.h - y)};
            SDL_FillRect(sheet, &t,
                         dark ? SDL_MapRGB(sheet->format, 214, 218, 226)
                              : SDL_MapRGB(sheet->format, 240, 242, 246));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string fontPath = kDefaultFont;
    int cell = 200;
    int columns = 6;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cell" && i + 1 < argc) {
            // Text that is not a number reads as 0 and is raised to 16 like any size that is too
            // small.
            cell = std::max(16, std::atoi(argv[++i]));
        } else if (a == "--columns" && i + 1 < argc) {
            columns = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--font" && i + 1 < argc) {
            fontPath = argv[++i];
        } else if (out.empty()) {
            // The first plain argument is the sheet to write and later ones are images, wherever
            // the options stand between them.
            out = a;
        } else {
            files.push_back(a);
        }
    }
    if (out.empty() || files.empty()) {
        std::fprintf(stderr,
                     "usage: art_sheet OUT.png [--cell N] [--columns C] [--font FILE] IMAGE...\n");
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    int status = 0;
    {
        // A font that does not open is no error: the sheet is made without names and without the
        // room for them. The font lives in this inner block so that it is closed before
        // TTF_Quit().
        Font font(TTF_OpenFont(fontPath.c_str(), 15));
        const int label = font ? 22 : 0;
        const int gap = 8;
        columns = std::min(columns, static_cast<int>(files.size()));
        // Rounds up, so a part-filled last row gets its space: 7 images in 6 columns give (7 + 5)
        // / 6 = 2 rows.
        const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
        const int cw = cell + gap, ch = cell + label + gap;
        // Each cell brings the gap on one side, and one more gap closes the far edge: 6 columns of
        // 200 make 6 * 208 + 8 = 1256 pixels.
        Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * cw + gap, rows * ch + gap, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
        if (!sheet) return 1;
        SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));
        for (std::size_t i = 0; i < files.size(); ++i) {
            // With 6 columns, image 7 (counted from 0) falls in column 1 of row 1, so a cell of
            // 200 puts its left edge at 8 + 208 = 216.
            const int cx = gap + static_cast<int>(i % columns) * cw;
            const int cy = gap + static_cast<int>(i / columns) * ch;
            SDL_Rect area{cx, cy, cell, cell};
            checkerboard(sheet.get(), area);
            Surface img = loadFitted(files[i], cell);
            if (!img) {
                std::fprintf(stderr, "art_sheet: %s: %s\n", files[i].c_str(), IMG_GetError());
                status = 1;
                // The cell stays an empty checkerboard and the run goes on, so one run names each
                // image that fails and still saves the sheet.
                continue;
            }
            SDL_Rect dst{cx + (cell - img->w) / 2, cy + (cell - img->h) / 2, img->w, img->h};
            SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(img.get(), nullptr, sheet.get(), &dst);
            if (font) {
                const auto name = std::filesystem::path(files[i]).filename().string();
                Surface text(TTF_RenderUTF8_Blended(font.get(), name.c_str(), {43, 45, 66, 255}));
                if (text) {
                    // A name narrower than the cell is centred: 120 pixels in 200 start at 40. A
                    // wider one starts at the left edge and is cut to the cell, so it cannot run
                    // into its neighbour.
                    SDL_Rect t{cx + std::max(0, (cell - text->w) / 2), cy + cell + 2,
                               std::min(text->w, cell), text->h};
                    SDL_Rect src{0, 0, t.w, text->h};
                    SDL_BlitSurface(text.get(), &src, sheet.get(), &t);
                }
            }
        }
        if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
            std::fprintf(stderr, "art_sheet: %s: %s\n", out.c_str(), IMG_GetError());
            status = 1;
        }
    }
    TTF_Quit();
    return status;
}
