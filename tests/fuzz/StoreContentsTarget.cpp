#include <string>
#include <vector>

#include "FuzzDraw.h"
#include "FuzzPlay.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/stickers/stickerDesigns.h"

namespace fuzz {

namespace {

std::string storeKey(Bytes& in) {
    const std::uint8_t kind = in.byte();
    if (kind < 150) {
        const auto& all = gameKeys();
        return all[static_cast<std::size_t>(in.range(0, static_cast<int>(all.size()) - 1))];
    }
    if (kind < 220) return stickerKey(in);
    return in.text(24);
}

// The counts the game only ever adds to: what a child had earned in them
// stays at least as large.
std::vector<std::string> addedCounts() {
    std::vector<std::string> k = {std::string(keys::TotalCorrect),
                                  std::string(keys::TotalQuestions),
                                  std::string(keys::NumberOfTimesPlayed),
                                  std::string(keys::WinCount), std::string(keys::LoseCount)};
    for (const std::string& key : gameKeys())
        if (key.size() > 1 && (key[0] == 'N' || key[0] == 'D') && key[1] >= '0' && key[1] <= '9')
            k.push_back(key);
    return k;
}

}  // namespace

Fault storeContents(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Stored stored;
    const int entries = in.range(0, 48);
    for (int i = 0; i < entries; ++i) {
        std::string key = storeKey(in);
        stored.emplace_back(std::move(key), storedValue(in));
    }
    testing_support::GameWorld game(
        testing_support::GameWorld::Options{.seed = 1, .stored = std::move(stored)});
    engine::World& w = game.world();

    static const std::vector<std::string> counts = addedCounts();
    std::vector<StoredCount> before;
    for (const std::string& key : counts) before.push_back(readStoredCount(w, key));
    std::vector<std::string_view> collected;
    for (std::string_view design : stickerDesigns::names())
        if (w.store().getString(design) == keys::Collected) collected.push_back(design);

    const int scenes = static_cast<int>(w.scenes().size());
    const int drawn = in.range(0, scenes - 1);
    for (int scene = 0; scene < scenes; ++scene) {
        game.say("load " + std::to_string(scene));
        game.say("frames 2");
        if (Fault f = nonsenseLabel(w)) return f;
        const int steps = in.range(0, 6);
        for (int s = 0; s < steps; ++s) {
            playStep(game, in);
            if (Fault f = nonsenseLabel(w)) return f;
        }
        // Drawing costs the most: one scene an input, the one it names.
        if (scene == drawn) drawFrame(w);
    }

    for (std::size_t i = 0; i < counts.size(); ++i) {
        const StoredCount after = readStoredCount(w, counts[i]);
        if (before[i].readable && after.value < before[i].value)
            return counts[i] + " held " + std::to_string(before[i].value) + " and now " +
                   std::to_string(after.value);
    }
    for (std::string_view design : collected)
        if (w.store().getString(design) != keys::Collected)
            return "the collected mark of " + std::string(design) + " is lost";
    return std::nullopt;
}

}  // namespace fuzz
