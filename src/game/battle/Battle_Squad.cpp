/*
 * Seats the squad, takes in new allies and tells the camera what to frame. Seats come first:
 * RenewAllyUnitPosition gives each seated hero an index, and from it a placeholder unit that
 * stands at the matching virtual cat of the move agent. The placeholder of seat 0 becomes the
 * leader, and FrameTheBoss measures its distances from that leader. Boss framing collects its
 * findings in the shared cameraFraming, which ExpectBoss also writes to, and hands it to the
 * camera manager.
 */
#include "game/battle/Battle.h"

#include "engine/animation/Animator.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"
#include "game/services/CameraFraming.h"
#include "game/services/CameraManager.h"
#include "game/services/ResourceManager.h"
#include "game/utility/BuildInfo.h"

namespace velmora {
namespace {

/// A boss's body, arms and props spread well beyond the ring that it stands on.
constexpr float kBossLookScale = 2;
/// How near the squad the spot where a boss will appear is framed.
constexpr float kBossNear = 16;
/// How near the squad's leader a waiting boss is framed before it joins the fight: a little beyond where a boss sees
/// the heroes, so that the view is already on it as the boss panel pops in.
constexpr float kBossJoinNear = 24;

constexpr std::string_view kJoinEffect = "Effect/operationMap/characterSpawn_FX";
constexpr float kJoinEffectTime = 5;
constexpr float kReseatBlendTime = 0.5f;

} // namespace

Battle::Seats Battle::GetRecommendedPosition(const UnitRecords& selectedUnits) {
    UnitRecords seated = selectedUnits;
    // Units of class none get no seat. They are removed before the count is taken, so 4 units with
    // one of them use the odd order for 3.
    std::erase_if(seated, [](const auto& record) {
        return DM::Instance->unitData.GetData(record->strId)->classType == ClassType::none;
    });
    Seats seats;
    SetUnitByOrder(seats, seated,
                   seated.size() % 2 == 0 ? RangedAndHealerRecommendSeatOrderEven
                                          : RangedAndHealerRecommendSeatOrderOdd);
    return seats;
}

void Battle::SetUnitByOrder(Seats& ans, const UnitRecords& unitList, const SeatOrder& order) {
    auto next = unitList.begin();
    for (const int seat : order) {
        // A negative entry ends the order early. Units left over at that point, or after the last
        // entry, get no seat.
        if (seat < 0 || next == unitList.end())
            return;
        // A taken seat is passed over without using up a unit: with the order 2, 0, 1 and seat 2
        // taken, the first unit goes to seat 0.
        if (ans.at(seat))
            continue;
        ans[seat] = *next++;
        if (kIsDevelopmentBuild)
            Log::Warning("set {} seat at {}", ans[seat]->strId, seat);
    }
}

void Battle::RenewAllyUnitPosition() {
    CameraManager::Instance->SetDefaultBlend(BlendStyle::EaseInOut, kReseatBlendTime);

    const std::vector<UnitPtr>& allies = unitManager->allyUnitList;
    UnitRecords records;
    for (const UnitPtr& ally : allies)
        records.push_back(ally->packetData);
    const Seats seats = GetRecommendedPosition(records);

    // Two allies may share a record, so each is struck off once it has its seat.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!seats[seat])
            continue;
        const auto record = std::ranges::find(records, seats[seat]);
        // records was filled in the order of allies, and reset empties an entry without removing
        // it, so a position in one list stays valid in the other.
        allies[record - records.begin()]->battleUnitInfo.positionIndex = seat;
        record->reset();
    }

    // Cleared first, so there is no leader when nobody holds seat 0. The move agent is told in
    // that case too, with null.
    leader.reset();
    for (const UnitPtr& ally : allies) {
        // The placeholder reads positionIndex, so all seats must be written before this loop.
        ally->SetControlTeamPosition(MakeSeatPlaceholder(*ally));
        if (!leader && ally->battleUnitInfo.positionIndex == 0)
            leader = ally->controlBattleTeamPosUnit;
    }
    moveAgent->OnLeaderChange(leader.get());
}

UnitPtr Battle::MakeSeatPlaceholder(const Unit& hero) {
    const int seat = hero.battleUnitInfo.positionIndex;
    // A hero with no valid seat gets no placeholder, and callers have to allow for null.
    if (seat < 0 || seat >= std::ssize(moveAgent->virtualCatList))
        return nullptr;
    // The placeholder shares the hero's record but is an npc with no instance id, and its scene
    // object is the virtual cat of that seat.
    return std::make_shared<Unit>(hero.battleUnitInfo, *this, Unit::kNoInstanceId, TeamType::npc, nullptr, false,
                                  hero.packetData, moveAgent->virtualCatList[seat], false);
}

void Battle::AddAllyUnit(std::shared_ptr<Packet_Unit> packetUnit, UnitCallback onFinish) {
    // With the squad full or the battle destroyed, the request is dropped and onFinish is not
    // called.
    if (destroyed || unitManager->allyUnitList.size() >= kSeatCount)
        return;
    BattleUnitInfo info;
    info.Init(std::move(packetUnit), -1, kZero, 0);
    unitManager->ReserveToCreateUnit(std::move(info), TeamType::player, {}, false, {}, [this, onFinish](Unit& hero) {
        OnAllyJoined(hero);
        if (onFinish)
            onFinish(hero);
    });
}

void Battle::OnAllyJoined(Unit& hero) {
    // Has to come first: it makes the placeholder whose position the new hero is moved to below.
    RenewAllyUnitPosition();
    RefreshCameraTargets();
    const ObjectHandle body = hero.sceneInfo->obj;
    // Without a placeholder the hero stays where it was created.
    if (hero.controlBattleTeamPosUnit)
        body->SetPosition(hero.controlBattleTeamPosUnit->Postion());
    interactAgent->LinkUnitWithInteractable();
    engine::Destroy(ResourceManager::Instance->CreateEffectObject(type_, kJoinEffect, body), kJoinEffectTime);
}

void Battle::RefreshCameraTargets() {
    std::vector<CameraUnit> targets;
    for (const UnitPtr& unit : unitManager->GetUnitList(UnitManager::Leader))
        targets.push_back(
            {unit->sceneInfo->obj, unit->teamType, unit->unitData->sizeRadius, unit->unitTypeData->affectCamera});
    CameraManager::Instance->OnBattleUnitListChanged(this, targets);
}

void Battle::FrameTheBoss() {
    CameraFraming& framing = *cameraFraming;
    const auto isNear = [this](Vec3 point, float near = kBossNear) {
        // Compares squares to spare a root: 16 becomes 256. Without a leader nothing is near.
        return leader && SqrLength(point - leader->Postion()) < near * near;
    };
    // A boss that waits far off, at the end of a dungeon's way, is left alone until it is about to join the fight, and
    // framed from then on while it lives.
    const std::vector<UnitPtr>& foes = unitManager->enemyUnitList;
    // A boss once framed is kept until it dies, so the view does not jump between two living
    // bosses.
    if (!framedBoss_ || !framedBoss_->IsAlive()) {
        const auto inFight = std::ranges::find_if(foes, [&](const UnitPtr& unit) {
            // A boss is in the fight once it has a target, uses a skill or stands within
            // kBossJoinNear of the leader.
            return unit->isBoss && unit->IsAlive() &&
                   (unit->targetUnitBase || unit->usingSkill || isNear(unit->Postion(), kBossJoinNear));
        });
        framedBoss_ = inFight != foes.end() ? inFight->get() : nullptr;
    }
    // The expected spot has served its purpose when a living boss is there, even one not framed
    // yet. It is also dropped when the leader is not within kBossNear of it, so it must be set
    // again if the squad returns.
    if (std::ranges::any_of(foes, [](const UnitPtr& unit) { return unit->isBoss && unit->IsAlive(); }) ||
        (framing.expected && !isNear(framing.expected->at)))
        framing.expected.reset();
    framing.framed = nullptr;
    // The framing object is kept between calls, so marks and squad are emptied and filled anew.
    framing.marks.clear();
    // Holds only while no boss is framed. For a framed boss it is overwritten below and follows
    // whether a skill is in use.
    framing.bodyFirst = framing.expected.has_value();
    if (const Unit* boss = framedBoss_.Get()) {
        // The model alone: the warnings laid beside it are seen for themselves.
        const SceneUnitInfo& scene = *boss->sceneInfo;
        framing.framed = scene.ani ? ObjectHandle(&scene.ani->Owner()) : scene.obj;
        framing.bodyFirst = static_cast<bool>(boss->usingSkill);
        if (boss->usingSkill)
            MarkWarningsOf(*boss);
    }
    framing.squad.clear();
    for (const UnitPtr& hero : unitManager->allyUnitList)
        if (hero->IsAlive() && hero->sceneInfo)
            framing.squad.push_back(hero->sceneInfo->obj);
    CameraManager::Instance->Frame(this, cameraFraming);
}

void Battle::MarkWarningsOf(const Unit& boss) {
    // Marker is not null here, as WarningsOf leaves out areas without one.
    for (const auto& area : WarningsOf(boss))
        cameraFraming->marks.push_back(area->Marker()->Position());
}

std::vector<std::shared_ptr<const BattleSkillNode_TargetArea>> Battle::WarningsOf(const Unit& boss) const {
    // Shared pointers keep the areas alive for the caller even if their nodes finish meanwhile.
    std::vector<std::shared_ptr<const BattleSkillNode_TargetArea>> warnings;
    for (const BattleSkillNodePtr& node : skillNodeManager->PlayingNodes()) {
        auto area = std::dynamic_pointer_cast<const BattleSkillNode_TargetArea>(node);
        if (!area || area->unitBase.Get() != &boss || !area->Marker())
            continue;
        const Unit* marked = area->sendUnitBase.Get();
        // An area counts if it is sent to no unit, to the boss itself or to another team. One laid
        // on a different unit of the boss's own team is left out.
        if (!marked || marked == &boss || marked->teamType != boss.teamType)
            warnings.push_back(std::move(area));
    }
    return warnings;
}

void Battle::ExpectBoss(Vec3 spot, const UnitData& boss) {
    // Replaces any earlier spot, which then lasts until FrameTheBoss drops it. A sizeRadius of 3
    // is framed as 6.
    cameraFraming->expected = CameraFraming::Spot{spot, kBossLookScale * boss.sizeRadius};
}

} // namespace velmora
