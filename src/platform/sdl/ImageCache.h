#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// A picture ready to draw: a texture and its size in pixels.
struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return texture != nullptr; }
};

// Loads sprites on first use and keeps their textures. SVG is rasterised at
// the size it is drawn, in steps of an eighth of an octave so that a pulsing
// or pressed picture reuses a few rasters; PNG is decoded at its own size.
// A missing or broken file is logged once and then draws nothing.
//
// The rasters are kept under a budget of bytes: once over it, those the
// picture being built does not draw are let go, oldest first, and made again
// when drawn again. What the picture draws is always kept.
//
// `get` answers nothing for an SVG raster that is not made yet and notes it;
// `makeNeeded` then makes all those noted side by side and takes them, so
// that the caller can ask again. Rasterising a whole-screen background takes
// tens of milliseconds: when `progressive`, rasters are made on worker
// threads, and a large one is drawn from another size of it, or from a quick
// quarter-size preview, until it is ready, so that neither the first frame
// nor a scene change waits for it; only the small ones and the previews are
// noted as needed at once.
// Gives the memory of freed pictures back to the system.
void returnFreedMemory();
// The bytes a texture of this many pixels holds.
std::size_t textureBytes(int width, int height);

class ImageCache final {
public:
    // A screen at 1600 x 1000 pixels draws 8 to 10 MB of pictures, its
    // whole-screen background 6.4 MB of them. 12 MB holds the heaviest screen
    // and what the next one shares with it (buttons, digits, a background
    // four screens use), but never a second whole screen: with the libraries,
    // the fonts and the window's own picture the game then stays under 48 MB
    // at that size however many screens a child walks through, the sticker
    // book's pages and the wardrobe's parts among them.
    static constexpr std::size_t kBudgetBytes = std::size_t{12} << 20;

    ImageCache(SDL_Renderer* renderer, const AssetLocator& assets, engine::Log& log,
               bool progressive = false);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture's own size (SVG units, PNG pixels), or nothing when it cannot load.
    std::optional<engine::Vec2> nativeSize(const std::string& asset);
    // A raster for drawing the picture about this many pixels wide and high.
    Raster get(const std::string& asset, float pixelWidth, float pixelHeight, std::uint64_t frame);
    // Lets go of the rasters not drawn in the picture of `frame`, oldest
    // first, while they hold more than the budget. True when one drawn in the
    // picture before went: its texture's address may come back for another.
    bool keepWithinBudget(std::uint64_t frame);
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    void clear();
    std::size_t rasterCount() const;
    // The bytes the kept rasters hold.
    std::size_t bytes() const;
    // Whether some raster of the picture is kept.
    bool holds(const std::string& asset) const;
    // Takes the rasters the workers have finished; true when any arrived.
    bool collect(std::uint64_t frame);
    // Makes the rasters that `get` noted as needed at once, on the workers and
    // this thread together, and takes them; false when none was noted.
    bool makeNeeded(std::uint64_t frame);
    // Whether rasters are still being made.
    bool busy() const;

private:
    struct Entry {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Asset {
        bool missing = false;
        bool svg = false;
        std::string path;
        std::shared_ptr<const std::string> source;  // SVG text, kept to rasterise other sizes
        float width = 0;
        float height = 0;
        Entry png;
        std::map<int, Entry> svgRasters;  // by size step
        std::set<int> pending;            // steps the workers are making
    };
    struct Job {
        std::string asset;
        int step = 0;
        std::shared_ptr<const std::string> source;
        int width = 0;
        int height = 0;
        bool needed = false;  // wanted for the picture being built now
        SurfaceHandle result;
    };

    Asset* load(const std::string& asset);
    bool loadPng(Asset& a, const std::string& name);
    Entry toTexture(SurfaceHandle surface, const std::string& name);
    void fail(const std::string& asset, const std::string& why);
    void queue(Asset& a, const std::string& name, int step, bool needed);
    void startWorkers();
    // Takes the next job, needed ones first; false when there is none.
    bool takeJob(Job& job, bool neededOnly);
    // Makes the job's raster with the lock let go, then hands it in.
    void make(std::unique_lock<std::mutex>& lock, Job job);
    void work();

    SDL_Renderer* renderer_;
    const AssetLocator& assets_;
    engine::Log& log_;
    int maxTextureSize_ = 4096;
    bool progressive_;
    std::size_t budget_ = kBudgetBytes;
    std::unordered_map<std::string, Asset> cache_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable neededDone_;
    std::deque<Job> neededJobs_;
    std::deque<Job> jobs_;
    int neededLeft_ = 0;        // needed jobs queued or being made
    bool neededAsked_ = false;  // since the last `makeNeeded`
    std::vector<Job> done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform
