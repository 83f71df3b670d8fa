#include "FuzzPlay.h"

#include <bit>
#include <cctype>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/stickerDesigns.h"
#include "support/Taps.h"

namespace fuzz {

namespace {

using Int = std::numeric_limits<std::int32_t>;
using Flt = std::numeric_limits<float>;

template <class T, std::size_t N>
const T* pick(Bytes& in, const T (&table)[N]) {
    const std::size_t i = in.byte();
    return i < N ? &table[i] : nullptr;
}

std::string floatText(Bytes& in) {
    static const char* const kTexts[] = {"0",   "-0",   "1.5",    "-12.5", "1,5", "1e40",
                                         "nan", "-inf", "87.25 ", "",      "x",   "1e-45"};
    const char* const* t = pick(in, kTexts);
    if (t) return *t;
    return std::to_string(std::bit_cast<float>(in.u32()));
}

bool answers(const engine::Button& b, std::span<const std::string_view> words) {
    for (const engine::BoundCall& call : b.onClick)
        for (std::string_view word : words) {
            if (call.operation.find(word) != std::string::npos) return true;
            if (const engine::Component* c = call.target.get();
                c && std::string_view(c->className()).find(word) != std::string_view::npos)
                return true;
        }
    return false;
}

std::vector<engine::Button*> shownControls(engine::World& w,
                                           std::span<const std::string_view> words) {
    if (words.empty()) return testing_support::tappableControls(w);
    return testing_support::tappableControls(
        w, [words](const engine::Button& b) { return answers(b, words); });
}

engine::Vec2 anywhere(engine::World& w, Bytes& in) {
    // A little past the screen's edges too.
    return {static_cast<float>(in.range(-20, w.screenWidth() + 20)),
            static_cast<float>(in.range(-20, w.screenHeight() + 20))};
}

// Presses, moves and releases of the pointer and keys, as many as a busy frame
// of fingers and a mouse can bring, and now and then the finger left down.
void burst(engine::World& w, Bytes& in) {
    using K = engine::InputEvent::Kind;
    static constexpr K kKinds[] = {K::PointerDown, K::PointerMove, K::PointerUp, K::KeyDown};
    const int n = in.range(1, 12);
    for (int i = 0; i < n; ++i) {
        engine::InputEvent e;
        e.kind = kKinds[in.range(0, 3)];
        e.position = anywhere(w, in);
        e.key = static_cast<engine::Key>(in.range(0, static_cast<int>(engine::Key::Count) - 1));
        w.queueInput(e);
    }
    if (in.byte() % 4) {
        engine::InputEvent up;
        up.kind = K::PointerUp;
        up.position = anywhere(w, in);
        w.queueInput(up);
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// What no count, score, time or price the game shows can look like: a
// negative number, a number of more than ten digits (past any 32-bit count)
// or in exponent form, a share of more than 100%, or a NaN or infinity.
std::optional<std::string> nonsenseIn(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool wordBefore =
            i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '.');
        if (s[i] == '-' && i + 1 < s.size() && isDigit(s[i + 1]) && !wordBefore)
            return "a negative number";
        if (isLetter(s[i]) && !(i > 0 && isLetter(s[i - 1]))) {
            std::size_t end = i;
            while (end < s.size() && isLetter(s[end])) ++end;
            std::string word(s.substr(i, end - i));
            for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (word == "nan" || word == "inf" || word == "infinity") return "no number";
        }
        if (!isDigit(s[i]) || (i > 0 && (isDigit(s[i - 1]) || s[i - 1] == '.'))) continue;
        std::size_t end = i;
        while (end < s.size() && isDigit(s[end])) ++end;
        if (end - i > 10) return "a number past any count";
        std::size_t after = end;
        if (after < s.size() && s[after] == '.')
            while (++after < s.size() && isDigit(s[after])) {
            }
        if (after + 1 < s.size() && (s[after] == 'e' || s[after] == 'E') &&
            (isDigit(s[after + 1]) || s[after + 1] == '+' || s[after + 1] == '-'))
            return "a number in exponent form";
        if (after < s.size() && s[after] == '%' &&
            std::stod(std::string(s.substr(i, after - i))) > 100)
            return "a share of more than 100%";
    }
    return std::nullopt;
}

}  // namespace

std::string storedText(Bytes& in) {
    switch (in.byte() % 8) {
        case 0: {
            static const char* const kNumbers[] = {
                "500",        "-3",          "2.5", "1e40", "-1e40",
                " 7 ",        "nan",         "inf", "0x10", "12 stars",
                "2147483648", "-2147483649", "0",   "-0",   "99999999999999999999999",
                "1e-400",     "14",          "15",  "-1",   "2147483647"};
            const char* const* t = pick(in, kNumbers);
            return t ? *t : std::to_string(static_cast<std::int32_t>(in.u32()));
        }
        case 1: {
            std::string name(stickerDesigns::name(in.range(-2, stickerDesigns::count())));
            if (in.byte() % 2) name += engine::World::kCopySuffix;
            return name;
        }
        case 2: {
            std::string name(stickerDesigns::name(in.range(0, stickerDesigns::count() - 1)));
            return name + "(Clone)/" + floatText(in) + "/" + floatText(in);
        }
        case 3: {
            static const char* const kPaths[] = {"../../../../etc/passwd(Clone)",
                                                 "/etc/hostname(Clone)",
                                                 "StickerBookArt/../../assets(Clone)",
                                                 "PuppyFace/../../x(Clone)",
                                                 "(Clone)",
                                                 "C:\\Windows\\win.ini(Clone)"};
            const char* const* t = pick(in, kPaths);
            return t ? *t : "%s%n%x(Clone)";
        }
        case 4: {
            // Not UTF-8: lone continuation bytes, overlong forms, surrogates, NULs.
            static const char* const kBytes[] = {"\xff\xfe", "\xc3\x28",         "\xed\xa0\x80",
                                                 "\xc0\xaf", "\xf4\x90\x80\x80", "\x80"};
            std::string s = in.text(16);
            const char* const* t = pick(in, kBytes);
            s += t ? *t : std::string("\0\0", 2);
            return s + in.text(16);
        }
        case 5:
            return std::string(static_cast<std::size_t>(in.range(0, 20000)),
                               static_cast<char>(in.range(32, 255)));
        default:
            return in.text(64);
    }
}

engine::StoredValue storedValue(Bytes& in) {
    switch (in.byte() % 3) {
        case 0: {
            static const std::int32_t kInts[] = {
                0, 1,  -1, Int::min(), Int::max(), Int::max() - 1, Int::min() + 1,
                5, 14, 15, 20,         100,        1000000,        -100};
            const std::int32_t* v = pick(in, kInts);
            return v ? *v : static_cast<std::int32_t>(in.u32());
        }
        case 1: {
            static const float kFloats[] = {
                0.0f,       -0.0f,       Flt::quiet_NaN(), Flt::infinity(),   -Flt::infinity(),
                Flt::max(), -Flt::max(), Flt::min(),       Flt::denorm_min(), 0.5f,
                -12.5f,     87.25f,      2147483648.0f,    -2147483904.0f,    1e10f,
                -1e10f,     3.0f,        -139.9f,          4000.0f,           -4000.0f};
            const float* v = pick(in, kFloats);
            return v ? *v : std::bit_cast<float>(in.u32());
        }
        default:
            return storedText(in);
    }
}

std::string stickerKey(Bytes& in) {
    const int page = in.byte() < 240 ? in.range(0, 14) : in.range(-3, 120);
    const int index = in.range(0, 24);
    const keys::StickerRecordKeys joined = keys::joinedStickerRecord(index, page);
    const keys::StickerRecordKeys record = keys::stickerRecord(index, page);
    switch (in.byte() % 8) {
        case 0:
            return joined.name;
        case 1:
            return joined.x;
        case 2:
            return joined.y;
        case 3:
            return keys::stickerCount(page);
        case 4:
            return record.name;
        case 5:
            return in.byte() % 2 ? record.x : record.y;
        default:
            return keys::stackingRecord(page, index);
    }
}

const std::vector<std::string>& gameKeys() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> k;
        for (std::string_view s : {keys::Difficulty,
                                   keys::Table,
                                   keys::SelectedNumberOfQuestions,
                                   keys::Musicing,
                                   keys::SoundFX,
                                   keys::NumberOfTimesPlayed,
                                   keys::TheNewFeaturesScreens,
                                   keys::StarAward,
                                   keys::TotalCorrect,
                                   keys::TotalQuestions,
                                   keys::ReportTotalQuestions,
                                   keys::ReportTotalCorrect,
                                   keys::BestTime,
                                   keys::WinCount,
                                   keys::LoseCount,
                                   keys::SpeedFactor,
                                   keys::MonsterLastSelected,
                                   keys::UpdateScreenV2,
                                   keys::TheCurrentPagePrefs,
                                   keys::Tutorials,
                                   keys::NumberOfCharacters,
                                   keys::StickersName0})
            k.emplace_back(s);
        for (int t = 1; t <= 12; ++t) {
            k.push_back(keys::reportTableQuestions(t));
            k.push_back(keys::reportTableCorrect(t));
        }
        for (int m = 0; m < 6; ++m) {
            for (int p = 0; p < 3; ++p) k.push_back(keys::monsterPart(m, p));
            for (int o = 0; o < 6; ++o) k.push_back(keys::adOffer(m, o));
        }
        // The months around the start date of the headless world: the calendar's days.
        for (int month = 10; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                const engine::DateTime d{2024, month, day, 12, 0, 0, 0};
                k.push_back(keys::numeratorKey(d));
                k.push_back(keys::denominatorKey(d));
            }
        // The collected mark of every design.
        for (std::string_view name : stickerDesigns::names()) k.emplace_back(name);
        return k;
    }();
    return all;
}

void playStep(testing_support::GameWorld& game, Bytes& in,
              std::span<const std::string_view> preferred) {
    engine::World& w = game.world();
    const int choice = in.byte() % 10;
    int frames = 1;
    if (choice < 4) {
        std::vector<engine::Button*> shown =
            shownControls(w, choice < 2 ? preferred : std::span<const std::string_view>{});
        if (shown.empty()) shown = shownControls(w, {});
        if (!shown.empty()) {
            const engine::Button* b =
                shown[static_cast<std::size_t>(in.range(0, static_cast<int>(shown.size()) - 1))];
            testing_support::tapAt(w, testing_support::centreOf(w, *b));
        }
    } else if (choice == 4) {
        testing_support::tapAt(w, anywhere(w, in));
    } else if (choice == 5) {
        engine::InputEvent key;
        key.kind = engine::InputEvent::Kind::KeyDown;
        key.key =
            in.byte() % 2
                ? engine::Key::Escape
                : static_cast<engine::Key>(in.range(0, static_cast<int>(engine::Key::Count) - 1));
        w.queueInput(key);
    } else if (choice == 6) {
        burst(w, in);
    } else if (choice == 7) {
        frames = in.range(1, 40);
    } else {
        frames = 60;
    }
    game.say("frames " + std::to_string(frames));
}

Fault nonsenseLabel(engine::World& w) {
    Fault found;
    w.forEachObject(
        [&](engine::GameObject& o) {
            const auto* t = o.getComponent<engine::Text>();
            if (found || !t || t->color.a <= 0) return;
            if (const std::optional<std::string> what = nonsenseIn(t->text))
                found = "the label " + o.name + " in " + w.sceneName() + " shows " + *what +
                        ": \"" + t->text.substr(0, 200) + "\"";
        },
        false);
    return found;
}

}  // namespace fuzz
