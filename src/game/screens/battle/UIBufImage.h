#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

/// The icon of a buff or a card above a unit, with the number of times that the unit has it. It takes its object
/// with it when it ends.
class UIBufImage : public UIPanel<> {
public:
    UI_CONTROLS(code_text_stack);

    UIBufImage(ObjectHandle object, std::shared_ptr<Sprite> sprite) : UIPanel(object, {}) {
        SetImage(std::move(sprite));
        SetStack(0);
    }
    ~UIBufImage() override { Destroy(obj); }

    void SetImage(std::shared_ptr<Sprite> sprite) const { obj->GetComponent<Image>()->sprite = std::move(sprite); }

    void SetStack(int count) const {
        code_text_stack->Owner().SetActive(count > 0);
        code_text_stack->text = std::to_string(count);
    }
};

} // namespace velmora
