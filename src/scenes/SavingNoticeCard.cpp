#include "scenes/SavingNoticeCard.h"

#include "engine/Closable.h"
#include "engine/Ui.h"
#include "game/shell/SavingNotice.h"
#include "scenes/Common.h"

namespace scenes {

namespace {
// Above the scenes and the rate prompt; below a house ad, which closes by itself.
constexpr int kNoticeOrder = 950;
}  // namespace

void addSavingNotice(engine::World& world) {
    if (world.findComponent<SavingNotice>(true)) return;
    engine::GameObject& root = world.createObject("SavingNotice");
    root.addComponent<engine::Canvas>().sortOrder = kNoticeOrder;
    root.addComponent<engine::RectTransform>().size = kCanvasSize;
    SavingNotice& notice = root.addComponent<SavingNotice>();

    engine::GameObject& card = panel(world, root, "SavingNoticeCard", art::ui("panel_wide"),
                                     {1240, 700}, "A note for grown-ups");
    label(world, card, "SavingNoticeWords", "Progress can't be saved on this device right now.",
          engine::textSize::body, {0, 70}, {1100, 80});
    label(world, card, "SavingNoticeMore", "Your child can play on. Freeing some space may help.",
          engine::textSize::small, {0, -50}, {1100, 110});
    engine::Button& ok = wordButton(world, card, "SavingNoticeOk", art::ui("button_green"), "OK",
                                    {0, -220}, {330, 120});
    ok.bind(notice, &SavingNotice::Close);
    if (auto* closable = card.getComponent<engine::Closable>()) closable->closeControl = &ok;
    notice.card = &card;
}

}  // namespace scenes
