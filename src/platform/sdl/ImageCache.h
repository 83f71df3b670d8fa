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
// Textures left unused for a while are freed and made again when needed. A
// missing or broken file is logged once and then draws nothing.
//
// Rasterising a whole-screen background takes tens of milliseconds. When
// `progressive`, rasters are made on worker threads. A large one is drawn from
// another size of it, or from a quick quarter-size preview, until it is ready,
// so that neither the first frame nor a scene change waits for it. The small
// ones and the previews are needed at once: `get` answers nothing for them
// and notes them, and `makeNeeded` then makes all those noted side by side,
// on the workers and the calling thread, and takes them, so that the caller
// can ask again.
class ImageCache final {
public:
    ImageCache(SDL_Renderer* renderer, const AssetLocator& assets, engine::Log& log,
               bool progressive = false);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture's own size (SVG units, PNG pixels), or nothing when it cannot load.
    std::optional<engine::Vec2> nativeSize(const std::string& asset);
    // A raster for drawing the picture about this many pixels wide and high.
    Raster get(const std::string& asset, float pixelWidth, float pixelHeight, std::uint64_t frame);
    // Frees the rasters not used since `before`.
    void purge(std::uint64_t before);
    void clear();
    std::size_t rasterCount() const;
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
    Entry rasterise(const Asset& a, const std::string& name, int step);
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
    std::unordered_map<std::string, Asset> cache_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable neededDone_;
    std::deque<Job> neededJobs_;
    std::deque<Job> jobs_;
    int neededLeft_ = 0;  // needed jobs queued or being made
    std::vector<Job> done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform
