#include "platform/web/WebProfiles.h"

namespace platform::web {

WebProfiles::WebProfiles() {
    for (int db = 0; db < kDatabases; ++db)
        databases_[static_cast<std::size_t>(db)] = std::make_unique<WebStore>(db);
    rate_.target = databases_[static_cast<std::size_t>(ratePromptDb(1))].get();
}

WebStore* WebProfiles::database(int db) {
    return db >= 0 && db < kDatabases ? databases_[static_cast<std::size_t>(db)].get() : nullptr;
}

void WebProfiles::found(int db) {
    if (db >= 0 && db < kDatabases) found_[static_cast<std::size_t>(db)] = true;
}

void WebProfiles::start(bool canAdd) {
    canAdd_ = canAdd;
    WebStore& list = *databases_[kListDb];
    for (int slot = 1; slot <= kMaxChildren; ++slot) {
        const bool listed = game::childList::listed(list, slot);
        const bool held = slot > 1 && found_[static_cast<std::size_t>(progressDb(slot))];
        if (slot > 1 && (!canAdd || (!listed && !held))) continue;
        children_[static_cast<std::size_t>(slot)] = game::childList::read(list, slot);
        if (!listed) remember(*children_[static_cast<std::size_t>(slot)]);
    }
    const int chosen = game::childList::chosen(list);
    choose(has(chosen) ? chosen : 1);
}

void WebProfiles::remember(const game::ChildProfile& child) {
    game::childList::remember(*databases_[kListDb], child);
}

std::vector<game::ChildProfile> WebProfiles::children() const {
    std::vector<game::ChildProfile> all;
    for (const auto& child : children_)
        if (child) all.push_back(*child);
    return all;
}

std::optional<int> WebProfiles::add() {
    if (!canAdd_) return std::nullopt;
    const std::optional<game::ChildProfile> child = game::childList::next(children());
    if (!child) return std::nullopt;
    children_[static_cast<std::size_t>(child->slot)] = *child;
    remember(*child);
    return child->slot;
}

bool WebProfiles::setName(int slot, const std::string& name) {
    if (!has(slot)) return false;
    game::ChildProfile& child = *children_[static_cast<std::size_t>(slot)];
    child.name = name.substr(0, kNameLetters);
    remember(child);
    return true;
}

bool WebProfiles::forget(int slot,
                         const std::vector<std::pair<std::string, engine::StoredValue>>& kept) {
    if (!has(slot)) return false;
    // The same stores, emptied but for what is kept: whoever holds them (the world, the
    // rate prompt) reads the fresh progress at once.
    const bool progress = store(slot)->clear() && (kept.empty() || store(slot)->writeAll(kept));
    const bool rate = databases_[static_cast<std::size_t>(ratePromptDb(slot))]->clear();
    return progress && rate;
}

bool WebProfiles::choose(int slot) {
    if (!has(slot)) return false;
    current_ = slot;
    rate_.target = databases_[static_cast<std::size_t>(ratePromptDb(slot))].get();
    databases_[kListDb]->setInt("chosen", slot);
    return true;
}

}  // namespace platform::web
