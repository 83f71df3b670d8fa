// render_stickers: draws every sticker design of a list as a PNG, from the
// Noto Color Emoji font.
//
//   render_stickers LIST.tsv OUTDIR [--size N] [--font FILE] [--only NAME]
//
// LIST.tsv holds one design a line, NAME<TAB>EMOJI (lines starting with '#'
// and blank lines are skipped). Each design becomes OUTDIR/StickerBookArt/NAME.png:
// the emoji trimmed to its visible pixels, scaled to fit, centred on a square
// transparent canvas of N x N pixels (160 by default).
//
// Any bad line, missing glyph or failed write is reported and makes the tool
// exit with 1, so that a build never ships a sticker book with holes in it.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Noto Color Emoji is a bitmap font with a single strike; asking for this
// size selects it without any rescaling inside FreeType.
constexpr int kEmojiStrike = 109;
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Keys of the progress store that a design name must not take over, since the
// collected mark of a design is stored under its name.
const std::set<std::string> kReservedKeys = {"Difficulty",
                                             "SelectedNumberOfQuestions",
                                             "Musicing",
                                             "StarAward",
                                             "TotalCorrect",
                                             "TotalQuestions",
                                             "Tutorials",
                                             "NumberOfCharacters",
                                             "StickersName0",
                                             "theCurrentPagePrefs",
                                             "theNewFeaturesScreens",
                                             "numberOfTimesPlayed"};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// One line of the list. The line number is kept so that faults found while rendering can still
// point back to it.
struct Design {
    std::string name;
    std::string emoji;
    int line = 0;
};

// The command line once parsed. An empty `only` means every design.
struct Options {
    std::string list;
    std::string outDir;
    std::string font = kDefaultFont;
    std::string only;
    int size = 160;
};

// Takes 1 to 40 ASCII letters, the first a capital. The name becomes a file name as well as a
// store key, so dots, slashes and spaces are kept out.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    if (name.front() < 'A' || name.front() > 'Z') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Decodes UTF-8 into code points; nullopt on a malformed sequence.
std::optional<std::vector<std::uint32_t>> decodeUtf8(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        // The top bits of the first byte tell how many bytes follow, and its low bits start the
        // value. For the bytes C3 A9, C3 gives 3 with one byte to follow, and (3 << 6) | 0x29
        // makes U+00E9.
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        // i + extra is the index of the last byte needed, so a sequence cut off by the end of the
        // text is refused before it is read.
        if (extra > 0 && i + extra >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            // Each following byte must have the form 10xxxxxx; its low six bits are added to the
            // value.
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// Reads and checks the whole list before giving a result, reporting bad lines as it goes. A single
// bad line makes the result nullopt, so main() never renders part of a faulty list. A file with no
// designs gives an empty list, which is not a failure.
std::optional<std::vector<Design>> readList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "render_stickers: cannot open %s\n", path.c_str());
        return std::nullopt;
    }
    std::vector<Design> designs;
    std::set<std::string> seen;
    bool ok = true;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is opened as binary, so a Windows line end leaves a carriage return that would
        // otherwise count as part of the emoji.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const auto tab = line.find('\t');
        // Exactly one tab is allowed. Without the two fields there is nothing more to check, so
        // this is the one fault that skips the rest of the line.
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) {
            std::fprintf(stderr, "%s:%d: expected NAME<TAB>EMOJI\n", path.c_str(), number);
            ok = false;
            continue;
        }
        Design d{line.substr(0, tab), line.substr(tab + 1), number};
        // No `continue` here or below, so a line with several faults has each of them reported.
        if (!validName(d.name) || kReservedKeys.count(d.name) != 0) {
            std::fprintf(stderr, "%s:%d: bad design name '%s'\n", path.c_str(), number,
                         d.name.c_str());
            ok = false;
        }
        if (!seen.insert(d.name).second) {
            std::fprintf(stderr, "%s:%d: duplicate design name '%s'\n", path.c_str(), number,
                         d.name.c_str());
            ok = false;
        }
        if (d.emoji.empty() || !decodeUtf8(d.emoji)) {
            std::fprintf(stderr, "%s:%d: bad emoji text\n", path.c_str(), number);
            ok = false;
        }
        // Faulty designs are added too; it does not matter, since the whole list is dropped when
        // `ok` is false.
        designs.push_back(std::move(d));
    }
    if (!ok) return std::nullopt;
    return designs;
}

// Every visible code point must come from the font itself: a missing one
// would silently render as an empty box.
bool glyphsPresent(TTF_Font* font, const Design& d) {
    // Used without a test for nullopt: it relies on readList() having refused emoji text that does
    // not decode.
    const auto cps = decodeUtf8(d.emoji);
    for (std::uint32_t cp : *cps) {
        // The zero-width joiner and the two variation selectors only steer how their neighbours
        // are drawn, so the font need not have a glyph for them.
        const bool joiner = cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E;
        // This looks at code points one by one. That a sequence really joins into one picture is
        // checked by width in renderOne().
        if (!joiner && TTF_GlyphIsProvided32(font, cp) == 0) {
            std::fprintf(stderr, "line %d: %s: U+%04X is not in the emoji font\n", d.line,
                         d.name.c_str(), static_cast<unsigned>(cp));
            return false;
        }
    }
    return true;
}

// A pixel rectangle whose far edges lie one past the last pixel, so sizes need no + 1: columns 3
// to 7 give x0 = 3, x1 = 8 and a width of 5.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

// Finds the smallest box around the visible pixels, or nullopt when there are none. The surface
// must have 32-bit pixels, since its rows are read as such; renderOne() converts it first.
std::optional<Box> visibleBox(SDL_Surface* s) {
    // Starts inside out, so the first visible pixel sets all four edges. If none is found, x1
    // stays at 0 and the test at the end sees an empty box.
    Box box{s->w, s->h, 0, 0};
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may be more than the width times 4, so the row is found on a
        // byte pointer before the cast.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            // An alpha of 8 or less out of 255 counts as invisible, so a faint haze around the
            // emoji does not widen the box and shrink the picture.
            if (a > 8) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
        }
    }
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return std::nullopt;
    return box;
}

struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Resamples the box of src onto a size x size canvas, centred, with an area
// filter over premultiplied colour so that edges get no dark fringe.
Surface fitOnCanvas(SDL_Surface* src, const Box& box, int size, int pad) {
    const int w = box.w(), h = box.h();
    // The box is copied out as floats from 0 to 1, so the filter below works on premultiplied
    // values and never goes back to the surface.
    std::vector<Pixel> in(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(src->pixels) +
            static_cast<std::ptrdiff_t>(y + box.y0) * src->pitch);
        for (int x = 0; x < w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x + box.x0], src->format, &r, &g, &b, &a);
            // Colour is weighted by its own alpha, so a fully transparent pixel adds no colour to
            // an average, whatever its hidden RGB values are.
            const float af = a / 255.0f;
            in[static_cast<std::size_t>(y) * w + x] = {r / 255.0f * af, g / 255.0f * af,
                                                       b / 255.0f * af, af};
        }
    }
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    const auto fsize = static_cast<float>(size);
    const float room = static_cast<float>(size - 2 * pad);
    // The smaller ratio lets both sides fit. At size 160 with a pad of 8 the room is 144; a 120 x
    // 100 box gets min(1.2, 1.44) = 1.2 and becomes 144 x 120, with offsets of 8 and 20.
    const float scale = std::min(room / fw, room / fh);
    const float offX = (fsize - fw * scale) / 2.0f, offY = (fsize - fh * scale) / 2.0f;
    // Samples along each side of an output pixel, at least two for each source pixel it covers, so
    // that none is skipped when shrinking. A scale of 1.2 gives 2; a scale of 0.4 covers 2.5
    // source pixels, rounded up to 3, and gives 6, or 36 samples in all.
    const int taps = std::max(2, static_cast<int>(std::ceil(1.0f / scale)) * 2);
    const auto ftaps = static_cast<float>(taps);

    auto sample = [&](float sx, float sy) {
        // Bilinear tap in source pixel space (pixel centres at +0.5).
        const float fx = sx - 0.5f, fy = sy - 0.5f;
        // floor, not a plain cast, because positions left of or above the first pixel centre are
        // negative: -0.3 must give index -1 with a fraction of 0.7, where a cast would give 0.
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        Pixel acc;
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const int px = ix + dx, py = iy + dy;
                // Neighbours outside the box add nothing, which is the same as being transparent,
                // so the picture fades out at its border instead of repeating its edge pixels.
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                // The four weights add up to 1. With tx = 0.25 and ty = 0.5, each left neighbour
                // counts 0.375 and each right one 0.125.
                const float wgt = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
                const Pixel& p = in[static_cast<std::size_t>(py) * w + px];
                acc.r += p.r * wgt;
                acc.g += p.g * wgt;
                acc.b += p.b * wgt;
                acc.a += p.a * wgt;
            }
        }
        return acc;
    };

    Surface out(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return out;
    // Starts fully transparent, which is what the pixels skipped in the loop below keep.
    SDL_FillRect(out.get(), nullptr, 0);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < size; ++x) {
            Pixel acc;
            for (int sy = 0; sy < taps; ++sy) {
                for (int sx = 0; sx < taps; ++sx) {
                    // Samples sit at the middle of equal parts of the pixel: with 2 a side, at x +
                    // 0.25 and x + 0.75.
                    const float dx =
                        static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / ftaps;
                    const float dy =
                        static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / ftaps;
                    // Goes back from canvas to box by undoing the offset and then the scale: with
                    // an offset of 8 and a scale of 1.2, canvas position 68 reads box position 50.
                    const Pixel p = sample((dx - offX) / scale, (dy - offY) / scale);
                    acc.r += p.r;
                    acc.g += p.g;
                    acc.b += p.b;
                    acc.a += p.a;
                }
            }
            // Divides by all samples, including those that fell outside the box, so that partly
            // covered pixels come out partly transparent.
            const float n = static_cast<float>(taps * taps);
            const float a = acc.a / n;
            // Also keeps the division by alpha below from dividing by zero.
            if (a <= 0.0f) continue;
            auto channel = [&](float premultiplied) {
                // Turns premultiplied colour back into the plain colour a PNG stores: a mean red
                // of 0.5 at a mean alpha of 0.5 is full red, 1.0. The clamp takes up rounding that
                // lands just above 1.
                const float v = std::clamp(premultiplied / n / a, 0.0f, 1.0f);
                return static_cast<Uint8>(std::lround(v * 255.0f));
            };
            const auto a8 = static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
            row[x] = SDL_MapRGBA(out->format, channel(acc.r), channel(acc.g), channel(acc.b), a8);
        }
    }
    return out;
}

// Takes one design from text to file and returns true only once the PNG is saved. The checks run
// from the text to the drawn picture, and a design that fails one leaves no new image.
bool renderOne(TTF_Font* font, const Design& d, const std::filesystem::path& dir, int size) {
    if (!glyphsPresent(font, d)) return false;
    const SDL_Color white{255, 255, 255, 255};
    Surface raw(TTF_RenderUTF8_Blended(font, d.emoji.c_str(), white));
    if (!raw) {
        std::fprintf(stderr, "line %d: %s: %s\n", d.line, d.name.c_str(), TTF_GetError());
        return false;
    }
    // visibleBox() and fitOnCanvas() both read pixels as 32-bit values, so the text surface is
    // brought to such a format first.
    Surface argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return false;
    // A sequence the shaper could not join shows as several glyphs side by side.
    if (argb->w > argb->h * 3 / 2) {
        // At a height of 128 the limit is 192: one glyph 136 wide passes, while two side by side
        // at 272 do not.
        std::fprintf(stderr, "line %d: %s: '%s' does not render as one glyph\n", d.line,
                     d.name.c_str(), d.emoji.c_str());
        return false;
    }
    const auto box = visibleBox(argb.get());
    if (!box) {
        std::fprintf(stderr, "line %d: %s: rendered nothing\n", d.line, d.name.c_str());
        return false;
    }
    // The margin is a twentieth of the side, 8 pixels at size 160, and at least 1 at the smallest
    // sizes, where the division gives 0.
    Surface canvas = fitOnCanvas(argb.get(), *box, size, std::max(1, size / 20));
    if (!canvas) return false;
    const auto file = dir / (d.name + ".png");
    if (IMG_SavePNG(canvas.get(), file.string().c_str()) != 0) {
        std::fprintf(stderr, "%s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

// Returns nullopt for any mistake in the arguments; main() then prints the usage and exits with 2,
// apart from the 1 used for failures in the work itself.
std::optional<Options> parseArgs(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the value after an option and moves the loop's own index past it, so the value is
        // not read again as an argument. Gives nullopt when the option comes last.
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--size") {
            const auto v = next();
            if (!v) return std::nullopt;
            o.size = std::atoi(v->c_str());
        } else if (a == "--font") {
            const auto v = next();
            if (!v) return std::nullopt;
            o.font = *v;
        } else if (a == "--only") {
            const auto v = next();
            if (!v) return std::nullopt;
            o.only = *v;
        } else if (!a.empty() && a.front() == '-') {
            // An unknown option is refused instead of being taken for a path.
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    // atoi gives 0 for text that is not a number, so such a size fails the lower bound here.
    if (positional.size() != 2 || o.size < 16 || o.size > 1024) return std::nullopt;
    o.list = positional[0];
    o.outDir = positional[1];
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseArgs(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: render_stickers LIST.tsv OUTDIR [--size N] [--font FILE] "
                     "[--only NAME]\n  writes OUTDIR/StickerBookArt/NAME.png for each design\n");
        return 2;
    }
    // The list is checked in full before the font is opened or a directory made, so a bad list
    // leaves the output untouched.
    const auto designs = readList(options->list);
    if (!designs) return 1;

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    int status = 0;
    {
        // The font belongs to this inner block so that it is closed before TTF_Quit() below. On
        // the early return there is no font to close, so TTF_Quit() can be called straight away.
        Font font(TTF_OpenFont(options->font.c_str(), kEmojiStrike));
        if (!font) {
            std::fprintf(stderr, "%s: %s\n", options->font.c_str(), TTF_GetError());
            TTF_Quit();
            return 1;
        }
        const std::filesystem::path dir = std::filesystem::path(options->outDir) / "StickerBookArt";
        std::error_code ec;
        // This form reports through `ec` instead of throwing; a failure sets the status and stops
        // the loop below before its first design.
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "%s: %s\n", dir.string().c_str(), ec.message().c_str());
            status = 1;
        }
        int written = 0;
        for (const Design& d : *designs) {
            if (ec) break;
            // `--only` narrows what is drawn, not what is checked: a fault elsewhere in the list
            // has already ended the run.
            if (!options->only.empty() && d.name != options->only) continue;
            if (renderOne(font.get(), d, dir, options->size)) {
                ++written;
            } else {
                // The loop goes on after a failure, so one run covers the remaining designs too,
                // and the exit status still ends up as 1.
                status = 1;
            }
        }
        if (status == 0) {
            std::printf("render_stickers: %d sticker images in %s\n", written,
                        dir.string().c_str());
        }
    }
    TTF_Quit();
    return status;
}
