#include "game/common/StoreKeys.h"

#include <cstdio>

#include "engine/Format.h"

namespace keys {

namespace {
std::string str(long long v) { return engine::formatInt(v); }
}  // namespace

std::string reportTableQuestions(int table) {
    if (table < 1 || table > 12) return {};
    return std::string(ReportTables[static_cast<std::size_t>(table - 1)]);
}

std::string reportTableCorrect(int table) {
    if (table < 1 || table > 12) return {};
    return reportTableQuestions(table) + "Corr";
}

std::string monsterPart(int monster, int part) {
    if (monster < 0 || monster > 5 || part < 0 || part > 2) return {};
    return std::string(Monsters[static_cast<std::size_t>(monster)]) +
           std::string(MonsterParts[static_cast<std::size_t>(part)]);
}

std::string adOffer(int monster, int offer) {
    if (offer < 0 || offer > 5) return {};
    const std::string head = monsterPart(monster, 0);
    if (head.empty()) return {};
    return head + std::string(AdOffers[static_cast<std::size_t>(offer)]);
}

std::string dayStamp(const engine::DateTime& d) { return str(d.year) + str(d.month) + str(d.day); }
std::string numeratorKey(const engine::DateTime& d) { return "N" + dayStamp(d); }
std::string denominatorKey(const engine::DateTime& d) { return "D" + dayStamp(d); }
std::string isoDay(const engine::DateTime& d) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year % 10000, d.month, d.day);
    return text;
}
std::string secondsPlayedKey(const engine::DateTime& d) {
    char text[32];
    std::snprintf(text, sizeof text, "playSeconds%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string stickerName(int index, int page) { return "StickersName" + str(index) + str(page); }
std::string stickerPositionX(int index, int page) {
    return "StickersPositionX" + str(index) + str(page);
}
std::string stickerPositionY(int index, int page) {
    return "StickersPositionY" + str(index) + str(page);
}
StickerRecordKeys joinedStickerRecord(int index, int page) {
    return {stickerName(index, page), stickerPositionX(index, page), stickerPositionY(index, page)};
}
StickerRecordKeys stickerRecord(int index, int page) {
    if (page < 10) return joinedStickerRecord(index, page);
    const std::string at = str(index) + "_" + str(page);
    return {"StickersName" + at, "StickersPositionX" + at, "StickersPositionY" + at};
}
std::string stickerCount(int page) { return "numberOfStickers" + str(page); }
std::string stackingRecord(int page, int rank) { return str(page) + "/" + str(rank); }
std::string stackingValue(std::string_view name, float localX, float localY) {
    return std::string(name) + "/" + engine::formatFloat(localX) + "/" +
           engine::formatFloat(localY);
}

}  // namespace keys
