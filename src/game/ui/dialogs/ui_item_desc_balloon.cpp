/*
 * Describes one reward in a balloon placed beside its icon. The id, the type and the target must
 * be set before Refresh, which looks up the texts, writes them into both the upward and the
 * downward box, and then calls Place. Place derives a direction from the target's position on the
 * screen and leaves one box and one arrow visible.
 */
#include "game/ui/dialogs/ui_item_desc_balloon.h"

#include "engine/core/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rectangle.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"

namespace velmora {

ENGINE_COMPONENT(ui_item_desc_balloon);

// Holds for every type outside the list. That includes profileFrame, so Describe has to deal with
// frames before it asks this.
bool ui_item_desc_balloon::IsResource() const {
    using enum ResourceType;
    if (resourceType_ == none)
        Log::Error("IsResource: type not set!");
    return std::ranges::count(std::array{none, soulStone, equipment, invenItem, unit}, resourceType_) == 0;
}

void ui_item_desc_balloon::Refresh() {
    // Without an id the balloon keeps its former texts and place.
    if (itemStrId_.empty()) {
        Log::Error("no itemStrId!");
        return;
    }
    const Texts texts = Describe();
    code_text_item_name_upward->text = code_text_item_name_downward->text = texts.name;
    code_text_explain_item_upward->text = code_text_explain_item_downward->text = texts.description;
    // ChooseDirection measures this box, so it must first take on the height of the new text.
    code_obj_box_upward->GetComponent<Rectangle>()->RebuildLayout();
    Place();
}

ui_item_desc_balloon::Texts ui_item_desc_balloon::Describe() const {
    const std::string& id = itemStrId_;
    if (resourceType_ == ResourceType::profileFrame) {
        // Keeps what follows the first dot: "a.blue" gives "blue". Without a dot, npos + 1 wraps
        // to 0 and the whole id is kept.
        const std::string frame = id.substr(id.find('.') + 1);
        return {Locale::Get("ui.profile.name." + frame), Locale::Get("ui.profile.desc." + frame)};
    }
    if (IsResource())
        return {Locale::Get("ui.resourceName." + id), Locale::Get("resource." + id + ".desc")};

    const std::string name = Locale::Get(EnumName(resourceType_) + "." + id);
    // Resources and frames have returned by now, so of the remaining types only none reaches the
    // default, which gives a name without a description.
    switch (resourceType_) {
    case ResourceType::soulStone: return {name, Locale::Get("ui.soulStone." + id + ".desc")};
    case ResourceType::equipment: return {name, Locale::Get("ui." + id + ".desc")};
    case ResourceType::invenItem: return {name, Locale::Get("invenItem." + id + ".desc")};
    case ResourceType::unit: return {name, Locale::Get("unit.desc.long." + id)};
    default: Log::Error("not supported type: {}", EnumName(resourceType_)); return {name, ""};
    }
}

// Takes a point from 0 to 1 on each axis, with y growing upward. The top is tested first, so it
// decides in the upper corners. If both margins were 0.2, (0.9, 0.95) would give DownLeft, (0.9,
// 0.5) MidLeft and (0.9, 0.1) UpLeft, provided that the upward box fits.
ui_item_desc_balloon::BalloonDirection ui_item_desc_balloon::ChooseDirection(Vec2 viewportPoint) const {
    using enum BalloonDirection;
    const GameConfigData& config = GameConfigData::Instance();
    const bool atRight = viewportPoint.x > 1 - config.itemDescBalloonHMargin;
    const bool atLeft = viewportPoint.x < config.itemDescBalloonHMargin;
    const bool atBottom = viewportPoint.y < config.itemDescBalloonVMargin;
    // The top edge as a share of the screen's height: a long text can turn the balloon downward
    // even when its target is not near the top.
    const float upwardTop =
        code_obj_box_upward->GetComponent<Rectangle>()->ScreenArea().max.y / static_cast<float>(Screen::Height());

    if (viewportPoint.y > 1 - config.itemDescBalloonVMargin || upwardTop >= 1 - config.itemDescBalloonVMarginBySize)
        return atRight ? DownLeft : atLeft ? DownRight : DownCenter;
    if (atRight)
        return atBottom ? UpLeft : MidLeft;
    if (atLeft)
        return atBottom ? UpRight : MidRight;
    return UpCenter;
}

void ui_item_desc_balloon::Place() {
    // The balloon's layer is an overlay, where a pixel is a world unit.
    const Vec2 pixel = target_->GetComponentInParent<Canvas>()->WorldToScreen(target_->Position());
    code_obj_target->SetPosition(Vec3(pixel, 0));
    direction = ChooseDirection(pixel / Vec2(Screen::size));

    struct Placement {
        ObjectHandle box, arrow, anchor;
    };
    using enum BalloonDirection;
    // MidCenter and None have no entry. ChooseDirection returns neither, and at() would throw for
    // them.
    const std::map<BalloonDirection, Placement> placements = {
        {UpLeft, {code_obj_box_upward, code_obj_arrow_up, code_obj_upper_left}},
        {UpCenter, {code_obj_box_upward, code_obj_arrow_up, code_obj_upper_center}},
        {UpRight, {code_obj_box_upward, code_obj_arrow_up, code_obj_upper_right}},
        {MidLeft, {code_obj_box_downward, code_obj_arrow_left, code_obj_mid_left}},
        {MidRight, {code_obj_box_downward, code_obj_arrow_right, code_obj_mid_right}},
        {DownLeft, {code_obj_box_downward, code_obj_arrow_down, code_obj_lower_left}},
        {DownCenter, {code_obj_box_downward, code_obj_arrow_down, code_obj_lower_center}},
        {DownRight, {code_obj_box_downward, code_obj_arrow_down, code_obj_lower_right}},
    };
    const Placement& chosen = placements.at(direction);
    // Compares objects and not directions, because several entries share a box or an arrow.
    // Otherwise a later entry would switch off the box that the chosen one had just switched on.
    for (const auto& [side, placement] : placements) {
        placement.box->SetActive(placement.box == chosen.box);
        placement.arrow->SetActive(placement.arrow == chosen.arrow);
    }
    chosen.box->SetPosition(chosen.anchor->Position());
}

// Shifts the box by whole screen units until it fits. On a screen 1000 wide, a box 300 wide at x =
// 800 gets min(800, 700) = 700 and moves left by 100. The limit at 0 comes last, so a box larger
// than the screen is aligned with its lower left corner and runs over on the far side.
void ui_item_desc_balloon::StayInScreen(ObjectHandle box) {
    const Area area = box->GetComponent<Rectangle>()->ScreenArea();
    const Vec2 corner = glm::max(glm::min(area.min, Vec2(Screen::size) - area.Size()), 0.f);
    box->SetPosition(Vec3(Vec2(box->Position()) + corner - area.min, 0));
}

} // namespace velmora
