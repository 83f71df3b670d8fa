#include "game/stickers/OpenCollectorBook.h"

void OpenCollectorBook::switchStickerBookOnOff() {
    engine::GameObject* book = stickerBook.get();
    if (!book) return;
    if (!book->activeInHierarchy()) {
        book->setActive(true);
        return;
    }
    book->setActive(false);
    if (engine::GameObject* backdrop = theBlackBackGround.get()) backdrop->setActive(false);
}

void OpenCollectorBook::describe(engine::Describer& d) {
    d.op("switchStickerBookOnOff", &OpenCollectorBook::switchStickerBookOnOff);
    d.field("stickerBook", stickerBook);
    d.field("theBlackBackGround", theBlackBackGround);
}
