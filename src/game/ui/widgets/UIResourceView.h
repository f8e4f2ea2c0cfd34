#pragma once

#include "game/data/Enums.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// One counter of the top bar: a currency, energy with its refill timer, or an inventory item.
class UIResourceView : public UIPanel<> {
public:
    UI_CONTROLS(code_img_resource, code_img_plus, code_img_more, code_text_gold, code_text_stamina_time);

    UIResourceView(ObjectHandle counter, Handle<ui_base> topBar);

    void SetResource(ResourceType type);
    void SetItem(std::string itemStrId);
    void Refresh();
    /// Energy comes back by the clock, so its counter is written in every frame.
    void Update() const;

    ResourceType GetResourceType() const { return resourceType_; }
    const std::string& GetItemStrId() const { return itemStrId_; }

private:
    ResourceType resourceType_ = ResourceType::none;
    std::string itemStrId_;
};

} // namespace velmora
