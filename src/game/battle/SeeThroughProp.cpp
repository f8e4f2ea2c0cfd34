#include "game/battle/SeeThroughProp.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/services/CameraManager.h"

namespace velmora {
namespace {

/// Seconds from solid to see-through, and back.
constexpr float kFadeTime = 0.25f;
/// Of the radius of a prop's bounds on the screen: the rest is mostly air.
constexpr float kSolidShare = 0.8f;

Handle<Camera> GameCamera() {
    return CameraManager::Instance ? CameraManager::Instance->gameCamera : Camera::Main();
}

/// From a point to the nearest point between two others.
float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
    return Distance(point, from + along * share);
}

} // namespace

ENGINE_COMPONENT(SeeThroughProp);

void SeeThroughProp::OnFirstFrame() {
    for (const Handle<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>(true))
        if (const std::shared_ptr<Material>& material = renderer->SharedMaterial())
            parts_.push_back({renderer, material->blend});
}

void SeeThroughProp::OnLateUpdate() {
    const float target = HidesAHero() ? leastShown : 1;
    const float step = Time::UnscaledDelta() * (1 - leastShown) / kFadeTime;
    const float shown = shown_ < target ? std::min(shown_ + step, target) : std::max(shown_ - step, target);
    if (shown != shown_)
        Show(shown);
}

const std::vector<SeeThroughProp::SeenHero>& SeeThroughProp::Heroes(const Camera& camera) {
    static int64_t seenIn = -1;
    static const Camera* seenBy = nullptr;
    static std::vector<SeenHero> heroes;
    if (seenIn == Time::FrameCount() && seenBy == &camera)
        return heroes;
    seenIn = Time::FrameCount();
    seenBy = &camera;
    heroes.clear();
    for (const BattleManager::BattlePtr& battle : BattleManager::Instance->battleList)
        for (const Unit* hero : battle->unitManager->allyUnitArray) {
            if (!hero->IsAlive() || !hero->Body() || !hero->sceneInfo)
                continue;
            const ObjectHandle top = hero->sceneInfo->Marker(UnitMarkerType::UITop);
            const Vec3 feet = camera.WorldToScreenPoint(hero->Postion()),
                       head = camera.WorldToScreenPoint(top ? top->Position() : hero->Postion());
            heroes.push_back({Vec2(feet), Vec2(head), (feet.z + head.z) / 2});
        }
    return heroes;
}

bool SeeThroughProp::HidesAHero() const {
    const Handle<Camera> camera = GameCamera();
    if (!camera || !BattleManager::Instance)
        return false;
    const std::vector<SeenHero>& heroes = Heroes(*camera);
    if (heroes.empty())
        return false;
    const Vec3 across = camera->Owner().Rotation() * kRight;
    for (const Part& part : parts_) {
        const BoundingSphere bounds = part.renderer->Bounds();
        if (!part.renderer->IsRunning() || bounds.radius <= 0)
            continue;
        const Vec3 centre = camera->WorldToScreenPoint(bounds.centre);
        if (centre.z <= 0)
            continue;
        const float reach =
            Distance(Vec2(camera->WorldToScreenPoint(bounds.centre + across * bounds.radius)), Vec2(centre)) *
            kSolidShare;
        for (const SeenHero& hero : heroes)
            if (hero.depth > centre.z && DistanceToLine(Vec2(centre), hero.feet, hero.top) < reach)
                return true;
    }
    return false;
}

void SeeThroughProp::Show(float shown) {
    shown_ = shown;
    // Only a solid prop has its outline, so it goes back to its own blend as soon as it is whole.
    for (const Part& part : parts_) {
        part.renderer->GetMaterial()->blend = shown < 1 ? Blend::Alpha : part.blend;
        part.renderer->tint.a = shown;
    }
}

} // namespace velmora
