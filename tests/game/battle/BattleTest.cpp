/*
 * Builds the services a battle needs and gives the tests short ways to start, run and steer one.
 * The constructor sets up the managers in order, Start waits until the battle manager hands over a
 * battle, and the running helpers all go through RunUntil. The other helpers act on the battle
 * held by the fixture, so they need a successful Start before them.
 */
#include "BattleTest.h"

#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/VLRandom.h"

namespace velmora {

BattleTest::BattleTest() {
    // Seeded before anything else is made, so that each test draws the same random numbers.
    VLRandom::SetSeed(1);
    SceneObject::Create("sound")->AddComponent<SoundManager>();
    resources = std::make_unique<ResourceManager>();
    SceneObject::Create("game")->AddComponent<VelmoraManager>();
    battles = std::make_unique<BattleManager>();
    engine.RunFrames(2);
}

BattleTest::~BattleTest() {
    // Runs before the members are destroyed, while the resources and the battle still exist.
    battles->Destroy();
}

UnitRecords BattleTest::Heroes(const std::vector<std::string>& ids, int level) {
    UnitRecords heroes;
    for (const std::string& id : ids)
        heroes.push_back(std::make_shared<Packet_Unit>(id, level, StarType::s0));
    return heroes;
}

void BattleTest::Start(const StageData* stageData, const UnitRecords& heroes) {
    // Cleared first, or the loop would take an earlier battle for the new one.
    battle = nullptr;
    battles->MakeBattleWithScene(heroes, stageData, [this](const auto& made) { battle = made; });
    for (int frames = 0; !battle && frames < 20; ++frames)
        engine.RunFrames();
    Require(battle);
}

void BattleTest::StartEmpty(const std::vector<std::string>& heroIds) {
    Start("stage_0005", Heroes(heroIds));
    Units().SetEnemyWaveData({});
    // Set after the waves: giving an empty list alone would let the battle count as won.
    Units().waveLineContinueType = WaveLineContinueType::ForceStop;
    battle->autoBattle = battle->autoMoveOn = false;
}

void BattleTest::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the clock, so one met by the very last frame still counts,
    // and one that holds already runs no frame.
    for (const double end = Time::Now() + seconds; !condition(); engine.RunFrames())
        if (Time::Now() >= end)
            return false;
    return true;
}

bool BattleTest::RunToEnd(float seconds) {
    return RunUntil([this] { return !battle->IsInBattle(); }, seconds);
}

void BattleTest::Steer(Vec3 direction) {
    // The stick is made once for each battle; its direction then holds until the next Steer.
    if (!battle->joystick)
        battle->SetVirtualJoystick(SceneObject::Create("stick")->AddComponent<VirtualJoystick>());
    battle->joystick->joystickDir = direction;
}

Unit& BattleTest::Spawn(const std::string& id, Vec3 position, Handle<Unit> parent) {
    BattleUnitInfo info;
    info.Init(Heroes({id}).front(), 0, position, 0);
    Units().ReserveToCreateUnit(info, TeamType::enemy, parent, bool(parent));
    // Creates the reserved unit now instead of in a later frame, which makes it the last of the
    // list.
    Units().UpdateReservedOrder();
    return *Units().enemyUnitList.back();
}

void BattleTest::Apply(Unit& target, BattleActionType kind, ActionValues values, BattleSkill* skill) {
    const auto data = std::make_shared<SkillNodeData_BattleAction>();
    data->battleActionType = kind;
    data->overrideSkillValue = std::move(values);
    // Without a skill the target acts on itself.
    battle->skillNodeManager->StartSkillNode(skill ? skill->unitBase : &target, &target, nullptr, skill, data);
}

} // namespace velmora
