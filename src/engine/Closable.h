#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Ui.h"

namespace engine {

// Marks something on screen that a tap could close (a panel, a card, a
// dialog) and says how: through its close control. The back key closes the
// top-most open one exactly as a tap on that control would, so that whatever
// the control tidies away (a dimming backdrop, the tiles beside a panel) goes
// with it.
class Closable final : public Behaviour<Closable> {
public:
    static constexpr const char* kClassName = "Closable";

    // The control a tap closes it with. While that control is hidden (the first
    // seconds of an ad) the thing cannot be closed, and it still covers what is
    // below it. Without a control, closing hides the object.
    Ref<Button> closeControl;

    bool canClose() const;
    // Closes it as a tap on its control would; false when it cannot close now.
    bool close();

    void describe(Describer& d) override;
};

// The open closable drawn on top (higher canvas order, then later in hierarchy
// order), or nullptr when none is open. Objects with `alsoTag` count as
// closables without a control.
GameObject* topClosable(World& world, std::string_view alsoTag = {});
// Closes `object` through its Closable, or hides it when it has none.
bool closeObject(GameObject& object);

}  // namespace engine
