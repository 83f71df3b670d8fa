/*
 * Builds the extras menu, a card that slides in from the right over a dark backdrop.
 * addExtrasButton comes first and returns the manager; addExtrasMenu then gives that manager the
 * backdrop, the card and its slide, and binds the items to the navigation and the market. The
 * backdrop and the card are separate objects on the canvas, so closing the menu has to deal with
 * both.
 */
#include "scenes/ExtrasMenu.h"

#include <array>

#include "engine/Animator.h"
#include "engine/Closable.h"
#include "game/ads/marketingManager.h"
#include "game/shell/LevelManager.h"
#include "game/stickers/additionalFeaturesManager.h"
#include "scenes/Common.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kMenuAt{510, 0};
constexpr engine::Vec2 kMenuCard{520, 585};  // the tall panel's own shape
constexpr float kSlideSeconds = 0.35f;
constexpr engine::Vec2 kItem{400, 128};

}  // namespace

additionalFeaturesManager& addExtrasButton(engine::World& w, engine::GameObject& canvas,
                                           engine::Vec2 at) {
    additionalFeaturesManager& extras =
        w.createObject("additionalFeaturesManager").addComponent<additionalFeaturesManager>();

    engine::Button& open = wordButton(w, canvas, "ExtrasButton", art::ui("button_pink"), "Extras",
                                      at, {260, 110}, engine::textSize::body);
    open.bind(extras, &additionalFeaturesManager::ExtrasButton);
    extras.theExtrasButton = &open.gameObject();
    // wordButton has put its text on a child object, which is where this looks.
    extras.theExtrasButtonText = open.gameObject().getComponentInChildren<engine::Text>(true);
    return extras;
}

void addExtrasMenu(engine::World& w, engine::GameObject& canvas, additionalFeaturesManager& extras,
                   LevelManager& levels, marketingManager& market) {
    // A tap beside the menu closes it, as on any sliding menu.
    engine::Button& backdrop = button(w, canvas, "ExtrasBackdrop", "", {0, 0}, kCanvasSize);
    backdrop.gameObject().getComponent<engine::Image>()->color = kBackdropTint;
    // The backdrop makes the same call as the Extras button, so that method has to close an open
    // menu as well as open a closed one.
    backdrop.bind(extras, &additionalFeaturesManager::ExtrasButton);
    backdrop.gameObject().setActive(false);
    extras.theBlackBackGround = &backdrop.gameObject();

    engine::GameObject& menu = element(w, canvas, "ExtrasMenu", kMenuAt, kMenuCard);
    menu.addComponent<engine::Image>().sprite.asset = art::ui("panel_tall");
    engine::Animator& slide = menu.addComponent<engine::Animator>();
    // The distance carries the card off the canvas with 40 to spare. On a canvas 1600 wide it is
    // 800 + 260 - 510 + 40 = 590, which moves the card's left edge from 250 to 840, past the
    // canvas edge at 800.
    slide.rules.push_back({additionalFeaturesManager::kOpenWindow,
                           engine::Tween::Drawer,
                           kCanvasSize.x / 2 + kMenuCard.x / 2 - kMenuAt.x + 40,
                           kSlideSeconds,
                           {1, 0}});
    extras.OpenUp = &slide;
    extras.AdditionalFeaturesMenu = &menu;
    // Shifted left by 50 to keep clear of the close button: the title's box ends at x 100 and the
    // button begins at 126.
    engine::Text& title = label(w, menu, "ExtrasTitle", "Extras", engine::textSize::large,
                                {-50, kMenuCard.y / 2 - 75}, {300, 100});
    title.bold = true;

    struct Item {
        const char* name;
        const char* art;
        const char* word;
    };
    static constexpr std::array<Item, 3> kItems = {{
        {"ExtrasHowToPlay", "button_green", "How to play"},
        {"ExtrasSettings", "button_blue", "Settings"},
        {"ExtrasMoreGames", "button_purple", "More games"},
    }};
    std::array<engine::Button*, 3> items{};
    // The items lie at y 110, -40 and -190, which leaves 22 between buttons 128 high.
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const Item& item = kItems[i];
        engine::Button& b =
            wordButton(w, menu, item.name, art::ui(item.art), item.word,
                       {0, 110 - 150 * static_cast<float>(i)}, kItem, engine::textSize::body);
        // The menu slides away as the chosen panel opens.
        b.bind(extras, &additionalFeaturesManager::closeExtrasButton);
        // closeExtrasButton is paired with this call wherever the menu is closed from inside,
        // since the backdrop is not part of the card.
        b.bind(extras, &additionalFeaturesManager::SwitchBackgroundOff);
        items[i] = &b;
    }
    // These positions follow the order of kItems, so moving a row there means moving its binding
    // here, or a button would open another item's panel.
    items[0]->bind(levels, &LevelManager::TutorialPageFlipper, 0);
    items[0]->bind(levels, &LevelManager::tutorialDetails);
    items[1]->bind(levels, &LevelManager::settingsMenu);
    items[2]->bind(market, &marketingManager::openMarket);
    // Slot 0 is left alone here; this menu's button belongs in slot 1.
    market.moreGamesButtons[1] = &items[2]->gameObject();

    engine::Button& close = button(w, menu, "ExtrasClose", art::ui("close"),
                                   {kMenuCard.x / 2 - 70, kMenuCard.y / 2 - 70}, kIconButton);
    close.bind(extras, &additionalFeaturesManager::closeExtrasButton);
    close.bind(extras, &additionalFeaturesManager::SwitchBackgroundOff);
    // Closing through Closable leads to the same button as a tap, with both of its calls.
    menu.addComponent<engine::Closable>().closeControl = &close;
    menu.setActive(false);
}

}  // namespace scenes
