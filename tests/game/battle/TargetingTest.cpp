#include "BattleTest.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/targeting/BattleTarget.h"

namespace velmora {
namespace {

using namespace testing;
using enum BattleTargetFilterType;

/// Hero "A" searches from the origin, with "B" a little to the north, and beyond it foes "1" to "4", of radius 0.5.
class TargetingTest : public BattleTest {
protected:
    void SetUp() override {
        StartEmpty({"048_lucrecia", "013_nepe"});
        skill = Hero().battleSkill.front()->Clone();
        const struct {
            float distance, hp, maxHp, atk;
        } foes[] = {{3, 50, 100, 5}, {6, 200, 200, 5}, {9, 20, 100, 9}, {14, 30, 100, 9}};
        for (const auto& foe : foes) {
            UnitStatus& status = *Spawn("pea", kForward * foe.distance).unitStatus;
            std::tie(status.hp, status.maxHp, status.atk, status.sizeRadius) =
                std::tuple(foe.hp, foe.maxHp, foe.atk, 0.5f);
        }
        skill->targetUnitBase = Hero().targetUnitBase = &Foe(2);
    }

    Unit& Foe(int number) const { return *Units().enemyUnitList.at(number - 1); }

    static BattleTargetFilter Step(BattleTargetFilterType type, float range = 999) {
        return {.targetType = BattleTargetType::findSkillSubTarget, .filterType = type, .range1 = range};
    }

    /// The names of the units that are left, in order.
    std::string Search(std::vector<BattleTargetFilter> steps) {
        BattleTargetFilter root = steps.front();
        root.children.assign(steps.begin() + 1, steps.end());
        skill->subSkillTargetFilter = {&root};
        std::string names;
        for (const Unit* unit : *BattleTarget::GetSubSkillTargetUnit(*battle, Hero(), {}, *skill, 0))
            names += "?AB1234"[unit->instanceId];
        return names;
    }

    SkillPtr skill;
};

TEST_F(TargetingTest, EachFilterNarrowsTheFoes) {
    const std::tuple<BattleTargetFilterType, float, const char*> cases[] = {
        {nearest, 2.6f, "1"},
        {nearest, 2.5f, ""},
        {nearest3, 999, "123"},
        {nearest3, 7, "12"},
        {farthest, 1, "4"},
        {farthestInDistance, 14, "4"},
        {farthestInDistance, 13.5f, ""},
        {inRange, 5.5f, "12"},
        {inRangeOfLeader, 999, "123"},
        {inRangeOfGameObject, 999, ""},
        {inRangeOfTarget, 3, "123"},
        {inRangeOfTarget, 0, "2"},
        {inRangeOfTargetExceptTarget, 3, "13"},
        {lowestHp, 1, "3"},
        {lowestHp2, 1, "34"},
        {lowestHp2nd, 1, "4"},
        {lowestHpInDistance, 8.5f, "3"},
        {lowestHpInDistance, 8, ""},
        {highestHp, 1, "2"},
        {bestAtk, 1, "3"},
        {exceptFullHp, 1, "134"},
        {inColliderObject, 1, ""},
        {havingDebuff, 1, ""},
        {inDonut, 1, "1234"},
        {self, 1, "A"},
        {ally, 1, ""},
    };
    for (const auto& [type, range, expected] : cases)
        EXPECT_EQ(Search({Step(enemy), Step(type, range)}), expected) << EnumName(type) << " " << range;
}

TEST_F(TargetingTest, RootsChooseTheCandidatesAndSomeFiltersFallBack) {
    EXPECT_EQ(Search({Step(inRange)}), "AB1234");
    EXPECT_EQ(Search({Step(ally), Step(exceptSelf)}), "B");
    EXPECT_EQ(Search({Step(ally), Step(nearestToEnemy)}), "B");
    EXPECT_EQ(Search({Step(ally), Step(exceptFullHpOrNearestEnemy)}), "1");
    EXPECT_EQ(Search({Step(ally), Step(exceptFullHpOrFarthestAlly)}), "B");
    EXPECT_EQ(Search({Step(enemy), Step(inRange, 7), Step(lowestHp2)}), "1") << "of two, only the lowest";
    EXPECT_EQ(Search({Step(enemy), Step(inRange, 1), Step(self)}), "") << "an empty list ends the walk";
    EXPECT_THAT(Search({Step(enemy), Step(randomCount)}), SizeIs(1));
    EXPECT_EQ(BattleTarget::GetSubSkillTargetUnit(*battle, Hero(), {}, *skill, 1), nullptr);

    skill->targetUnitBase = nullptr;
    EXPECT_EQ(Search({Step(enemy), Step(inRangeOfTarget)}), "");
}

TEST_F(TargetingTest, ATaunterIsTheOnlyChoiceWhileItLives) {
    Hero().unitStateInfo.tauntUnitBase = &Foe(4);
    EXPECT_EQ(Search({Step(enemy), Step(nearest)}), "4");
    Slay(Foe(4));
    EXPECT_EQ(Search({Step(enemy), Step(nearest)}), "1");
}

TEST_F(TargetingTest, TheFilterThatEmptiedTheListGivesTheReason) {
    BattleTargetFilter root = Step(enemy);
    root.children = {Step(nearest, 1)};
    root.children[0].isFixedRange = false;
    skill->useSkillTargetFilter = &root;
    SkillUseableType reason{};
    const auto search = [&](Unit* only) {
        return BattleTarget::GetUseSkillTargetUnit(*battle, Hero(), std::span(&only, 1), {}, *skill, reason);
    };
    Hero().unitStatus->attackRange = 7;
    EXPECT_EQ(search(&Foe(2)), &Foe(2));
    EXPECT_EQ(search(&Foe(3)), nullptr);
    EXPECT_EQ(reason, SkillUseableType::shortRange);
    EXPECT_EQ(search(&Hero(1)), nullptr);
    EXPECT_EQ(reason, SkillUseableType::cantFindTarget);
}

} // namespace
} // namespace velmora
