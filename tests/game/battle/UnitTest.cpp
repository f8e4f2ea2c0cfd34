/*
 * Exercises single units in a running battle: stats, buffs, damage, death and revival, skill
 * choice, cooldowns and boss phases. Most tests start from two heroes and no foes, spawn what they
 * need, change fields directly and then let battle time pass with Run or RunUntil. Changes such as
 * revival are only reserved at first, so a test must run the battle before it looks at the result.
 * The stat formulas are checked apart from any battle, against small replacement tables.
 */
#include "BattleTest.h"

#include "engine/animation/Animator.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/data/BattleConfigData.h"
#include "game/record/Packet_BattleStatisticsInfo.h"

namespace velmora {
namespace {

using namespace testing;

class BattleUnitTest : public BattleTest {
protected:
    void SetUp() override { StartEmpty({"048_lucrecia", "013_nepe"}); }

    // Damage without an attacker or a skill. The result is what got past the shield, not what was
    // dealt.
    static float Hit(Unit& unit, float damage) { return unit.OnDamage(nullptr, damage, DamageType::normal, nullptr); }
};

using UnitStatusTest = TablesTest;

TEST_F(UnitStatusTest, StatsAndPowerFollowFromTheTables) {
    // The tables must be in place before a status is built from them.
    ReplaceTables({
        {"UnitData", R"([{"strId": "default"}, {"strId": "cat", "baseHp": 7, "hpCoef": 2, "baseAtk": 3, "atkCoef": 1,
            "baseArm": 1, "armCoef": 4, "mrCoef": 2, "attackSpeed": 2, "energyPerSec": 40, "initialEnergy": 500,
            "criticalChance": 10, "criticalDamageMul": 2}])"},
        {"UnitBaseStatData", R"([{"atkPerHP": 10, "armPerAtk": 5, "mrPerAtk": 2}])"},
        {"DefaultHpData", R"([{"defaultHp": 50}, {"defaultHp": 100}])"},
        {"BattlePowerCoefData",
         R"([{"battlePowerHpCoef": 1, "battlePowerNormalAtkCoef": 2, "battlePowerSkillAtkCoef": 4,
            "battlePowerCritAtkCoef": 1, "battlePowerArmCoef": 3, "battlePowerMrCoef": 5, "battlePowerEnergyPerSecCoef": 30}])"},
        {"SkillLevelPowerCoefData", R"([{"skillLevel": 1, "coef": 2}])"},
    });
    // Level 2 takes the second default health, 100. Health is 7 + 2 * 100 = 207; attack is 3 + 100
    // / 10 = 13. Armour and resistance build on the 10 before the base is added: 1 + 4 * 10 / 5 =
    // 9 and 2 * 10 / 2 = 10.
    const UnitStatus status(Packet_Unit("cat", 2, StarType::none));
    EXPECT_THAT((std::array{status.maxHp, status.atk, status.arm, status.mr}), ElementsAre(207, 13, 9, 10));
    // This gives 52 + 71.5 = 123.5, so the whole power is 2 * (207 + 148.2 + 27 + 50) = 864.4.
    const float attacks = 2 * 13 * 2 + 4 * (13 + 0.25f * 13 * 1.5f);
    EXPECT_FLOAT_EQ(status.GetBattlePower(), 2 * (207 + attacks * 1.2f + 3 * 9 + 5 * 10));

    // A name that has no row still yields a status, marked by negative values.
    const UnitStatus unknown(Packet_Unit("dog", 1, StarType::s0));
    EXPECT_EQ(unknown.initialEnergy, -1);
    EXPECT_EQ(unknown.GetBattlePower(), -2);
}

TEST_F(BattleUnitTest, BuffsChangeStatsWhileTheyLast) {
    UnitStatus& status = *Hero().unitStatus;
    const float atk = status.atk, arm = status.arm;
    Apply(Hero(), BattleActionType::atk_up, {.value1 = "0.5", .duration = "1"});
    Apply(Hero(), BattleActionType::def_down, {.value1 = "0.25", .duration = "1"});
    Apply(Hero(), BattleActionType::atk_speed_up, {.value1 = "0.5", .duration = "1"});
    EXPECT_FLOAT_EQ(status.atk, atk * 1.5f);
    EXPECT_FLOAT_EQ(status.arm, arm * 0.75f);
    EXPECT_FLOAT_EQ(Hero().GetAttackSpeedMul(), 1.5f);
    Run(1.2f);
    // The comparison is exact, so an expired buff may leave no rounding error behind in the stats.
    EXPECT_THAT((std::array{status.atk, status.arm, Hero().GetAttackSpeedMul()}), ElementsAre(atk, arm, 1));
}

TEST_F(BattleUnitTest, AShieldSparesHitPointsButNotEnergy) {
    UnitStatus& status = *Hero().unitStatus;
    Apply(Hero(), BattleActionType::shield, {.value1 = "1", .duration = "9"});
    const float shield = Hero().GetShieldAmount(), energy = status.skillEnergy;
    ASSERT_GT(shield, 0);
    // Negative damage counts as none. It must not add energy either, or the sum checked below
    // would be off.
    EXPECT_EQ(Hit(Hero(), -5), 0);
    EXPECT_FLOAT_EQ(Hit(Hero(), shield + 10), 10);
    EXPECT_FLOAT_EQ(status.hp, status.maxHp - 10);
    // Energy grows with the whole blow, including the part that the shield took, as a share of
    // maximum health.
    EXPECT_FLOAT_EQ(status.skillEnergy, energy + (shield + 10) / status.maxHp * Hero().unitData->energyByLossHpPercent);

    // Only 10 points are missing. Health stops at the maximum, yet the healer is credited with the
    // full 50.
    Hero().OnHeal(&Hero(1), 50);
    EXPECT_EQ(status.hp, status.maxHp);
    EXPECT_EQ(Hero(1).unitStatus->statisticsInfo->healedAmount, 50);
}

TEST_F(BattleUnitTest, ImmortalityWorksOnce) {
    Unit& hero = Hero();
    // Having a giver set is what grants the one rescue, which leaves the unit at 1 health. The
    // second blow must find it used up.
    hero.unitStatus->immortalOnceGiveUnit = &Hero(1);
    Slay(hero);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(hero.unitStatus->hp, 1);
    Slay(hero);
    EXPECT_EQ(hero.unitState, UnitState::dying);
}

TEST_F(BattleUnitTest, TheSameSkillCannotStunAgainAtOnce) {
    Unit& pea = Spawn("pea", {0, 0, 15});
    const auto stun = [&](Unit& by) {
        // The skill passed here is what the immunity is tied to, so each hero's ultimate counts
        // separately.
        Apply(pea, BattleActionType::stun, {.duration = "0.5"}, by.ultimateSkill.get());
        return RunUntil([&] { return pea.unitStateInfo.stun; }, 0.1f);
    };
    EXPECT_TRUE(stun(Hero()));
    // The first stun lasts 0.5 seconds and has to be over, so that a stun seen next could only be
    // a new one.
    Run(1);
    EXPECT_FALSE(stun(Hero()));
    EXPECT_TRUE(stun(Hero(1)));
    Run(BattleConfigData::Instance().immuneSameSkillCC);
    EXPECT_TRUE(stun(Hero()));
}

TEST_F(BattleUnitTest, ATouchHurtsOnceASecond) {
    Unit& hero = Hero();
    Unit& moth = Spawn("moth", hero.Postion() + kForward);
    // The comma makes the condition false every time, so this runs for the full 2.5 seconds and
    // puts the moth back in touch at each check. Hits at about 0, 1 and 2 seconds make the three
    // expected below.
    RunUntil([&] { return moth.Body()->SetPosition(hero.Postion() + kForward), false; }, 2.5f);
    EXPECT_NEAR(hero.unitStatus->statisticsInfo->gotDamage, 3 * moth.unitStatus->CalculateDamage(*hero.unitStatus),
                0.01);
}

TEST_F(BattleUnitTest, ASummonDiesWithItsParentAndStaysReadable) {
    Unit& mother = Spawn("laundryBasket", {5, 0, 15});
    Unit& bunny = Spawn("dustBunny", {-5, 0, 15}, &mother);
    Slay(mother);
    EXPECT_EQ(bunny.unitState, UnitState::dying);
    Run(4);
    EXPECT_EQ(bunny.unitState, UnitState::dead);
    EXPECT_FALSE(bunny.sceneInfo);
    // The scene part is gone by now, so the position has to come from what the unit itself
    // remembers. Revival puts the new body at that same place.
    EXPECT_EQ(bunny.Postion(), Vec3(-5, 0, 15));

    Units().ReserveToResurrectionUnit(bunny, 0.5f);
    Run(0.1f);
    EXPECT_EQ(bunny.Body()->Position(), Vec3(-5, 0, 15));
    EXPECT_EQ(bunny.unitStatus->hpPercent(), 0.5f);
}

TEST_F(BattleUnitTest, AReadyUltimateGoesFirstAndNeverAtTheDead) {
    Unit& hero = Hero();
    Unit& first = Spawn("tinCan", {0, 0, 4});
    Unit& second = Spawn("tinCan", {0, 0, 7});
    battle->autoBattle = true;
    hero.unitStatus->skillEnergy = UnitStatus::MaxEnergy;
    // With every cooldown at zero and full energy, the choice depends on priority alone and not on
    // what happens to be ready.
    for (const SkillPtr& skill : hero.battleSkill)
        skill->cooldown->leftCooldownTime = 0;
    EXPECT_EQ(hero.GetBestUseableSkill(), hero.GetUltimateSkillIndex());
    battle->autoSkill = false;
    EXPECT_EQ(hero.GetBestUseableSkill(), 0);

    SkillUseableType reason{};
    EXPECT_EQ(hero.GetUseSkillTarget(0, reason), &first);
    Slay(first);
    // Carries out the pending list changes without running a frame, in which the hero could act by
    // itself.
    Units().UpdateReservedOrder();
    EXPECT_EQ(hero.GetUseSkillTarget(0, reason), &second);
}

TEST_F(BattleUnitTest, EveryKindOfSkillCoolsDown) {
    std::vector<BattleSkill*> skills;
    for (const SkillPtr& skill : Hero().battleSkill)
        if (!skill->cooldown->isLocked)
            skills.push_back(skill.get());
    // Guards the test itself: if the hero had only plain skills, the loop below would say nothing
    // about the other kinds.
    ASSERT_TRUE(
        std::ranges::any_of(skills, [](auto* skill) { return skill->skillData->skillType != SkillType::skill; }));
    // One in the middle is locked, so that the others beside it must still count down, and it must not.
    BattleSkill& locked = *skills.at(skills.size() / 2);
    std::erase(skills, &locked);
    locked.cooldown->isLocked = true;
    locked.cooldown->leftCooldownTime = 5;
    for (BattleSkill* skill : skills)
        skill->cooldown->leftCooldownTime = 5;
    Run(1);
    // All skills started at 5 and saw the same frames, so they must agree exactly. Only the first
    // is checked against the clock, with a little slack for frame length.
    const float left = skills.front()->cooldown->leftCooldownTime;
    EXPECT_LT(left, 4.1f);
    for (BattleSkill* skill : skills)
        EXPECT_EQ(skill->cooldown->leftCooldownTime, left) << skill->skillData->skillName;
    EXPECT_EQ(locked.cooldown->leftCooldownTime, 5) << locked.skillData->skillName;
}

TEST_F(BattleUnitTest, ASkillIsReadyOnceUnlockedCooledDownAndPaidFor) {
    Unit& hero = Hero();
    // A copy, so that the cases can change cooldown and cost without touching the shared table
    // row. The skills point to it, so it must outlive them.
    SkillData row = *hero.ultimateSkill->skillData;
    struct Case {
        float rowCooldown, needEnergy, left;
        bool isLocked;
        float energy;
        bool isReady;
    };
    // Each refusal has one cause: 0.1 seconds left, a lock, or 49 energy where 50 is needed. In
    // the last case a negative cooldown in the row bars the skill, although no time is left and it
    // costs nothing.
    const Case cases[] = {
        {5, 50, 0, false, 50, true},   {5, 50, 0.1f, false, 50, false}, {5, 50, 0, true, 50, false},
        {5, 50, -2, false, 49, false}, {5, 0, -2, false, 0, true},      {-1, 0, -9, false, 0, false},
    };
    for (const Case& test : cases) {
        row.cooldown = test.rowCooldown;
        row.needEnergy = test.needEnergy;
        const auto skill = std::make_shared<BattleSkill>(1, hero.ultimateSkill->battle,
                                                         hero.ultimateSkill->skillNodeManager, &hero, &row);
        skill->cooldown->leftCooldownTime = test.left;
        skill->cooldown->isLocked = test.isLocked;
        hero.unitStatus->skillEnergy = test.energy;
        EXPECT_EQ(skill->CheckCooldownEnergy(), test.isReady) << test.rowCooldown << " " << test.left;
        skill->UpdateCooldown(0.5f);
        // The count goes on below zero, for example from -2 to -2.5, and stands still only under a
        // lock.
        EXPECT_EQ(skill->cooldown->leftCooldownTime, test.left - (test.isLocked ? 0 : 0.5f));
    }
}

TEST_F(BattleUnitTest, TheWhirlwindCardSpinsTheLeadingHeroAloneAndWhatItFellsGivesMoreExperience) {
    const auto gathered = [&](Unit& foe, const std::function<void()>& kill) {
        // Both foes get the same fixed drop, so a difference in the experience gained can come
        // only from how they were killed.
        foe.battleUnitInfo.expDropAmount = 1;
        foe.battleUnitInfo.expPerDrop = 2;
        const float before = battle->exp;
        kill();
        EXPECT_TRUE(RunUntil([&] { return !foe.IsAlive(); }, 2));
        // The experience arrives some time after the death, so the battle runs on before it is
        // counted.
        Run(8);
        return battle->exp - before;
    };
    Unit& plain = Spawn("tinCan", {0, 0, 3});
    const float plainKill = gathered(
        plain, [&] { plain.OnDamage(Hero().battleSkill.front().get(), 1e9f, DamageType::trueDamage, nullptr); });
    // If nothing were gained here, the later comparison with 1.5 times this value would hold for
    // zero as well.
    EXPECT_GT(plainKill, 0);

    // A foe close to the other hero, but out of the leading one's reach.
    const Vec3 leader = Hero().Postion(), other = Hero(1).Postion();
    // Placed 2 units beyond the other hero, on the line leading away from the leader: a whirlwind
    // around that hero would hit it, one around the leader would not.
    Unit& aside = Spawn("tinCan", other + glm::normalize(other - leader) * 2.0f);
    ASSERT_GT(glm::distance(aside.Postion(), leader), 4);
    const float asideHp = aside.unitStatus->hp;
    Unit& swept = Spawn("tinCan", leader + Vec3(0, 0, 2));
    // One point of health makes the first hit fatal, so the kill surely belongs to the whirlwind.
    swept.unitStatus->hp = 1;
    const float whirlwindKill = gathered(swept, [&] {
        battle->AddAbilityList({Tables().abilityData["shared_whirlwind"]});
        ASSERT_TRUE(RunUntil([&] { return Hero().usingSkill != nullptr; }, 1));
        EXPECT_EQ(Hero().usingSkill->skillData->skillName, "share_battle_whirlwind");
        Run(0.2f);
        for (const UnitPtr& hero : Units().allyUnitList) {
            const bool leads = hero.get() == &Hero();
            EXPECT_EQ(hero->sceneInfo->ani->CurrentClip()->name == "spin", leads) << hero->unitData->strId;
            EXPECT_EQ(bool(hero->sceneInfo->obj->Find("whirlwind(Clone)")), leads) << hero->unitData->strId;
        }
    });
    EXPECT_FLOAT_EQ(whirlwindKill, 1.5f * plainKill);
    EXPECT_EQ(aside.unitStatus->hp, asideHp) << "only the gust that shows strikes";
    // The spin ends, and leaves the hero free to fight.
    EXPECT_TRUE(RunUntil([&] { return !Hero().usingSkill; }, 1));
}

TEST_F(BattleUnitTest, ARevivedUnitKeepsItsTurnInTheFrame) {
    Unit& first = Hero(0);
    Unit& second = Hero(1);
    Slay(first);
    Run(0.1f);
    Units().ReserveToResurrectionUnit(first, 1);
    Run(0.1f);
    // The revived hero is now last in the list. Without that, list order and turn order would be
    // the same and the result would prove nothing.
    ASSERT_EQ(Units().allyUnitList.back().get(), &first);

    // Units that fall in one frame are taken off in the order of their turns.
    first.unitStatus->hp = second.unitStatus->hp = 0;
    // Exactly one frame, so that both fall in it and their order shows whose turn came first.
    engine.RunFrames();
    std::vector<Unit*> fallen;
    for (const UnitPtr& unit : Units().GetUnitList(UnitManager::AllyDying | UnitManager::AllyDead))
        fallen.push_back(unit.get());
    EXPECT_THAT(fallen, ElementsAre(&first, &second));
}

TEST_F(BattleUnitTest, ABossChangesItsBodyWithItsPhase) {
    SceneUnitInfo& scene = *Spawn("boxBear", {0, 0, 15}).sceneInfo;
    // The animator and the marker of the first body are taken before the switch, because
    // afterwards the scene info answers with those of the new one.
    const auto inBox = scene.ani;
    const ObjectHandle hitPoint = scene.Marker(UnitMarkerType::HitPoint);
    scene.SelectPhase(1);
    EXPECT_NE(scene.ani, inBox);
    EXPECT_FALSE(hitPoint->IsActiveInHierarchy());
    EXPECT_TRUE(scene.Marker(UnitMarkerType::HitPoint)->IsActiveInHierarchy());
}

} // namespace
} // namespace velmora
