#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

// The extras menu: a panel that slides open and shut under its animation's
// bool "OpenWindow", with a dark backdrop behind it while it is open.
class additionalFeaturesManager final : public engine::Behaviour<additionalFeaturesManager> {
public:
    static constexpr const char* kClassName = "additionalFeaturesManager";
    static constexpr const char* kOpenWindow = "OpenWindow";
    // The backdrop follows a menu that has started to open by this much.
    static constexpr float kBackdropDelay = 0.3f;

    engine::Ref<engine::GameObject> theExtrasButton;
    engine::Ref<engine::Text> theExtrasButtonText;
    // Shown while the menu is open or on its way in or out, so that a menu
    // slid out of sight never catches a tap.
    engine::Ref<engine::GameObject> AdditionalFeaturesMenu;
    engine::Ref<engine::Animator> OpenUp;
    engine::Ref<engine::GameObject> theBlackBackGround;

    void onFirstFrame() override;
    void onFrame() override;

    void ExtrasButton();
    void closeExtrasButton();
    void ExtrasRightButton();
    void openTheWindow();
    void SwitchBackgroundOff();

    void describe(engine::Describer& d) override;

private:
    bool open() const;
    void setOpen(bool open);
    void showBackdrop(bool shown);
};
