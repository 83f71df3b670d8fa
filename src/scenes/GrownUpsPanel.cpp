#include "scenes/GrownUpsPanel.h"

#include "game/corner/GentleMode.h"
#include "game/corner/ParentSettings.h"
#include "game/shell/LevelManager.h"
#include "scenes/Common.h"
#include "scenes/ParentSettingsPanel.h"
#include "scenes/StarParts.h"

namespace scenes {

marketingManager& addGrownUpsCorner(engine::World& w, engine::GameObject& canvas,
                                    engine::GameObject& lockParent, engine::Vec2 lockAt,
                                    LevelManager& levels) {
    GentleMode& gentle = *levels.gameObject().getComponent<GentleMode>();
    gentle.checkLook = grownUpCheckLook();
    button(w, lockParent, "GrownUpsButton", art::ui("lock"), lockAt, kIconButton)
        .bind(gentle, &GentleMode::openGrownUps);
    marketingManager& market = addParentSettings(w, canvas, levels);
    gentle.grownUpsPanel = levels.gameObject().getComponent<ParentSettings>()->settingsPanel;
    return market;
}

}  // namespace scenes
