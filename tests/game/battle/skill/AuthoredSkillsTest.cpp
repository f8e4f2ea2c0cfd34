#include "SkillTest.h"

#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

class AuthoredSkillsTest : public SkillTest {
protected:
    /// What a skill can do: harm or move a foe, help a friend, or call in more.
    struct Situation {
        float foeHp;
        float friendHp;
        Vec3 casterPosition;
        size_t records;
        size_t units;

        bool operator==(const Situation&) const = default;
    };

    void UseEverySkillOf(const UnitData& row, bool awakened) {
        const bool isHero = row.unitType == UnitType::hero;
        Unit& caster = Spawn(row.strId, isHero ? TeamType::player : TeamType::enemy, kZero);
        Unit& foe = Spawn("tinCan", isHero ? TeamType::enemy : TeamType::player, kZero);
        if (awakened)
            battle->AddAbilityList(DM::Instance->abilityData.GetUnitAbilityDataList(row.strId));
        Run(0.1f);

        for (const SkillPtr& skill : caster.battleSkill) {
            if (skill->skillData->skillType == SkillType::skill && skill->skillData->cooldown >= 0) {
                SCOPED_TRACE(skill->skillData->strId + (awakened ? ", with every card" : ""));
                UseAndCheck(caster, *skill, foe);
            }
        }
        caster.SetDying();
        foe.SetDying();
        Run(3);
        EXPECT_EQ(caster.unitState, UnitState::dead) << row.strId;
    }

    void UseAndCheck(Unit& caster, BattleSkill& skill, Unit& foe) {
        // Within everyone's reach, but not so near that their bodies touch.
        caster.Body()->SetPosition(kZero);
        foe.Body()->SetPosition({0, 0, caster.unitStatus->sizeRadius + foe.unitStatus->sizeRadius + 0.3f});
        foe.unitStatus->hp = 1e6f;
        caster.unitStatus->hp = caster.unitStatus->maxHp / 2;
        const auto situation = [&] {
            return Situation{foe.unitStatus->hp, caster.unitStatus->hp, caster.Postion(), caster.buff.size(),
                             battle->unitManager->allUnitList.size()};
        };
        const Situation before = situation();

        skill.isLocked = false;
        Run(1.1f);
        caster.ReserveToUseSkill(skill.skillIndex);
        Run(kStep);
        bool hadEffect = false;
        for (float time = 0; time < 10; time += 0.5f) {
            Run(0.5f);
            hadEffect |= situation() != before;
        }
        EXPECT_TRUE(hadEffect);
        EXPECT_FALSE(caster.usingSkill);
        EXPECT_TRUE(caster.usedSkill.empty());
        EXPECT_THAT(LeftOver(skill), testing::IsEmpty());

        for (const UnitPtr& unit : battle->unitManager->allUnitList)
            if (unit->parentUnitBase)
                unit->SetDying();
        Run(3);
    }

    /// The nodes of a skill that still play, apart from the buffs that are meant to last.
    std::vector<std::string> LeftOver(const BattleSkill& skill) const {
        std::vector<std::string> types;
        for (const BattleSkillNodePtr& node : Nodes().PlayingNodes()) {
            const bool isOwn = node->skill && node->skill->skillData == skill.skillData;
            if (isOwn && !(node->battleAction && node->battleAction->buffStyle == BuffStyle::Buff))
                types.push_back(EnumName(node->baseNodeData->nodeType));
        }
        return types;
    }
};

TEST_F(AuthoredSkillsTest, EverySkillHasItsEffectEndsAndLeavesNothingBehind) {
    for (const bool awakened : {false, true}) {
        for (const UnitData& row : DM::Instance->unitData.dataList) {
            if (row.unitBattleType == UnitBattleType::cantBattle || (awakened && row.unitType != UnitType::hero))
                continue;
            UseEverySkillOf(row, awakened);
            game->RunFrames(2);
            EXPECT_EQ(ObjectsInUse(), 0) << row.strId;
        }
    }
}

} // namespace

} // namespace velmora
