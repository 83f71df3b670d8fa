#include "scenes/CollectorBookPanel.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Closable.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/CollectorBookButtonManager.h"
#include "game/stickers/CollectorBookManager.h"
#include "game/stickers/OpenCollectorBook.h"
#include "game/stickers/stickerDesigns.h"
#include "scenes/Common.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kBookCard{1400, 820};
constexpr int kColumns = 11;
constexpr int kRows = 4;
constexpr int kPerPage = kColumns * kRows;
constexpr float kCell = 110;
constexpr float kRowStep = 130;
constexpr engine::Vec2 kEntry{100, 100};
constexpr float kFirstRow = 215;

// The hints show until the child has read the collector book's own.
bool hintsToShow(engine::World& w) { return w.store().getInt(keys::Tutorials) != 1; }

engine::GameObject& addPage(engine::World& w, engine::GameObject& book, CollectorBookManager& pages,
                            int page) {
    engine::GameObject& root =
        element(w, book, "CollectorPage" + std::to_string(page), {0, 0}, kBookCard);
    const int designs = stickerDesigns::count();
    for (int slot = 0; slot < kPerPage; ++slot) {
        const int design = page * kPerPage + slot;
        if (design >= designs) break;
        const std::string name(stickerDesigns::name(design));
        const engine::Vec2 at{(static_cast<float>(slot % kColumns) - (kColumns - 1) / 2.0f) * kCell,
                              kFirstRow - static_cast<float>(slot / kColumns) * kRowStep};
        engine::GameObject& entry =
            picture(w, root, name, stickerDesigns::imageAsset(name), at, kEntry);
        pages.theStickerCollection.push_back(&entry);
    }
    for (int d = 0; d < CollectorBookManager::kPages; ++d)
        picture(w, root, "CollectorDot" + std::to_string(page) + "_" + std::to_string(d),
                art::ui(d == page ? "dot_solid" : "dot_hollow"),
                {(static_cast<float>(d) - 2.5f) * 60, -262}, {48, 48});
    root.setActive(page == 0);
    pages._CollectorsPages.push_back(&root);
    return root;
}

// The book's hint over its pages, closed by its OK or the book's "?".
engine::GameObject& addBookHint(engine::World& w, engine::GameObject& book,
                                CollectorBookButtonManager& books) {
    engine::GameObject& root = element(w, book, "CollectorHint", {0, 0}, {800, 560});
    root.addComponent<engine::Image>().sprite.asset = art::ui("panel");
    picture(w, root, "CollectorHintStar", art::ui("star_bright"), {0, 130}, {160, 160});
    label(w, root, "CollectorHintWords", "Every sticker you buy lights up here!",
          engine::textSize::body, {0, -20}, {680, 130});
    engine::Button& ok = wordButton(w, root, "CollectorHintOk", art::ui("button_green"), "OK",
                                    {0, -180}, {330, 120});
    ok.bind(books, &CollectorBookButtonManager::deactivateTutorialSection4);
    root.addComponent<engine::Closable>().closeControl = &ok;
    readAloud(root, "hint_collector");
    root.setActive(hintsToShow(w));
    return root;
}

}  // namespace

CollectorBookButtonManager& addCollectorBookButton(engine::World& w, engine::GameObject& canvas,
                                                   engine::Vec2 at) {
    CollectorBookButtonManager& books =
        w.createObject("CollectorBookButtonManager").addComponent<CollectorBookButtonManager>();
    const bool hints = hintsToShow(w);
    engine::Button& open =
        button(w, canvas, "CollectorBookButton", art::ui("tile_green"), at, kTile);
    open.bind(books, &CollectorBookButtonManager::deactivateTutorialSection3);
    open.bind(books, &CollectorBookButtonManager::theCollectorBook);
    books.collectorBookButton = &open.gameObject();
    books.stickerIcon.asset = art::ui("book");
    engine::GameObject& icon =
        picture(w, open.gameObject(), "CollectorBookIcon", art::ui("book"), {0, 6}, {150, 150});
    books.StickerBookIcon = &icon;

    // The hint: a bubble above the button that a tap dismisses, and a star
    // hopping on the button's corner.
    engine::GameObject& glow = picture(w, canvas, "CollectorBookHintStar", art::ui("star_bright"),
                                       {at.x + 100, at.y + 60}, {90, 90});
    glow.addComponent<engine::Animator>().rules.push_back(
        {"hint", engine::Tween::Bounce, 14, 0.9f, {0, 1}});
    glow.getComponent<engine::Animator>()->setBool("hint", true);
    books.tutorialSection3Icon = &glow;
    engine::Button& bubble =
        wordButton(w, canvas, "CollectorBookHint", art::ui("button_white"), "Your stickers!",
                   {at.x - 30, at.y + 150}, {300, 100}, engine::textSize::small);
    bubble.bind(books, &CollectorBookButtonManager::deactivateTutorialSection3);
    bubble.gameObject().addComponent<engine::Closable>().closeControl = &bubble;
    books.tutorialSection3 = &bubble.gameObject();
    engine::GameObject& cross = picture(w, canvas, "CollectorBookHintClose", art::ui("close"),
                                        {at.x + 115, at.y + 195}, {56, 56});
    books.tutorialSection4Close = &cross;
    for (engine::GameObject* o : {&glow, &bubble.gameObject(), &cross}) o->setActive(hints);
    return books;
}

void addCollectorBook(engine::World& w, engine::GameObject& canvas,
                      CollectorBookButtonManager& books, const CollectorMenu& menu) {
    CollectorBookManager& pages =
        w.createObject("CollectorBookManager").addComponent<CollectorBookManager>();
    engine::GameObject& book =
        panel(w, canvas, "CollectorBookPanel", art::ui("panel_wide"), kBookCard, "Collector book");
    for (int page = 0; page < CollectorBookManager::kPages; ++page) addPage(w, book, pages, page);

    engine::Text& count =
        label(w, book, "CollectorCount", "", engine::textSize::small, {0, -335}, {900, 60});
    count.bold = true;
    pages.totalStickersCollectedText = &count;
    engine::Button& back =
        button(w, book, "CollectorBack", art::ui("arrow_left"), {-600, -325}, kIconButton);
    back.bind(pages, &CollectorBookManager::previousPage);
    pages._previousButtonObject = &back.gameObject();
    engine::Button& next =
        button(w, book, "CollectorNext", art::ui("arrow_right"), {600, -325}, kIconButton);
    next.bind(pages, &CollectorBookManager::nextPage);
    pages._nextButtonObject = &next.gameObject();

    // The "?" shows the book's hint again.
    OpenCollectorBook& help = book.addComponent<OpenCollectorBook>();
    button(w, book, "CollectorHelp", art::ui("tutorial"), {-630, 340}, kIconButton)
        .bind(help, &OpenCollectorBook::switchStickerBookOnOff);
    panelClose(w, book, "CollectorClose", {630, 340})
        .bind(books, &CollectorBookButtonManager::theCollectorBook);
    engine::GameObject& hint = addBookHint(w, book, books);
    help.stickerBook = &hint;

    books._theCollectorBookPanel = &book;
    books.letsPlayButton = menu.letsPlay;
    books._scrollViewManager = menu.extras;
    books.stickerBookButton = menu.stickerBookButton;
    books._openCloseStickerBook = menu.stickerBookOpen;
    books.MusicButton = menu.settingsButton;
    books.SoundFXButton = menu.helpButton;
    books.tutorialSection4 = &hint;
}

}  // namespace scenes
