#include "game/quiz/dot.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void dot::onFirstFrame() {
    questionCorrectAnimation = false;
    anim = gameObject().getComponent<engine::Animator>();
    if (engine::Animator* a = anim.get()) a->setBool("jumping", false);
}

void dot::onFrame() {
    if (!questionCorrectAnimation) return;
    if (engine::Animator* a = anim.get()) a->setBool("jumping", true);
    lastRequestAt_ = world().time();
    invoke(&dot::stopAnimation, kJumpSeconds);
}

void dot::stopAnimation() {
    // A little slack for the clock's rounding over sixty frames.
    if (world().time() - lastRequestAt_ < kJumpSeconds - 0.001) return;
    if (engine::Animator* a = anim.get()) a->setBool("jumping", false);
}

void dot::describeStatics(engine::Describer& d) {
    d.field("questionCorrectAnimation", questionCorrectAnimation);
}

void dot::describe(engine::Describer& d) {
    d.op("stopAnimation", &dot::stopAnimation);
    d.field("anim", anim);
    describeStatics(d);
}
