/*
 * Turns a pointer drag into a direction, a unit direction, a ratio to the radius and a movement
 * per event, while the knob follows within that radius. Init must run first, since it finds the
 * knob and the rectangle that the other methods use.
 */
#include "game/screens/randombox/VirtualJoyStickOverlay.h"

#include "engine/scene/Templates.h"
#include "game/data/GameConfigData.h"
#include "game/utility/BuildInfo.h"

namespace velmora {
namespace {

constexpr float kOverlayStickRadius = 200;
constexpr float kShortestDrag = 0.00001f;

} // namespace

ENGINE_COMPONENT(VirtualJoyStickOverlay);

void VirtualJoyStickOverlay::Init() {
    knob = Owner().Child(0);
    rect_ = Owner().GetComponent<Rectangle>();
    UpdateKnobBase();
}

void VirtualJoyStickOverlay::UpdateKnobBase() {
    diffClamp_ = GameConfigData::Instance().vStickRadiusMod * kOverlayStickRadius;
    rect_->SetSize({diffClamp_, diffClamp_});
}

void VirtualJoyStickOverlay::OnUpdate() {
    // The radius can be tuned while the game runs.
    if (kIsDevelopmentBuild && rect_)
        UpdateKnobBase();
}

void VirtualJoyStickOverlay::OnPointerDown(const PointerEvent& event) {
    isDown = true;
    // Drags are measured from where the knob stands now, not from the point that was pressed.
    defaultPos_ = knob->Position();
    lastPos_ = startPos = event.position;
    mouseDelta = {};
}

void VirtualJoyStickOverlay::OnDrag(const PointerEvent& event) {
    if (!isDown)
        return;
    Direction = event.position - defaultPos_;
    const float length = glm::length(Direction);
    // A drag of almost no length gives a zero vector instead of a division by zero.
    DirectionNormalized = length > kShortestDrag ? Direction / length : Vec2();
    diffNormalRatio = length / diffClamp_;
    // With a radius of 200, a drag of 250 leaves the knob at 200 while diffNormalRatio reads 1.25.
    knob->SetPosition({defaultPos_ + DirectionNormalized * std::min(length, diffClamp_), 0});
    mouseDelta = event.position - std::exchange(lastPos_, event.position);
}

void VirtualJoyStickOverlay::OnPointerUp(const PointerEvent&) {
    isDown = false;
    // The callback runs before the direction is cleared, so it can still read the final drag.
    if (const Action action = onPointerUp)
        action();
    knob->SetPosition({defaultPos_, 0});
    Direction = DirectionNormalized = {};
}

} // namespace velmora
