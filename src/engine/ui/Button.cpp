/*
 * Passes a click on to the onClick listeners, and drops it without a word while the button is not
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ClickBlocker.h"

namespace engine {

ENGINE_COMPONENT(Button);
ENGINE_COMPONENT(ClickBlocker);

void Button::OnClick(const PointerEvent&) {
    if (interactable)
        onClick.Invoke();
}

} // namespace engine
