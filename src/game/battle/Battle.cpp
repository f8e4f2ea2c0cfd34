/*
 * Owns the managers of one battle, builds them, runs them frame by frame and takes them down. The
 * two Init overloads set it up, the longer one adding the virtual cat and the agents around it.
 * Update then sends the frame's time through joystick, units, skill nodes, path finding and state
 * in a fixed order, so that later steps work on what earlier ones left. Once the battle is decided
 * only UpdatePresentationOnly runs, and after Destroy an update does nothing.
 */
#include "game/battle/Battle.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Resources.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/log/BL_ReplayManager.h"
#include "game/battle/movement/BattlePhysics.h"
#include "game/battle/movement/PathFindManager.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/StageTables.h"
#include "game/services/CameraFraming.h"
#include "game/services/ResourceManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {

Battle::Battle() : cameraFraming(std::make_shared<CameraFraming>()) {}
// Defined where the managers' types are complete, as deleting them requires.
Battle::~Battle() = default;

void Battle::Init(const StageData* stageData, std::vector<BattleUnitInfo> allyUnits,
                  std::vector<const StageWaveData*> enemyUnits) {
    Init({stageData, std::move(allyUnits), std::move(enemyUnits)});
    MakeVirtualCat();
    interactAgent = std::make_unique<BattleInteractAgent>(*this, virtualCatObj_);
}

// Makes neither moveAgent nor interactAgent, which Update uses without a check.
void Battle::Init(BattleInfo info) {
    battleInfo = std::move(info);
    type_ = Stage().battleType;
    skillNodeManager = std::make_unique<BattleSkillNodeManager>(this);
    unitManager = std::make_unique<UnitManager>(*this);
    bl = std::make_unique<BL>();
    // On a first set-up the physics, path finding and state managers do not exist yet at this
    // point; StopMoving and IsInBattle test for the latter two.
    unitManager->Init();
    battlePhysics = std::make_unique<BattlePhysics>();
    pathFindManager = std::make_unique<PathFindManager>(*this);
    battleStateManager = std::make_unique<BattleStateManager>(*this);
    bl->OnBattleStart(*this);
    RefreshBattleSpeed();

    // The skill editor starts with nothing automatic, the simulator with skills alone.
    if (type_ == BattleType::skillEditor || type_ == BattleType::simulator) {
        autoMoveOn = autoBattle = false;
        autoSkill = type_ == BattleType::simulator;
    }
}

void Battle::MakeVirtualCat() {
    const SceneObject* first = unitManager->allyUnitList.empty() ? nullptr : unitManager->allyUnitList[0]->Body();
    // Starts where the first ally stands, or at kZero when there is none.
    virtualCatObj_ = ResourceManager::Instance->CreateVirutalCat(type_, first ? first->Position() : kZero,
                                                                 first ? first->Rotation() : kNoRotation);
    moveAgent = std::make_unique<VirtualCatMoveAgent>(*this, virtualCatObj_);
    RenewAllyUnitPosition();
}

void Battle::Update(float deltaTime, float unscaledDeltaTime) {
    if (destroyed)
        return;
    // Counts on through a pause, unlike frameCount.
    unscaledPlayTime += unscaledDeltaTime;
    if (pause_)
        return;

    BattleStateManager& state = *battleStateManager;
    UnitManager& units = *unitManager;
    BattleSkillNodeManager& nodes = *skillNodeManager;
    // Read once, so that the whole frame keeps to one branch even if a step changes the state.
    const bool waiting = state.waitForBattleEnd;
    // The comparison relies on the enumeration's order: no outcome may come before win.
    if (state.battleEndState >= BattleEndState::win && !waiting)
        return UpdatePresentationOnly(deltaTime, unscaledDeltaTime);

    ++frameCount;
    if (!waiting)
        UpdateVirtualJoystick(deltaTime);
    moveAgent->Update(deltaTime);
    state.UpdateBattleTargetGroup();
    FrameTheBoss();

    units.SetDeltaTime(deltaTime, unscaledDeltaTime);
    if (waiting) {
        units.UpdateBattleDirectingOnly();
    } else {
        units.UpdateWave();
        if (state.AbleToUseSkill())
            units.UpdateUseSkillTargetAndUse();
        units.Update();
    }
    nodes.UpdateUnitState();
    units.UpdateReservedOrder();

    nodes.Update(deltaTime);
    // Set again, so that the triggers get the frame's whole time whatever the node update left.
    units.SetDeltaTime(deltaTime, unscaledDeltaTime);
    units.UpdateTriggers();
    nodes.UpdateUnitState();
    units.UpdateEndSkill();
    nodes.UpdateUnitState();
    // A unit whose skill has just ended starts its next one without losing a frame.
    if (!waiting && state.AbleToUseSkill())
        units.UpdateUseSkillTargetAndUse();

    interactAgent->Update(deltaTime);
    if (!waiting) {
        // While moveAgent is moving and autoMoveOn is off, the path update is skipped, but the
        // crowd is still moved.
        if (autoMoveOn || !moveAgent->isMoving)
            pathFindManager->Update(deltaTime);
        // Which animation a unit wants hangs neither on where the crowd is parted to nor on the heroes' interactions,
        // which set their own; so it is chosen while the crowd is parted.
        pathFindManager->Move([&units] { units.UpdateAni(); });
        units.UpdateInteraction();
    }
    // Comes after the moves and skills, so that the state is judged on what this frame did.
    state.Update(deltaTime);
    if (moveAgent->ResetMoving())
        pathFindManager->RefreshPathFind();
}

void Battle::UpdatePresentationOnly(float deltaTime, float unscaledDeltaTime) {
    // The unit, trigger and movement steps are left out and frameCount stands still, while the
    // skill nodes play on.
    skillNodeManager->UpdateUnitState();
    unitManager->SetDeltaTime(deltaTime, unscaledDeltaTime);
    skillNodeManager->Update(deltaTime);
    unitManager->SetDeltaTime(deltaTime, unscaledDeltaTime);
}

void Battle::UpdateVirtualJoystick(float deltaTime) {
    if (!joystick)
        return;
    const Vec3 direction = joystick->JoystickDir();
    // Written as a negation so that a direction that is NaN counts as no movement too.
    if (!(SqrLength(direction) > 0) || unitManager->allyUnitList.empty())
        return moveAgent->DontMove();
    AllyCatCancelSkill();
    moveAgent->Move(direction, deltaTime);
    pathFindManager->RefreshPathFind();
}

void Battle::AllyCatCancelSkill() {
    const bool stopsEverySkill = BattleConfigData::Instance().isStopSkillWhenMove;
    // The configuration can override a skill's own abortSkillWhenMove, but only towards stopping.
    for (Unit* hero : unitManager->allyUnitArray)
        if (hero->usingSkill && (stopsEverySkill || hero->usingSkill->skillData->abortSkillWhenMove))
            hero->ReserveToEndSkillForControlMove();
}

bool Battle::IsInBattle() const {
    return battleStateManager && battleStateManager->IsInBattle();
}

// Resuming goes through RefreshBattleSpeed rather than a scale of 1, so that the speed from the
// settings returns.
void Battle::PauseBattle(bool isPause) {
    pause_ = isPause;
    if (isPause)
        VelmoraManager::Instance->SetTimeScale(0);
    else
        RefreshBattleSpeed();
    if (joystick)
        joystick->SetActive(!isPause);
}

void Battle::RefreshBattleSpeed() {
    VelmoraManager::Instance->SetTimeScale(LocalSettings::GetGameSpeed(VelmoraManager::settings.battleSpeed_other));
}

bool Battle::GiveUp() {
    // A battle already decided keeps its outcome, and the caller learns that nothing was given up.
    if (battleStateManager->battleEndState != BattleEndState::inBattle)
        return false;
    battleStateManager->SetBattleState(BattleEndState::defeat);
    return true;
}

void Battle::ToggleAutoMoveAndBattle(bool isOn) {
    autoSkill = autoMoveOn = autoBattle = isOn;
}

void Battle::SetVirtualJoystick(Handle<VirtualJoystick> newJoystick) {
    joystick = newJoystick;
    joystick->NeedToPlayTuto(false, "drag_cam_tuto_ani");
}

void Battle::StopMoving(Unit& unit) {
    // Null until set-up reaches it, and again from early in Destroy, before the units go.
    if (pathFindManager)
        pathFindManager->StopMoving(unit);
}

void Battle::UseFreeResurrection(Unit& unit) {
    if (freeResurrectionCount <= 0 || destroyed)
        return;
    --freeResurrectionCount;
    unitManager->ReserveToResurrectionUnit(unit, 1);
}

void Battle::OnUnitDead(Unit& deadUnit) {
    if (deadUnit.IsPlayerTeam())
        RenewAllyUnitPosition();
}

void Battle::OnResurrection(Unit& unit) {
    if (!unit.IsPlayerTeam())
        return;
    UnitRenewAbility(unit);
    RenewAllyUnitPosition();
}

void Battle::Destroy() {
    // Setting the flag first makes a second or nested call do nothing, and stops Update from
    // reaching managers that are gone.
    if (std::exchange(destroyed, true))
        return;
    ResourceManager::ReturnVirtualCat(std::exchange(virtualCatObj_, {}));
    pathFindManager.reset();
    // A battle whose set-up failed has only some of these.
    if (skillNodeManager)
        skillNodeManager->Destroy();
    if (unitManager)
        unitManager->Destroy();
    if (interactAgent)
        interactAgent->Destroy();
    if (moveAgent)
        moveAgent->Destory();

    // Freed only after the Destroy calls above, so that these managers still exist while the
    // others shut down.
    leader.reset();
    battlePhysics.reset();
    skillNodeManager.reset();
    unitManager.reset();
    bl.reset();
    // Without a stage, type_ names no resources to give back.
    if (battleInfo.stageData)
        ResourceManager::Instance->DestroyDungeonResources(type_);
    // The pooled objects go at the end of this frame, and only then let go of what they used.
    FrameLoop::Post([] { Resources::UnloadAllUnused(); });
}

} // namespace velmora
