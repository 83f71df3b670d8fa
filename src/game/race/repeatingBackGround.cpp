#include "game/race/repeatingBackGround.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void repeatingBackGround::onFrame() {
    engine::GameObject& piece = gameObject();
    piece.transform.localPosition.x -= objectSpeed * world().deltaTime();
    if (piece.transform.localPosition.x <= resetPosition)
        piece.setWorldPosition({kRestartX, piece.worldPosition().y, 0});
}

void repeatingBackGround::describe(engine::Describer& d) {
    d.field("objectSpeed", objectSpeed, -10000.0f, 10000.0f);
    d.field("resetPosition", resetPosition, -10000.0f, 10000.0f);
}
