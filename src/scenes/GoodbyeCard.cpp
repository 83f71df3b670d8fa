#include "scenes/GoodbyeCard.h"

#include "game/common/PlayClock.h"
#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
#include "scenes/StarParts.h"

namespace scenes {

void addGoodbyeCard(engine::World& w, engine::GameObject& canvas, LevelManager& levels,
                    bool guardsQuiz) {
    PlayClock& clock = *levels.gameObject().getComponent<PlayClock>();
    clock.guardsQuiz = guardsQuiz;
    clock.checkLook = grownUpCheckLook();
    engine::GameObject& card =
        panel(w, canvas, "GoodbyeCard", art::ui("panel"), {1000, 700}, "See you tomorrow!");
    clock.goodbyeCard = &card;
    picture(w, card, "GoodbyeMascot", art::ui("mascot"), {-290, 30}, {300, 300});
    label(w, card, "GoodbyeWords", "That's all for today!", engine::textSize::body, {150, 90},
          {580, 80});
    label(w, card, "GoodbyeMore", "Well played!", engine::textSize::body, {150, 0}, {580, 80});
    wordButton(w, card, "GoodbyeOk", art::ui("button_green"), "OK", {150, -200}, {330, 120})
        .bind(clock, &PlayClock::goodbye);
    button(w, card, "GoodbyeGrownUps", art::ui("lock"), {-400, -250}, kIconButton)
        .bind(clock, &PlayClock::letPlayOn);
    panelClose(w, card, "GoodbyeClose", {440, 290}).bind(clock, &PlayClock::goodbye);
}

}  // namespace scenes
