/*
 * Keeps the chosen index and shows its text in the caption each frame. Opening fills the list with
 * one copy of the item per option; choosing one closes the list, which destroys the copies, and
 * then sets the value.
 */
#include "engine/ui/DropDown.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"

namespace engine {

ENGINE_COMPONENT(DropDown);

void DropDown::SetValue(int value, bool notify) {
    // With no options both bounds are -1, so nothing is chosen.
    value = Clamp(value, -1, static_cast<int>(options.size()) - 1);
    // The new value is stored before the listeners run, so Value() already agrees with what they
    // are told.
    if (std::exchange(value_, value) != value && notify)
        onValueChanged.Invoke(value);
}

void DropDown::OnLateUpdate() {
    if (caption)
        caption->text = value_ >= 0 && value_ < std::ssize(options) ? options[value_] : "";
}

void DropDown::OnClick(const PointerEvent&) {
    // Closing works even when the control has been switched off meanwhile.
    if (list->IsActive())
        Close();
    else if (interactable)
        Open();
}

void DropDown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        const ObjectHandle copy = items_.emplace_back(Instantiate(item, item->Parent()));
        copy->name = options[index];
        copy->SetActive(true);
        copy->GetComponentInChildren<Text>()->text = options[index];
        copy->GetComponent<Button>()->onClick.Add([this, index] {
            Close();
            SetValue(index);
        });
    }
    list->SetActive(true);
}

void DropDown::Close() {
    list->SetActive(false);
    for (const ObjectHandle& copy : std::exchange(items_, {}))
        Destroy(copy);
}

} // namespace engine
