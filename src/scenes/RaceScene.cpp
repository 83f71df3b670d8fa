#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/TriggerBody.h"
#include "game/quiz/dot.h"
#include "game/race/CompetitionManager.h"
#include "game/race/RaceProgress.h"
#include "game/race/enemyCarScript.h"
#include "game/race/fuelMeter.h"
#include "game/race/playerCarScript.h"
#include "game/race/repeatingBackGround.h"
#include "game/shell/LevelManager.h"
#include "game/wardrobe/competitionClothesManager.h"
#include "scenes/AnswerTileParts.h"
#include "scenes/Common.h"
#include "scenes/GoodbyeCard.h"
#include "scenes/MonsterParts.h"
#include "scenes/Scenes.h"

namespace scenes {

namespace {

// The road, the cars and the finish line sit in one track drawn at three
// quarters of their size, so that the road is long enough for a race of
// about a minute: a right answer every three or four seconds moves the car
// some 96 units, and the cars start 1625 units before they touch the line.
constexpr float kTrackScale = 0.75f;
constexpr float kStartX = -900;
constexpr float kFinishX = 880;
constexpr engine::Vec2 kFinishSize{60, 400};
constexpr engine::Vec2 kCar{320, 178};
constexpr engine::Vec2 kCarBody{260, 110};
// The lanes of the road in the background, at canvas y -170 and -310, with
// the wheels resting a little below the lane's middle.
constexpr float kEnemyLaneY = -130 / kTrackScale;
constexpr float kPlayerLaneY = -270 / kTrackScale;
// Where the wheels of the car art sit, for a car of kCar.
constexpr engine::Vec2 kLeftWheel{-74.7f, -49.8f};
constexpr engine::Vec2 kRightWheel{78.2f, -49.8f};
constexpr engine::Vec2 kWheel{62, 62};

// Scenery pieces in a row, each as wide as the distance between them, so
// that the row wraps from the far left back to the right without a gap.
constexpr int kSceneryPieces = 4;
constexpr float kSceneryStep = (repeatingBackGround::kRestartX + 2470) / kSceneryPieces;

constexpr float kLineY = 275;
constexpr engine::Vec2 kDigit{120, 165};
constexpr float kDigitStep = 105;
constexpr AnswerTileLook kAnswers{.firstX = -390,
                                  .pitch = 260,
                                  .y = 70,
                                  .tile = {190, 190},
                                  .numberAt = {0, 6},
                                  .numberBox = {160, 150},
                                  .markAt = {70, 70},
                                  .mark = {80, 80}};

constexpr engine::Vec2 kStripAt{340, 425};
constexpr float kStripWidth = 660;

engine::GameObject& car(engine::World& w, engine::GameObject& track, const std::string& name,
                        const char* asset, float laneY,
                        std::array<engine::Ref<engine::GameObject>*, 2> wheels) {
    engine::GameObject& body = picture(w, track, name, art::ui(asset), {kStartX, laneY}, kCar);
    body.addComponent<engine::TriggerBody>().size = kCarBody;
    *wheels[0] = &picture(w, body, name + "LeftWheel", art::ui("wheel"), kLeftWheel, kWheel);
    *wheels[1] = &picture(w, body, name + "RightWheel", art::ui("wheel"), kRightWheel, kWheel);
    return body;
}

void addScenery(engine::World& w, engine::GameObject& canvas, const char* asset, float y,
                float height, float speed) {
    for (int k = 0; k < kSceneryPieces; ++k) {
        const float x = -800 + kSceneryStep / 2 + kSceneryStep * static_cast<float>(k);
        engine::GameObject& piece = picture(w, canvas, std::string(asset) + std::to_string(k),
                                            art::ui(asset), {x, y}, {kSceneryStep + 4, height});
        piece.getComponent<engine::Image>()->preserveAspect = false;
        piece.addComponent<repeatingBackGround>().objectSpeed = speed;
    }
}

// One row of a panel: a word and a time in three parts, or a word and a count.
struct TimeRow {
    engine::Text* minutes;
    engine::Text* seconds;
    engine::Text* hundredths;
};

TimeRow timeRow(engine::World& w, engine::GameObject& panel, const std::string& name,
                const std::string& word, float y) {
    engine::Text& title =
        label(w, panel, name + "Word", word, engine::textSize::body, {-220, y}, {300, 90});
    title.align = engine::TextAlign::Right;
    TimeRow row{};
    // The minutes take three digits: a best time not yet beaten is 166 minutes.
    struct Part {
        engine::Text** text;
        float x;
        float width;
    };
    const std::array<Part, 3> parts = {Part{&row.minutes, 60, 150}, Part{&row.seconds, 215, 110},
                                       Part{&row.hundredths, 355, 110}};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Part& p = parts[k];
        engine::Text& t = label(w, panel, name + std::to_string(k), "00", engine::textSize::large,
                                {p.x, y}, {p.width, 96});
        t.bold = true;
        *p.text = &t;
    }
    label(w, panel, name + "Colon0", ":", engine::textSize::large, {145, y}, {44, 96});
    label(w, panel, name + "Colon1", ":", engine::textSize::large, {285, y}, {44, 96});
    return row;
}

engine::Text& countRow(engine::World& w, engine::GameObject& panel, const std::string& name,
                       const char* icon, const std::string& word, float x, float y) {
    picture(w, panel, name + "Icon", art::ui(icon), {x - 195, y}, {80, 80});
    engine::Text& t =
        label(w, panel, name + "Word", word, engine::textSize::body, {x - 30, y}, {230, 80});
    t.align = engine::TextAlign::Left;
    engine::Text& count =
        label(w, panel, name, "0", engine::textSize::body, {x + 150, y}, {110, 80});
    count.bold = true;
    count.align = engine::TextAlign::Left;
    return count;
}

struct PanelLabels {
    engine::GameObject* root;
    TimeRow best;
    engine::Text* wins;
    engine::Text* losses;
};

// The records both end panels show: the best time and the two counts.
PanelLabels endPanel(engine::World& w, engine::GameObject& canvas, const std::string& name,
                     const std::string& title, float bestY) {
    engine::GameObject& root = panel(w, canvas, name, art::ui("panel"), {1000, 700}, title);
    PanelLabels p{&root, timeRow(w, root, name + "Best", "Best time", bestY), nullptr, nullptr};
    p.wins = &countRow(w, root, name + "Wins", "trophy", "Wins", -250, bestY - 110);
    p.losses = &countRow(w, root, name + "Tries", "flag", "Good tries", 210, bestY - 110);
    return p;
}

// The panel's records on the car component that fills them.
template <class Car>
void showsRecords(Car& car, const PanelLabels& p) {
    car.bestMin = p.best.minutes;
    car.bestSec = p.best.seconds;
    car.bestMiliSec = p.best.hundredths;
    car.winCounterText = p.wins;
    car.loseCounterText = p.losses;
}

}  // namespace

void buildCompetitionMode(engine::World& w) {
    auto [levels, canvas] = addScreen(w, art::ui("bg_race"));
    addScenery(w, canvas, "race_trees", -40, 160, 60);
    addScenery(w, canvas, "race_lines", -240, 24, 150);

    CompetitionManager& race =
        w.createObject("CompetitionManager").addComponent<CompetitionManager>();
    for (int d = 0; d < 10; ++d) race.numbers[static_cast<std::size_t>(d)].asset = art::digit(d);
    race.trackStart = kStartX;

    engine::GameObject& track = element(w, canvas, "Track", {0, 0}, kCanvasSize);
    track.transform.localScale = {kTrackScale, kTrackScale, 1};
    engine::GameObject& finish =
        picture(w, track, "FinishLine", art::ui("finish_line"),
                {kFinishX, (kEnemyLaneY + kPlayerLaneY) / 2 - 40}, kFinishSize);
    finish.tag = playerCarScript::kFinishTag;
    finish.addComponent<engine::TriggerBody>().size = {kFinishSize.x - 20, kFinishSize.y};

    enemyCarScript* enemyScript = nullptr;
    playerCarScript* playerScript = nullptr;
    {
        engine::Ref<engine::GameObject> left, right;
        engine::GameObject& enemy =
            car(w, track, "EnemyCar", "car_opponent", kEnemyLaneY, {&left, &right});
        enemyScript = &enemy.addComponent<enemyCarScript>();
        enemyScript->leftWheel = left;
        enemyScript->rightWheel = right;
    }
    {
        engine::Ref<engine::GameObject> left, right;
        engine::GameObject& player =
            car(w, track, "PlayerCar", "car_player", kPlayerLaneY, {&left, &right});
        playerScript = &player.addComponent<playerCarScript>();
        playerScript->leftWheel = left;
        playerScript->rightWheel = right;
        race.thePlayerCar = &player;
        race.thePlayerScript = playerScript;
    }

    // The dressed monsters of the wardrobe cheer at the roadside.
    competitionClothesManager& crowd =
        w.createObject("competitionClothesManager").addComponent<competitionClothesManager>();
    addDressedMonsters(w, canvas, crowd.figures,
                       {{3, {-620, -420}, 0.3f},
                        {1, {-380, -420}, 0.3f},
                        {0, {-140, -420}, 0.3f},
                        {4, {140, -420}, 0.3f},
                        {5, {380, -420}, 0.3f},
                        {2, {620, -420}, 0.3f}});

    button(w, canvas, "HomeButton", art::ui("home"), {-720, 430}, kIconButton)
        .bind(levels, &LevelManager::homeScreen);
    picture(w, canvas, "ClockIcon", art::ui("stopwatch"), {-570, 430}, {90, 90});
    engine::Text& clock =
        label(w, canvas, "RaceClock", "00:00:00", engine::textSize::large, {-355, 430}, {310, 100});
    clock.bold = true;
    clock.align = engine::TextAlign::Left;
    race.timerText = &clock;

    // How far each car has to go, on a strip that ends in a flag.
    RaceProgress& progress = w.createObject("RaceProgress").addComponent<RaceProgress>();
    engine::GameObject& strip = picture(w, canvas, "ProgressStrip", art::ui("race_strip"), kStripAt,
                                        {kStripWidth + 80, 110});
    strip.getComponent<engine::Image>()->preserveAspect = false;
    progress.playerCar = race.thePlayerCar;
    progress.enemyCar = &enemyScript->gameObject();
    progress.enemyMarker =
        &picture(w, strip, "EnemyMarker", art::ui("car_opponent"), {0, 22}, {90, 50});
    progress.playerMarker =
        &picture(w, strip, "PlayerMarker", art::ui("car_player"), {0, -22}, {90, 50});
    progress.trackStart = kStartX;
    progress.trackFinish = kFinishX - kFinishSize.x / 2 + 10 - kCarBody.x / 2;
    progress.stripStart = -kStripWidth / 2 + 20;
    progress.stripEnd = kStripWidth / 2 - 60;

    // The speed gauge: the needle turns over the dial.
    picture(w, canvas, "GaugeDial", art::ui("gauge_dial"), {-640, 130}, {280, 280});
    picture(w, canvas, "GaugeNeedle", art::ui("gauge_needle"), {-640, 130}, {280, 280})
        .addComponent<fuelMeter>();

    // The question line: the sign in the middle, the operands either side.
    for (int s = 0; s < 6; ++s) {
        const float x = s < 3 ? -kDigitStep * static_cast<float>(3 - s)
                              : kDigitStep * static_cast<float>(s - 2);
        race.theSums[static_cast<std::size_t>(s)] =
            &picture(w, canvas, "Digit" + std::to_string(s), art::digit(0), {x, kLineY}, kDigit);
    }
    engine::GameObject& sign = picture(w, canvas, "Sign", art::ui("minus"), {0, kLineY}, kDigit);
    race.signImage = sign.getComponent<engine::Image>();
    race.plusSign.asset = art::ui("plus");
    race.minusSign.asset = art::ui("minus");
    engine::Text& signText = sign.addComponent<engine::Text>();
    signText.color = engine::Color::clear();
    race.mathSignText = &signText;

    engine::GameObject& figure =
        picture(w, canvas, "Mascot", art::ui("mascot"), {640, 120}, {240, 240});
    engine::Animator& jump = figure.addComponent<engine::Animator>();
    jump.rules.push_back({"jumping", engine::Tween::Bounce, 40, 0.6f, {0, 1}});
    figure.addComponent<dot>();

    addAnswerTiles(w, canvas, race, kAnswers, [](std::size_t, engine::Vec2) {});

    // The end of the race: a celebration for a win, a kind word for a loss.
    PanelLabels win = endPanel(w, canvas, "WinPanel", "You won!", -20);
    picture(w, *win.root, "WinTrophy", art::ui("trophy"), {-360, 190}, {150, 150});
    TimeRow time = timeRow(w, *win.root, "WinTime", "Your time", 110);
    playerScript->winScreen = win.root;
    playerScript->min = time.minutes;
    playerScript->sec = time.seconds;
    playerScript->milisec = time.hundredths;
    showsRecords(*playerScript, win);
    wordButton(w, *win.root, "WinRaceAgain", art::ui("button_green"), "Race again", {0, -250},
               kBigButton)
        .bind(*playerScript, &playerCarScript::raceAgain);
    panelClose(w, *win.root, "WinClose", {440, 290})
        .bind(*playerScript, &playerCarScript::closeWinScreen);

    PanelLabels lose = endPanel(w, canvas, "LosePanel", "Good try!", -20);
    picture(w, *lose.root, "LoseMascot", art::ui("mascot"), {-360, 170}, {170, 170});
    label(w, *lose.root, "LoseWords", "So close! Have another go.", engine::textSize::body,
          {60, 120}, {620, 90});
    enemyScript->loseScreen = lose.root;
    showsRecords(*enemyScript, lose);
    wordButton(w, *lose.root, "LoseRaceAgain", art::ui("button_green"), "Try again", {0, -250},
               kBigButton)
        .bind(*enemyScript, &enemyCarScript::raceAgain);
    panelClose(w, *lose.root, "LoseClose", {440, 290})
        .bind(*enemyScript, &enemyCarScript::closeLoseScreen);

    // Once the day's play time is up, no race begins either.
    addGoodbyeCard(w, canvas, levels, true);
}

}  // namespace scenes
