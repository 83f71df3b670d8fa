#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class saveAndLoadManager;

// Sells the day's stickers: once the star counter has taken the price, a new
// sticker of the design lies in a free place of the open page (its middle
// when there is room), the page is saved and the design is marked collected.
class shopManager final : public engine::Behaviour<shopManager> {
public:
    static constexpr const char* kClassName = "shopManager";

    // The sticker templates, one per design, named as the design.
    std::vector<engine::Ref<engine::GameObject>> _theAliens;
    engine::Ref<saveAndLoadManager> theSaveAndLoadManager;

    void onFirstFrame() override;

    void purchaseButton(std::string theChoosenSticker);

    void describe(engine::Describer& d) override;
};
