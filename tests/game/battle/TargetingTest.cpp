/*
 * Checks which units a chain of battle target filters leaves, and in what order. Search turns a
 * list of steps into a root filter with children, hangs it on the fixture's skill and reads back
 * the units as a string of one-letter names. Shots builds on that: it installs such a filter, then
 * drives a skill script by hand and lists the shots it queued. The tests share one row of foes
 * whose distances, health and attack differ enough for each filter to give a telling answer. The
 * last test goes through the use-target search instead, which also reports why nothing was found.
 */
#include "BattleTest.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/script/SkillScript.h"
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
        // The tests overwrite targets, filters and script, so they work on a clone and not on the
        // skill in the hero's own list.
        skill = Hero().battleSkill.front()->Clone();
        const struct {
            float distance, hp, maxHp, atk;
        } foes[] = {{3, 50, 100, 5}, {6, 200, 200, 5}, {9, 20, 100, 9}, {14, 30, 100, 9}};
        for (const auto& foe : foes) {
            UnitStatus& status = *Spawn("pea", kForward * foe.distance).unitStatus;
            std::tie(status.hp, status.maxHp, status.atk, status.sizeRadius) =
                std::tuple(foe.hp, foe.maxHp, foe.atk, 0.5f);
        }
        // Foe 2 stands at 6, so a range of 3 around the target takes in foes 1 at 3 and 3 at 9,
        // but not foe 4 at 14.
        skill->targetUnitBase = Hero().targetUnitBase = &Foe(2);
    }

    // Numbers start at one and index the live enemy list, so they match the names only while no
    // foe has left that list.
    Unit& Foe(int number) const { return *Units().enemyUnitList.at(number - 1); }

    static BattleTargetFilter Step(BattleTargetFilterType type, float range = 999) {
        return {.targetType = BattleTargetType::findSkillSubTarget, .filterType = type, .range1 = range};
    }

    // The instance id is the index: heroes must be created first, as 1 and 2, and the foes after
    // them, as 3 to 6. Another unit spawned in between would shift the names.
    static char NameOf(const Unit& unit) { return "?AB1234"[unit.instanceId]; }

    /// The names of the units that are left, in order.
    std::string Search(std::vector<BattleTargetFilter> steps) {
        // The first step becomes the root that picks the candidates, and the rest become its
        // children, applied in order. The list must therefore hold at least one step.
        searchRoot = steps.front();
        searchRoot.children.assign(steps.begin() + 1, steps.end());
        // The skill gets a pointer to the filter, which is why the root is a member and not a
        // local. It is the sole entry, so index 0 is the one that exists.
        skill->subSkillTargetFilter = {&searchRoot};
        std::string names;
        for (const Unit* unit : *BattleTarget::GetSubSkillTargetUnit(*battle, Hero(), {}, *skill, 0))
            names += NameOf(*unit);
        return names;
    }

    /// The shots that the script of a skill fires at the foes in range, as "shot@foe".
    std::string Shots(const std::string& skillSet, const std::string& skillName, float range, int checks) {
        SkillData row;
        std::tie(row.skillSetName, row.skillName) = std::tie(skillSet, skillName);
        skill->skillScript = SkillScript::CreateScript(row);
        skill->skillScript->skill = skill.get();
        // The queue is read back as the result, so shots left by an earlier call must go first.
        skill->skillTriggers.clear();
        Hero().usingSkill = skill;
        // Called for its side effect: it leaves this filter on the skill, where the script finds
        // its foes. The names it returns are not needed.
        Search({Step(enemy), Step(inRange, range)});

        skill->skillScript->OnTrigger({.trigger = "OnFindTarget"});
        // There may be more checks than foes; a check without a foe of its own must add no shot.
        for (int check = 1; check <= checks; ++check)
            skill->skillScript->OnTrigger({.trigger = fmt::format("OnCheckShot{}", check)});
        std::string shots;
        for (const SkillTriggerInfo& shot : skill->skillTriggers)
            shots += fmt::format("{}@{} ", shot.trigger, NameOf(*shot.sendUnitBase));
        return shots;
    }

    SkillPtr skill;
    BattleTargetFilter searchRoot;
};

// Some ranges reach to a foe's edge, not its centre. Foe 1 at 3 with radius 0.5 begins at 2.5, so
// nearest finds it with 2.6 but not with exactly 2.5, while inRange does accept foe 2 at exactly
// 5.5.
TEST_F(TargetingTest, EachFilterNarrowsTheFoes) {
    // The InDistance filters choose first and measure afterwards. With 8, lowestHpInDistance picks
    // foe 3, whose edge is at 8.5, and returns nothing instead of falling back to foe 1. Foes 3
    // and 4 tie on attack, and bestAtk keeps the earlier.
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
    // Both heroes have full health, so nobody passes the first half of the filter and the nearest
    // foe is taken instead.
    EXPECT_EQ(Search({Step(ally), Step(exceptFullHpOrNearestEnemy)}), "1");
    EXPECT_EQ(Search({Step(ally), Step(exceptFullHpOrFarthestAlly)}), "B");
    EXPECT_EQ(Search({Step(enemy), Step(inRange, 7), Step(lowestHp2)}), "1") << "of two, only the lowest";
    EXPECT_EQ(Search({Step(enemy), Step(inRange, 1), Step(self)}), "") << "an empty list ends the walk";
    EXPECT_THAT(Search({Step(enemy), Step(randomCount)}), SizeIs(1));
    EXPECT_EQ(BattleTarget::GetSubSkillTargetUnit(*battle, Hero(), {}, *skill, 1), nullptr);

    // The hero still has foe 2 as its own target, so the empty result shows that the filter goes
    // by the skill's target.
    skill->targetUnitBase = nullptr;
    EXPECT_EQ(Search({Step(enemy), Step(inRangeOfTarget)}), "");
}

TEST_F(TargetingTest, ATaunterIsTheOnlyChoiceWhileItLives) {
    Hero().unitStateInfo.tauntUnitBase = &Foe(4);
    EXPECT_EQ(Search({Step(enemy), Step(nearest)}), "4");
    Slay(Foe(4));
    EXPECT_EQ(Search({Step(enemy), Step(nearest)}), "1");
}

TEST_F(TargetingTest, AScriptSetsFoesAsideUntilNoneIsLeft) {
    EXPECT_EQ(Search({Step(enemy), Step(exceptByCustomSetting)}), "1234") << "a skill without a script";
    skill->skillScript = std::make_shared<SkillScript>();
    std::vector<Handle<Unit>>& asideList = skill->skillScript->targetExceptList;

    // Foe 3 is listed twice on purpose: the size of 3 checked below shows that the searches
    // neither reset nor tidy the list.
    asideList = {&Foe(1), &Foe(3), &Foe(3)};
    EXPECT_EQ(Search({Step(enemy), Step(exceptByCustomSetting)}), "24");
    EXPECT_EQ(Search({Step(enemy), Step(exceptByCustomSettingResetOnNoTarget)}), "24");
    EXPECT_EQ(Search({Step(enemy), Step(resetExceptOnNoTarget)}), "1234") << "a child never sees an empty list";
    EXPECT_THAT(asideList, SizeIs(3));

    asideList.push_back(&Foe(2));
    asideList.push_back(&Foe(4));
    // This has to come before the resetting filter, which empties the list and so would bring all
    // four foes back.
    EXPECT_EQ(Search({Step(enemy), Step(exceptByCustomSetting)}), "");
    EXPECT_EQ(Search({Step(enemy), Step(exceptByCustomSettingResetOnNoTarget)}), "1234");
    EXPECT_THAT(asideList, IsEmpty());
}

TEST_F(TargetingTest, ShotScriptsAimEachShotAtItsOwnFoe) {
    // One foe takes the middle shot and two the outer ones; the boss fires as many shots as it has foes.
    const std::tuple<const char*, const char*, float, int, const char*> cases[] = {
        {"048_lucrecia", "ultimateSkill", 1, 3, ""},
        {"048_lucrecia", "ultimateSkill", 4, 3, "OnShot2@1 "},
        {"048_lucrecia", "ultimateSkill", 7, 3, "OnShot1@1 OnShot3@2 "},
        {"048_lucrecia", "ultimateSkill", 9, 3, "OnShot1@1 OnShot2@2 OnShot3@3 "},
        {"bossBeleth", "normalAttack", 999, 6, "OnShot1@1 OnShot2@2 OnShot3@3 OnShot4@4 "},
        {"bossBeleth", "normalAttack", 7, 6, "OnShot1@1 OnShot2@2 "},
    };
    for (const auto& [skillSet, skillName, range, checks, expected] : cases)
        EXPECT_EQ(Shots(skillSet, skillName, range, checks), expected) << skillSet << " " << range;
}

TEST_F(TargetingTest, TheFilterThatEmptiedTheListGivesTheReason) {
    BattleTargetFilter root = Step(enemy);
    root.children = {Step(nearest, 1)};
    // Without a fixed range the hero's attack range counts too: a range of 1 alone would not reach
    // foe 2, whose edge is at 5.5. With an attack range of 7 foe 2 is reached, and foe 3 at 8.5 is
    // not.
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
    // An ally already fails at the root, which gives cantFindTarget, whereas foe 3 passed the root
    // and failed on distance.
    EXPECT_EQ(search(&Hero(1)), nullptr);
    EXPECT_EQ(reason, SkillUseableType::cantFindTarget);
}

} // namespace
} // namespace velmora
