#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ProgressStore.h"
#include "game/services/GrownUpCheck.h"

namespace engine {
class World;
}

// Counts the time a child plays into the day's whole seconds in the child's
// own store, and says goodbye kindly once the day's time reaches the limit a
// grown-up set: on the results screen after the count-up, and on a quiz or a
// race that would start later that day (whose time then stands still), never
// in the middle of one. Every scene holds one; the time since the last save is
// saved when a scene opens and with the day keys at the end of a quiz.
class PlayClock final : public engine::Behaviour<PlayClock> {
public:
    static constexpr const char* kClassName = "PlayClock";
    // The limits a grown-up can choose, in minutes; 0 is none.
    static constexpr int kLimits[] = {0, 15, 30, 45, 60};

    // Seconds played since the last save, across scene changes.
    static inline float unsavedSeconds = 0;
    // The card stopped the world's time, which runs again in the next scene.
    static inline bool stoppedTime = false;

    // The goodbye card, shown when the day's time is up; the quiz scene's card
    // shows from its first frame, so that no sum is asked.
    engine::Ref<engine::GameObject> goodbyeCard;
    bool guardsQuiz = false;
    game::GrownUpCheckLook checkLook;

    void onFirstFrame() override;
    void onFrame() override;
    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() {
        unsavedSeconds = 0;
        stoppedTime = false;
    }

    // The day's seconds with the whole seconds not yet saved, as a key and value
    // to save with the day keys; the part of a second left over waits for the next.
    static std::pair<std::string, engine::StoredValue> takeUnsaved(engine::World& world);
    // The limit of the child who plays, in minutes (0 for none), and whether
    // today's time has reached it and no grown-up has let the child play on today.
    static int limitMinutes(engine::ProgressStore& store);
    static bool timeIsUp(engine::World& world);

    // Shows the goodbye card when the time is up; true when it did.
    bool sayGoodbyeIfTimeIsUp();
    // The goodbye card's way on: the children's picker with two children or
    // more, the main menu with one.
    void goodbye();
    // A grown-up who passes the check lets the child play on for the rest of the day.
    void letPlayOn();

private:
    void save();
    void startTime();
};
