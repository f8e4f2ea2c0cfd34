/*
 * Builds the battle that skill tests run in and gives them the means to act on it. SetUp starts a
 * simulator stage and parks its one ally far off. Spawn then adds units to the same battle, and
 * Use or Apply starts a skill or a bare action on them. Nothing moves on until Run steps the
 * battle, so a test starts something, calls Run and then looks at the units, the nodes or
 * ObjectsInUse.
 */
#include "SkillTest.h"

#include "engine/scene/Templates.h"
#include "game/battle/BattleManager.h"
#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/data/BattleConfigData.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/services/ResourceManager.h"

namespace velmora {

void SkillTest::SetUp() {
    GameTest::SetUp();
    const UnitRecords squad{std::make_shared<Packet_Unit>("pea", 1, StarType::s0)};
    BattleManager::Instance->MakeBattleWithScene(squad, DM::Instance->stageData["simulator_0001"],
                                                 [&](const auto& made) { battle = made; });
    ASSERT_TRUE(game->WaitUntil([&] { return battle != nullptr; }));
    battle->useLevelSystem = false;
    BattleConfigData::Instance().isMoveableWhenUseSkill = false;
    battle->freeResurrectionCount = 0;
    // Copies made from a template bear its name with "(Clone)" added, and ObjectsInUse matches
    // objects by that full name.
    for (const char* folder : {"Effect", "SkillCollider"})
        for (const std::string& path : Resources::List(folder, ".json"))
            skillObjectNames_.insert(Templates::Load(path)->name + "(Clone)");

    // The one ally that the battle needs in order to go on waits in a corner. Attacks that pick foes at random still
    // find it there, so it cannot fall, or the foe beside the caster would become the squad and walk into it.
    Unit& bystander = *battle->unitManager->allyUnitList.front();
    bystander.Body()->SetPosition({-100, 0, -100});
    Apply(bystander, bystander, BattleActionType::immortal_hp1, {.duration = "-1"});
    Apply(bystander, bystander, BattleActionType::dash, {.duration = "-1"});
}

Unit& SkillTest::Spawn(const std::string& id, TeamType team, Vec3 position, StarType star, int privateStar) {
    const auto record = std::make_shared<Packet_Unit>(id, 1, star);
    record->privateEquipStar = privateStar;
    BattleUnitInfo info;
    info.Init(record, 1, position, 0);
    Unit* made = nullptr;
    battle->unitManager->ReserveToCreateUnit(info, team, {}, false, {}, [&](Unit& unit) { made = &unit; });
    // Carries out the reservation at once. The callback writes to a local of this call, so it has
    // to run before the return, and Require needs its result on the next line.
    battle->unitManager->UpdateReservedOrder();
    Apply(Require(made), *made, BattleActionType::dash, {.duration = "-1"});
    Nodes().UpdateUnitState();
    return *made;
}

Unit& SkillTest::Foe(Vec3 position) {
    Unit& foe = Spawn("pea", TeamType::enemy, position);
    foe.unitStatus->hp = 100'000;
    return foe;
}

void SkillTest::Run(float seconds) {
    // Rounds because the division can land just beside a whole number: 0.25 seconds gives 25
    // steps.
    for (int steps = RoundToInt(seconds / kStep); steps > 0; --steps)
        battle->Update(kStep, kStep);
}

SkillPtr SkillTest::Use(Unit& caster, std::string_view skillName, Unit* target, std::string_view definition) {
    // Works on a clone, so that a definition given by the test is set on this one use and not on
    // the caster's own entry.
    const SkillPtr use = caster.battleSkill.at(caster.FindSkillIndex(skillName))->Clone();
    if (!definition.empty())
        use->ResetSkill(VLFileManager::ParseSkillSaveData(definition, {.source = "test", .strict = true}));
    caster.usingSkill = use;
    use->UseSkill(target);
    return use;
}

std::shared_ptr<BattleSkillNode_BattleAction> SkillTest::Apply(Unit& caster, Unit& target, BattleActionType kind,
                                                               SkillNodeData_BattleAction::OverrideSkillValue values) {
    const auto data = std::make_shared<SkillNodeData_BattleAction>();
    data->battleActionType = kind;
    data->overrideSkillValue = std::move(values);
    Nodes().StartSkillNode(&caster, &target, nullptr, nullptr, data);
    // Counts on the new node being the last one playing. The cast gives null if that node is of
    // another type.
    return std::dynamic_pointer_cast<BattleSkillNode_BattleAction>(Nodes().PlayingNodes().back());
}

int SkillTest::ObjectsInUse() const {
    // A std::function, since the lambda has to call itself. An inactive object hides its whole
    // subtree from the count, while a match is counted and still searched below.
    const std::function<int(ObjectHandle)> countBelow = [&](ObjectHandle parent) {
        int count = 0;
        for (const ObjectHandle child : parent->Children())
            if (child->IsActive())
                count += static_cast<int>(skillObjectNames_.count(child->name)) + countBelow(child);
        return count;
    };
    const ResourceContainer& pools = ResourceManager::Instance->GetContainer(battle->Type());
    return countBelow(pools.unitContainer) + countBelow(pools.effectContainer) + countBelow(pools.objPoolContainer) +
           countBelow(pools.colliderContainer);
}

} // namespace velmora
