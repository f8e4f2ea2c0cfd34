#include "game/battle/SeeThroughProp.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Area.h"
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
/// Of a hero's height from its feet to the top of its overlay.
constexpr float kHalfWidthOfAHero = 0.2f;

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

/// Whether the line between two points runs through an area, at its ends or between them.
bool CrossesArea(Vec2 from, Vec2 to, const Area& area) {
    constexpr int kSamples = 8;
    for (int i = 0; i <= kSamples; ++i)
        if (area.Contains(glm::mix(from, to, static_cast<float>(i) / kSamples)))
            return true;
    return false;
}

} // namespace

ENGINE_COMPONENT(SeeThroughProp);

void SeeThroughProp::OnFirstFrame() {
    for (const Handle<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>(true))
        if (const std::shared_ptr<Material>& material = renderer->SharedMaterial())
            parts_.push_back({renderer, material->blend, renderer->mesh ? renderer->mesh->Extents().at(0) : Extent{}});
}

void SeeThroughProp::OnLateUpdate() {
    const Handle<Camera> camera = GameCamera();
    const float target = camera && BattleManager::Instance && HidesAHero(*camera) ? leastShown : 1;
    const float step = Time::UnscaledDelta() * (1 - leastShown) / kFadeTime;
    const float shown = shown_ < target ? std::min(shown_ + step, target) : std::max(shown_ - step, target);
    if (shown != shown_)
        Show(shown);
}

void SeeThroughProp::SeeHeroes(const Camera& camera) {
    // Every prop looks for itself: a few heroes seen from a few score props is less work than knowing when others
    // have looked, in which frame and through which camera.
    heroes_.clear();
    for (const BattleManager::BattlePtr& battle : BattleManager::Instance->battleList)
        if (battle->unitManager)
            for (const Unit* hero : battle->unitManager->allyUnitArray) {
                if (!hero->IsAlive() || !hero->Body() || !hero->sceneInfo)
                    continue;
                const ObjectHandle top = hero->sceneInfo->Marker(UnitMarkerType::UITop);
                const Vec3 feet = camera.WorldToScreenPoint(hero->Postion()),
                           head = camera.WorldToScreenPoint(top ? top->Position() : hero->Postion());
                heroes_.push_back({Vec2(feet), Vec2(head), (feet.z + head.z) / 2, feet.z});
            }
}

bool SeeThroughProp::HidesAHero(const Camera& camera) {
    SeeHeroes(camera);
    if (heroes_.empty())
        return false;
    const Vec3 across = camera.Owner().Rotation() * kRight;
    for (const Part& part : parts_) {
        const BoundingSphere bounds = part.renderer->Bounds();
        if (!part.renderer->IsRunning() || bounds.radius <= 0)
            continue;
        const Vec3 centre = camera.WorldToScreenPoint(bounds.centre);
        if (centre.z <= 0)
            continue;
        const float reach =
            Distance(Vec2(camera.WorldToScreenPoint(bounds.centre + across * bounds.radius)), Vec2(centre));
        for (const SeenHero& hero : heroes_)
            if (Hides(part, hero, centre, reach, camera))
                return true;
    }
    return false;
}

bool SeeThroughProp::Hides(const Part& part, const SeenHero& hero, Vec3 centre, float reach, const Camera& camera) {
    const float away = DistanceToLine(Vec2(centre), hero.feet, hero.top);
    if (hero.depth > centre.z && away < reach * kSolidShare)
        return true;
    // A long, low piece of wall reaches further along the ground than round bounds tell, and the hero right behind it
    // stands nearer than it by the middle of its body, though not by its feet: the box of its mesh, as the screen
    // shows it, is looked at for a hero whose feet are behind it, grown by half the hero's width: the joint of two
    // pieces would otherwise pass by its middle, and the toes stand lower on the screen than its feet's middle.
    const float halfWidth = Distance(hero.feet, hero.top) * kHalfWidthOfAHero;
    if (hero.feetDepth <= centre.z || away >= reach + halfWidth || part.box.Empty())
        return false;
    Area seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 pixel(camera.WorldToScreenPoint(part.renderer->Owner().LocalToWorld(part.box.Corner(corner))));
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    return CrossesArea(hero.feet, hero.top, seen.Grown(Vec2(halfWidth)));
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
