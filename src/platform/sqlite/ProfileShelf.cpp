#include "platform/sqlite/ProfileShelf.h"

#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::string ratePromptPath(const std::string& progressPath) {
    if (progressPath.empty() || progressPath == ":memory:") return ":memory:";
    const fs::path progress(progressPath);
    fs::path own = progress;
    own.replace_extension();
    own += ".rate-prompt.db";
    const fs::path old = progress.parent_path() / "rate_prompt.db";
    std::error_code ec;
    if (progress.filename() == "progress.db" && !fs::exists(own, ec) && fs::exists(old, ec)) {
        fs::rename(old, own, ec);
        for (const char* companion : {"-wal", "-shm"})
            if (!ec && fs::exists(old.string() + companion, ec))
                fs::rename(old.string() + companion, own.string() + companion, ec);
    }
    return own.string();
}

std::string ProfileShelf::storePath(const std::string& firstStorePath, int slot) {
    if (slot == 1 || firstStorePath.empty() || firstStorePath == ":memory:") return firstStorePath;
    const fs::path first(firstStorePath);
    fs::path own = first;
    own.replace_extension();
    own += ".child" + std::to_string(slot) +
           (first.has_extension() ? first.extension().string() : std::string(".db"));
    return own.string();
}

std::string ProfileShelf::listPath(const std::string& firstStorePath) {
    if (firstStorePath.empty() || firstStorePath == ":memory:") return ":memory:";
    fs::path own(firstStorePath);
    own.replace_extension();
    own += ".children.db";
    return own.string();
}

ProfileShelf::ProfileShelf(std::string firstStorePath, engine::Log& log)
    : first_(std::move(firstStorePath)), log_(&log) {
    list_ = SqliteStore::open(listPath(first_), log);
    int found = 0;
    for (int slot = 1; slot <= kMaxChildren; ++slot) {
        const bool listed = game::childList::listed(*list_, slot);
        std::error_code ec;
        const bool onDisk = !inMemory() && slot > 1 && fs::exists(storePath(first_, slot), ec);
        if (slot > 1 && !listed && !onDisk) continue;
        const game::ChildProfile child = game::childList::read(*list_, slot);
        children_[static_cast<std::size_t>(slot)] = child;
        if (!listed) {
            remember(child);
            if (slot > 1) ++found;
        }
    }
    if (found > 0)
        log.write("children's list " + listPath(first_) + " did not hold " + std::to_string(found) +
                  " of the children's stores found beside " + first_ + "; added them to it");
    const int chosen = game::childList::chosen(*list_);
    choose(has(chosen) ? chosen : 1);
}

ProfileShelf::~ProfileShelf() { close(); }

bool ProfileShelf::inMemory() const { return first_.empty() || first_ == ":memory:"; }

bool ProfileShelf::has(int slot) const {
    return slot >= 1 && slot <= kMaxChildren && children_[static_cast<std::size_t>(slot)];
}

void ProfileShelf::remember(const game::ChildProfile& child) {
    game::childList::remember(*list_, child);
}

void ProfileShelf::openStores(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (stores_[i]) return;
    const std::string path = storePath(first_, slot);
    stores_[i] = SqliteStore::open(path, *log_);
    rateStores_[i] = SqliteStore::open(ratePromptPath(path), *log_);
}

std::vector<game::ChildProfile> ProfileShelf::children() const {
    std::vector<game::ChildProfile> all;
    for (const auto& child : children_)
        if (child) all.push_back(*child);
    return all;
}

std::optional<int> ProfileShelf::add() {
    const std::optional<game::ChildProfile> child = game::childList::next(children());
    if (!child) return std::nullopt;
    children_[static_cast<std::size_t>(child->slot)] = *child;
    remember(*child);
    // The store file is made now, so that a list lost later is rebuilt with this child.
    openStores(child->slot);
    return child->slot;
}

bool ProfileShelf::setName(int slot, const std::string& name) {
    if (!has(slot)) return false;
    game::ChildProfile& child = *children_[static_cast<std::size_t>(slot)];
    child.name = name.substr(0, kNameLetters);
    remember(child);
    return true;
}

namespace {

// Puts a fresh store holding only `kept` at `path` in one step: it is made and
// written beside the file under another name and then renamed over it, so a game
// stopped at any moment leaves either the old store, whole, or the fresh one with
// every kept value. The old store must be closed, which folds its journal into the file.
bool replaceWithFresh(const std::string& path,
                      const std::vector<std::pair<std::string, engine::StoredValue>>& kept,
                      engine::Log& log) {
    const std::string fresh = path + ".fresh";
    std::error_code ec;
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        fs::remove(fresh + companion, ec);
    {
        std::unique_ptr<SqliteStore> made = SqliteStore::open(fresh, log);
        const bool written = made->isOnDisk() && (kept.empty() || made->writeAll(kept));
        made->close();
        if (!written) {
            log.write("could not make a fresh store beside " + path);
            for (const char* companion : {"", "-wal", "-shm", "-journal"})
                fs::remove(fresh + companion, ec);
            return false;
        }
    }
    // A journal left beside the old file would be read into the fresh one.
    for (const char* companion : {"-wal", "-shm", "-journal"}) fs::remove(path + companion, ec);
    fs::rename(fresh, path, ec);
    if (ec) {
        log.write("could not put a fresh store at " + path + ": " + ec.message());
        fs::remove(fresh, ec);
        return false;
    }
    return true;
}

}  // namespace

bool ProfileShelf::forget(int slot,
                          const std::vector<std::pair<std::string, engine::StoredValue>>& kept) {
    if (!has(slot)) return false;
    const auto i = static_cast<std::size_t>(slot);
    openStores(slot);
    const std::string path = storePath(first_, slot);
    stores_[i]->close();
    rateStores_[i]->close();
    bool fresh = true;
    // The rate prompt's first: where it fails, the progress stays as it was.
    if (!inMemory())
        fresh = replaceWithFresh(ratePromptPath(path), {}, *log_) &&
                replaceWithFresh(path, kept, *log_);
    // The stores open again on whatever the files now hold.
    stores_[i].reset();
    rateStores_[i].reset();
    openStores(slot);
    if (inMemory()) fresh = kept.empty() || stores_[i]->writeAll(kept);
    if (slot == current_) rate_.target = rateStores_[i].get();
    return fresh;
}

bool ProfileShelf::choose(int slot) {
    if (!has(slot)) return false;
    openStores(slot);
    current_ = slot;
    rate_.target = rateStores_[static_cast<std::size_t>(slot)].get();
    list_->setInt("chosen", slot);
    return true;
}

engine::ProgressStore* ProfileShelf::storeOf(int slot) {
    if (!has(slot)) return nullptr;
    openStores(slot);
    return stores_[static_cast<std::size_t>(slot)].get();
}

void ProfileShelf::setLog(engine::Log& log) {
    log_ = &log;
    list_->setLog(log);
    for (auto& s : stores_)
        if (s) s->setLog(log);
    for (auto& s : rateStores_)
        if (s) s->setLog(log);
}

void ProfileShelf::close() {
    for (auto& s : rateStores_)
        if (s) s->close();
    for (auto& s : stores_)
        if (s) s->close();
    list_->close();
}

std::optional<engine::StoredValue> ProfileShelf::Forward::read(std::string_view key) {
    return target->read(key);
}

bool ProfileShelf::Forward::write(std::string_view key, const engine::StoredValue& value) {
    return target->write(key, value);
}

bool ProfileShelf::Forward::writeAll(
    const std::vector<std::pair<std::string, engine::StoredValue>>& values) {
    return target->writeAll(values);
}

bool ProfileShelf::Forward::canSave() const { return target->canSave(); }

}  // namespace platform
