/*
 * Summons units one by one at the children of a template object. Init creates and places the
 * template, Update counts down and picks the next child, and SpawnUnit reserves the unit with the
 * unit manager, passing a callback for the skill's script. If there is no template, the turns
 * still pass and the node ends as usual, but nobody is summoned.
 */
#include "game/battle/skill/node/BattleSkillNode_SummonUnit.h"

#include "engine/navigation/Navigation.h"
#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/skill/script/SkillScript.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/Defines.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

constexpr float kSummonGroundReach = 10;

} // namespace

void BattleSkillNode_SummonUnit::Init() {
    const bool isLocal = nodeData.summonPositionType == SummonPositionType::Local;
    const ObjectHandle origin = Placement::Body(sendUnitBase);
    if (nodeData.battlePositionPrefabPath.empty() || (isLocal && !origin))
        return;
    positionObject_ = ResourceManager::Instance->CreateObjectByPath(GetBattleType(), nodeData.battlePositionPrefabPath);
    if (!positionObject_)
        return;
    // Local places the template in the origin's own frame, so it turns with the unit. World leaves
    // it at zero, which makes the children's own positions world positions; createPos and
    // createOffset then play no part.
    positionObject_->SetPosition(isLocal ? origin->LocalToWorld(nodeData.createPos + nodeData.createOffset) : kZero);
    positionObject_->SetRotation(isLocal ? origin->Rotation() : kNoRotation);
}

bool BattleSkillNode_SummonUnit::Update(float deltaTime) {
    // Tested before the timer, so the node ends on the update after the last spawn and does not
    // wait out another interval.
    if (spawnedCount_ >= nodeData.spawnCount)
        return false;
    spawnTimer_ -= deltaTime;
    if (spawnTimer_ > 0)
        return true;
    // Goes round the points: five spawns on three children use 0, 1, 2, 0, 1.
    if (positionObject_ && positionObject_->ChildCount() > 0)
        SpawnUnit(*positionObject_->Child(spawnedCount_ % positionObject_->ChildCount()));
    ++spawnedCount_;
    // Set afresh rather than added to, so one update spawns one unit at most, even with an
    // interval of 0.
    spawnTimer_ = nodeData.spawnInterval;
    return true;
}

void BattleSkillNode_SummonUnit::SpawnUnit(const SceneObject& point) {
    const auto record = std::make_shared<Packet_Unit>(nodeData.heroStrId, 1, StarType::s0);
    const AreaMask ground = Require(record->Data()).isFlying ? Defines::FlyUnitMask : Defines::DefaultAreaMask;
    // Snaps to ground this kind of unit can use, or keeps the raw point when none is within reach.
    const Vec3 position = Navigation::Sample(point.Position(), kSummonGroundReach, ground).value_or(point.Position());

    BattleUnitInfo info;
    info.Init(record, -1, position, EulerAngles(point.LocalRotation()).y, 0, 0, 0, 0);
    // The callback holds a shared pointer because the unit may be created after the node has
    // ended.
    const auto tellScript =
        [node = std::static_pointer_cast<BattleSkillNode_SummonUnit>(shared_from_this())](Unit& summoned) {
            if (node->nodeData.isRaiseTrigger && node->skill && node->skill->skillScript)
                node->skill->skillScript->ExecutedBySummonUnit(summoned, *node);
        };
    GetBattle().unitManager->ReserveToCreateUnit(info, unitBase->teamType, unitBase, nodeData.dieWithParent, nullptr,
                                                 tellScript);
}

void BattleSkillNode_SummonUnit::Destroy() {
    destroyed = true;
    engine::Destroy(positionObject_);
}

} // namespace velmora
