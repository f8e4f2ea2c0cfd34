#include "game/screens/randombox/DoughBody.h"

#include "engine/scene/Templates.h"

namespace velmora {
namespace {

constexpr float kDoughStiffness = 320;
constexpr float kDoughDamping = 11;
/// A longer step would make the spring fly apart.
constexpr float kDoughLongestStep = 1 / 30.f;
constexpr float kDoughFlattest = 0.3f;
constexpr float kDoughWinceDistance = 0.15f;

} // namespace

ENGINE_COMPONENT(DoughBody);

void DoughBody::OnCreate() {
    top_ = rest_ = bone->LocalPosition();
}

void DoughBody::OnLateUpdate() {
    const float step = std::min(Time::Delta(), kDoughLongestStep);
    velocity_ += ((Vec2(bone->LocalPosition()) - top_) * kDoughStiffness - velocity_ * kDoughDamping) * step;
    top_ += velocity_ * step;
    Deform();

    const bool winces = glm::distance(top_, rest_) > kDoughWinceDistance;
    squeezedFace->SetActive(winces);
    calmFace->SetActive(!winces);
}

void DoughBody::Deform() {
    const float height = std::max(top_.y / rest_.y, kDoughFlattest);
    const float width = 1 / std::sqrt(height);
    const float lean = (top_.x - rest_.x) / rest_.y;

    // A pose cannot lean. The matrix [width lean; 0 height] is split into a turn, a scale and a second turn.
    const Vec2 turning = Vec2(width + height, -lean) / 2.f;
    const Vec2 mirroring = Vec2(width - height, lean) / 2.f;
    const float sum = std::atan2(turning.y, turning.x);
    const float difference = std::atan2(mirroring.y, mirroring.x);
    const float mean = glm::length(turning);
    const float spread = glm::length(mirroring);
    Owner().SetLocalRotation(glm::angleAxis((sum + difference) / 2, kForward));
    Owner().SetLocalScale({mean + spread, mean - spread, width});
    Owner().Child(0)->SetLocalRotation(glm::angleAxis((sum - difference) / 2, kForward));
}

} // namespace velmora
