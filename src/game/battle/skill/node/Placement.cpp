/*
 * Works out where a node's object goes and which way it faces. Retarget changes the node's target
 * in place, so it has to run before Position and TowardTarget, which read that target. An object
 * that came with the trigger takes precedence over the target, unless the data ignores it. Missing
 * units, markers and directions mostly lead to a fallback or leave the object as it was.
 */
#include "game/battle/skill/node/Placement.h"

#include "game/battle/Battle.h"
#include "game/battle/BattleObject.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

/// The seed is the battle's play time in microseconds, which wraps in a battle that never ends.
Quat RandomYaw(const Battle& battle) {
    // Equal play times give equal seeds, so objects turned at the same moment face the same way.
    // The step through int64_t matters because microseconds outgrow a 32-bit int after about 2,147
    // seconds, and converting such a double straight to int is undefined.
    VLRandom::SetSeed(static_cast<int>(static_cast<int64_t>(battle.unscaledPlayTime * 1'000'000.0)));
    return AngleAxis(VLRandom::Range(0.f, 360.f), kUp);
}

bool IsPlacedOnObject(const BattleSkillNode& node, const PlacedNodeData& data) {
    return !data.ignoreBattleObjectPos && Placement::SenderObject(node);
}

} // namespace

ObjectHandle Placement::Body(Handle<Unit> unit) {
    return unit ? unit->Body() : nullptr;
}

ObjectHandle Placement::Marker(Handle<Unit> unit, UnitMarkerType marker) {
    // The body is tested first, so that sceneInfo is read only for a unit that still has its
    // model.
    const ObjectHandle body = Body(unit);
    const ObjectHandle found = body ? unit->sceneInfo->Marker(marker) : nullptr;
    return found ? found : body;
}

ObjectHandle Placement::SenderObject(const BattleSkillNode& node) {
    return node.sendBattleObject ? node.sendBattleObject->sceneInfo->obj : nullptr;
}

Vec3 Placement::GroundDirection(Vec3 from, Vec3 to) {
    return Normalized(Vec3(to.x - from.x, 0, to.z - from.z));
}

Vec3 Placement::TowardTarget(const BattleSkillNode& node, float amount) {
    if (amount == 0)
        return kZero;
    // Height is dropped, so the whole amount lies along the ground. The limit is a squared length:
    // units closer than 0.01 give no direction.
    const Vec3 way = (node.sendUnitBase->Postion() - node.unitBase->Postion()) * Vec3(1, 0, 1);
    return SqrLength(way) > 0.0001f ? Normalized(way) * amount : kZero;
}

void Placement::Retarget(BattleSkillNode& node) {
    using enum SkillNodeData::NodeTargetType;
    if (node.baseNodeData->nodeTargetType == Self || node.baseNodeData->nodeTargetType == Center)
        node.sendUnitBase = node.GetTargetUnit();
}

Vec3 Placement::Position(const BattleSkillNode& node, const PlacedNodeData& data, ObjectHandle anchor, Vec3 point,
                         Vec3 scatter) {
    if (IsPlacedOnObject(node, data))
        return SenderObject(node)->LocalToWorld(point);
    if (!data.useOriginTrans)
        return Body(node.sendUnitBase)->LocalToWorld(point);
    // Only here does scatter count, and createPos plays no part; without useOffset the object sits
    // exactly on the anchor.
    return data.useOffset ? anchor->LocalToWorld(data.createOffset) + scatter : anchor->Position();
}

void Placement::Turn(SceneObject& object, const BattleSkillNode& node, SkillNodeData::RotType type, Vec3 direction,
                     Quat extra) {
    using enum SkillNodeData::RotType;
    switch (type) {
    case UnitLookDirection:
        if (const ObjectHandle caster = Body(node.unitBase))
            object.SetRotation(LookRotation(caster->Forward()) * extra);
        break;
    case Billboard: Log::Error("구현필요"); break;
    case EulerXYZ: object.SetRotation(extra); break;
    case LocalEulerXYZ: object.SetLocalRotation(extra); break;
    case BattleObjectRot: object.SetRotation(SenderObject(node)->Rotation()); break;
    case Random: object.SetRotation(RandomYaw(node.GetBattle())); break;
    default:
        // A zero direction has no facing to derive, so the object keeps the rotation it had.
        if (Normalized(direction) != kZero)
            object.SetRotation(LookRotation(direction) * extra);
    }
}

void Placement::ChooseLook(SceneObject& object, const BattleSkill& skill) {
    // An object that lacks either child keeps its look unchanged.
    const ObjectHandle plain = object.FindDeep("default");
    const ObjectHandle strong = plain ? object.FindDeep("attackUp") : nullptr;
    if (!strong)
        return;
    const bool isStrong = skill.AddedFloatAmount("damageMultiplier") > BattleConfigData::Instance().attackUpEffect;
    plain->SetActive(!isStrong);
    strong->SetActive(isStrong);
}

} // namespace velmora
