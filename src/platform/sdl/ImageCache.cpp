#include "platform/sdl/ImageCache.h"

#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr std::size_t kMaxSvgBytes = 8 * 1024 * 1024;
constexpr int kStepsPerOctave = 8;
// Rasters of more pixels than this are made on a worker when progressive.
constexpr long kAsyncPixels = 40000;
// A preview is a quarter of the size: a sixteenth of the work.
constexpr int kPreviewSteps = 2 * kStepsPerOctave;

bool endsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i])
            return false;
    return true;
}

// The number in attr="N" inside the <svg ...> tag, in plain units.
std::optional<float> svgAttribute(const std::string& text, const char* attr) {
    const std::size_t tag = text.find("<svg");
    if (tag == std::string::npos) return std::nullopt;
    const std::size_t end = text.find('>', tag);
    const std::string head =
        text.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    const std::string key = std::string(" ") + attr + "=\"";
    const std::size_t at = head.find(key);
    if (at == std::string::npos) return std::nullopt;
    const char* start = head.c_str() + at + key.size();
    char* stop = nullptr;
    const float v = std::strtof(start, &stop);
    if (stop == start || v <= 0 || !std::isfinite(v)) return std::nullopt;
    if (*stop != '"' && !(stop[0] == 'p' && stop[1] == 'x')) return std::nullopt;
    return v;
}

float scaleOf(int step) { return std::exp2(static_cast<float>(step) / kStepsPerOctave); }

int pixelsAt(float units, int step) {
    return std::max(1, static_cast<int>(std::ceil(units * scaleOf(step))));
}

// Pure work on memory: safe on any thread.
SurfaceHandle rasteriseSvg(const std::string& source, int width, int height) {
    RWHandle rw(SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())));
    return SurfaceHandle(rw ? IMG_LoadSizedSVG_RW(rw.get(), width, height) : nullptr);
}

}  // namespace

std::size_t textureBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    // The allocator keeps freed rasters for reuse: a screen let go would
    // still count against the game until the next one filled the holes.
    malloc_trim(0);
#endif
}

ImageCache::ImageCache(SDL_Renderer* renderer, const AssetLocator& assets, engine::Log& log,
                       bool progressive)
    : renderer_(renderer), assets_(assets), log_(log), progressive_(progressive) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        maxTextureSize_ =
            std::min({maxTextureSize_, info.max_texture_width, info.max_texture_height});
}

ImageCache::~ImageCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        neededJobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void ImageCache::fail(const std::string& asset, const std::string& why) {
    log_.write("cannot draw " + asset + ": " + why);
}

ImageCache::Asset* ImageCache::load(const std::string& asset) {
    auto [it, fresh] = cache_.try_emplace(asset);
    Asset& a = it->second;
    if (!fresh) return a.missing ? nullptr : &a;
    const std::string path = assets_.find(asset);
    if (path.empty()) {
        a.missing = true;
        fail(asset, "no such file in the assets");
        return nullptr;
    }
    a.path = path;
    a.svg = endsWith(path, ".svg");
    if (!a.svg) return loadPng(a, asset) ? &a : nullptr;

    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto source = std::make_shared<std::string>(text.str());
    if (!in || source->empty() || source->size() > kMaxSvgBytes) {
        a.missing = true;
        fail(asset, "unreadable or too large");
        return nullptr;
    }
    a.source = source;
    auto w = svgAttribute(*source, "width");
    auto h = svgAttribute(*source, "height");
    if (w && h) {
        a.width = *w;
        a.height = *h;
        return &a;
    }
    SurfaceHandle s = rasteriseSvg(*source, 0, 0);
    if (!s) {
        a.missing = true;
        fail(asset, IMG_GetError());
        return nullptr;
    }
    a.width = static_cast<float>(s->w);
    a.height = static_cast<float>(s->h);
    return &a;
}

bool ImageCache::loadPng(Asset& a, const std::string& asset) {
    SurfaceHandle surface(IMG_Load(a.path.c_str()));
    if (!surface) {
        a.missing = true;
        fail(asset, IMG_GetError());
        return false;
    }
    a.width = static_cast<float>(surface->w);
    a.height = static_cast<float>(surface->h);
    a.png = toTexture(std::move(surface), asset);
    if (!a.png.texture) a.missing = true;
    return !a.missing;
}

std::optional<engine::Vec2> ImageCache::nativeSize(const std::string& asset) {
    Asset* a = load(asset);
    if (!a) return std::nullopt;
    return engine::Vec2{a->width, a->height};
}

ImageCache::Entry ImageCache::toTexture(SurfaceHandle surface, const std::string& name) {
    Entry e;
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!e.texture) {
        fail(name, SDL_GetError());
        return e;
    }
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    e.width = surface->w;
    e.height = surface->h;
    return e;
}

void ImageCache::queue(Asset& a, const std::string& name, int step, bool needed) {
    if (!a.pending.insert(step).second) return;
    Job job;
    job.asset = name;
    job.step = step;
    job.source = a.source;
    job.width = pixelsAt(a.width, step);
    job.height = pixelsAt(a.height, step);
    job.needed = needed;
    {
        std::lock_guard lock(mutex_);
        if (needed) {
            ++neededLeft_;
            neededAsked_ = true;
            neededJobs_.push_back(std::move(job));
        } else {
            jobs_.push_back(std::move(job));
        }
        if (progressive_) startWorkers();
    }
    wake_.notify_one();
}

void ImageCache::startWorkers() {
    if (!workers_.empty()) return;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned n = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

bool ImageCache::takeJob(Job& job, bool neededOnly) {
    std::deque<Job>* from = !neededJobs_.empty()          ? &neededJobs_
                            : neededOnly || jobs_.empty() ? nullptr
                                                          : &jobs_;
    if (!from) return false;
    job = std::move(from->front());
    from->pop_front();
    return true;
}

void ImageCache::make(std::unique_lock<std::mutex>& lock, Job job) {
    lock.unlock();
    job.result = rasteriseSvg(*job.source, job.width, job.height);
    lock.lock();
    if (job.needed) --neededLeft_;
    done_.push_back(std::move(job));
    neededDone_.notify_all();
}

void ImageCache::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !neededJobs_.empty() || !jobs_.empty(); });
        if (stopping_) return;
        Job job;
        takeJob(job, false);
        make(lock, std::move(job));
    }
}

bool ImageCache::makeNeeded(std::uint64_t frame) {
    std::unique_lock lock(mutex_);
    // The workers may have made them all already: they still need taking.
    if (!neededAsked_) return false;
    neededAsked_ = false;
    // The workers were woken as the jobs came; this thread joins them, and
    // turns what is finished into textures as it comes, so that few rasters
    // are held twice (made and as a texture) at a time.
    while (true) {
        Job job;
        if (takeJob(job, true)) make(lock, std::move(job));
        else neededDone_.wait(lock, [this] { return neededLeft_ == 0 || !done_.empty(); });
        const bool finished = neededLeft_ == 0;
        lock.unlock();
        collect(frame);
        if (finished) return true;
        lock.lock();
    }
}

bool ImageCache::collect(std::uint64_t frame) {
    std::vector<Job> finished;
    {
        std::lock_guard lock(mutex_);
        if (done_.empty()) return false;
        finished.swap(done_);
    }
    bool arrived = false;
    for (Job& job : finished) {
        auto it = cache_.find(job.asset);
        if (it == cache_.end() || !it->second.pending.erase(job.step)) continue;
        if (!job.result) {
            // Said once; the picture then draws nothing, as a broken file does.
            fail(job.asset, "cannot rasterise it");
            it->second.missing = true;
            it->second.svgRasters.clear();
            continue;
        }
        Entry e = toTexture(std::move(job.result), job.asset);
        if (!e.texture) continue;
        e.lastUsed = frame;
        it->second.svgRasters[job.step] = std::move(e);
        arrived = true;
    }
    return arrived;
}

bool ImageCache::busy() const {
    std::lock_guard lock(mutex_);
    if (!done_.empty()) return true;
    for (auto& [name, a] : cache_)
        if (!a.pending.empty()) return true;
    return false;
}

Raster ImageCache::get(const std::string& asset, float pixelWidth, float pixelHeight,
                       std::uint64_t frame) {
    Asset* a = load(asset);
    if (!a) return {};
    if (!a->svg) {
        if (!a->png.texture && !loadPng(*a, asset)) return {};
        a->png.lastUsed = frame;
        return {a->png.texture.get(), a->png.width, a->png.height};
    }
    // Sharp in both directions when stretched: rasterise for the larger scale.
    float scale = std::max(pixelWidth / a->width, pixelHeight / a->height);
    const float limit = static_cast<float>(maxTextureSize_) / std::max(a->width, a->height);
    scale = std::clamp(scale, 1.0f / 64, limit);
    int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f));
    if (scaleOf(step) > limit) --step;

    auto use = [&](Entry& e) -> Raster {
        e.lastUsed = frame;
        return {e.texture.get(), e.width, e.height};
    };
    if (auto it = a->svgRasters.find(step); it != a->svgRasters.end()) return use(it->second);

    const long pixels = static_cast<long>(pixelsAt(a->width, step)) * pixelsAt(a->height, step);
    if (progressive_ && pixels > kAsyncPixels) {
        queue(*a, asset, step, false);
        // Meanwhile the nearest size there is, or a quick preview.
        auto best = a->svgRasters.end();
        for (auto it = a->svgRasters.begin(); it != a->svgRasters.end(); ++it)
            if (best == a->svgRasters.end() ||
                std::abs(it->first - step) < std::abs(best->first - step))
                best = it;
        if (best != a->svgRasters.end()) return use(best->second);
        step -= kPreviewSteps;
    }
    queue(*a, asset, step, true);
    return {};
}

bool ImageCache::keepWithinBudget(std::uint64_t frame) {
    // What is being made counts already: room is made for it first.
    std::size_t held = bytes();
    for (auto& [name, a] : cache_)
        for (int step : a.pending)
            held += textureBytes(pixelsAt(a.width, step), pixelsAt(a.height, step));
    if (held <= budget_) return false;
    struct Unused {
        std::uint64_t lastUsed;
        Asset* asset;
        std::optional<int> step;  // none: the PNG
    };
    std::vector<Unused> unused;
    for (auto& [name, a] : cache_) {
        if (a.png.texture && a.png.lastUsed < frame) unused.push_back({a.png.lastUsed, &a, {}});
        for (auto& [step, e] : a.svgRasters)
            if (e.lastUsed < frame) unused.push_back({e.lastUsed, &a, step});
    }
    std::stable_sort(unused.begin(), unused.end(),
                     [](const Unused& x, const Unused& y) { return x.lastUsed < y.lastUsed; });
    bool lastPicture = false;
    std::size_t let = 0;
    for (const Unused& u : unused) {
        if (held <= budget_) break;
        Entry& e = u.step ? u.asset->svgRasters.at(*u.step) : u.asset->png;
        held -= textureBytes(e.width, e.height);
        lastPicture = lastPicture || e.lastUsed + 1 >= frame;
        if (u.step) u.asset->svgRasters.erase(*u.step);
        else e.texture.reset();
        ++let;
    }
    if (let > 0) returnFreedMemory();
    return lastPicture;
}

std::size_t ImageCache::bytes() const {
    std::size_t n = 0;
    for (auto& [name, a] : cache_) {
        if (a.png.texture) n += textureBytes(a.png.width, a.png.height);
        for (auto& [step, e] : a.svgRasters) n += textureBytes(e.width, e.height);
    }
    return n;
}

bool ImageCache::holds(const std::string& asset) const {
    auto it = cache_.find(asset);
    return it != cache_.end() && (it->second.png.texture || !it->second.svgRasters.empty());
}

void ImageCache::clear() { cache_.clear(); }

std::size_t ImageCache::rasterCount() const {
    std::size_t n = 0;
    for (auto& [name, a] : cache_) n += a.svgRasters.size() + (a.png.texture ? 1 : 0);
    return n;
}

}  // namespace platform
