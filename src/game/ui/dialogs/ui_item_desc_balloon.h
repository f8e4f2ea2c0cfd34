#pragma once

#include "game/data/Enums.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// A speech balloon that names and describes a reward. It takes whichever side of the reward's icon has room.
class ui_item_desc_balloon : public ui_base {
public:
    ENGINE_NESTED_ENUM(BalloonDirection, None = -1, UpLeft, UpCenter, UpRight, MidLeft, MidCenter, MidRight, DownLeft,
                       DownCenter, DownRight);

    UI_CONTROLS(code_obj_target, code_obj_box_upward, code_text_item_name_upward, code_text_explain_item_upward,
                code_obj_box_downward, code_text_item_name_downward, code_text_explain_item_downward,
                code_obj_upper_left, code_obj_upper_center, code_obj_upper_right, code_obj_mid_right, code_obj_mid_left,
                code_obj_lower_left, code_obj_lower_center, code_obj_lower_right, code_obj_arrow_up,
                code_obj_arrow_down, code_obj_arrow_left, code_obj_arrow_right);

    BalloonDirection direction = BalloonDirection::None;

    /// The balloon points at the object's first child.
    void SetTarget(ObjectHandle object) { target_ = object->Child(0); }
    /// The id of an item, or the name of a resource.
    void SetItemStrId(std::string itemStrId) { itemStrId_ = std::move(itemStrId); }
    void SetResourceType(ResourceType type) { resourceType_ = type; }
    void Refresh();

    bool IsResource() const;
    static void StayInScreen(ObjectHandle box);

private:
    struct Texts {
        std::string name;
        std::string description;
    };

    Texts Describe() const;
    BalloonDirection ChooseDirection(Vec2 viewportPoint) const;
    void Place();

    std::string itemStrId_;
    ResourceType resourceType_ = ResourceType::none;
    ObjectHandle target_;
};

} // namespace velmora
