/*
 * Runs authored skills of heroes and enemies by id and checks the effects that their scripts bring
 * about. Units come from Spawn, Foe or Sturdy, a skill is started with Use, and after Run the
 * tests look at hit points, records, statistics or lines of the log. Tests that loop over several
 * cases in one battle let their units die and run on for a while, so that nothing of one case
 * reaches the next.
 */
#include "SkillTest.h"

#include "engine/animation/Animator.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/record/Packet_BattleStatisticsInfo.h"

namespace velmora {
namespace {

/// The authored skills whose scripts decide what happens, each with what a script that did nothing would lose.
class SkillScriptsTest : public SkillTest {
protected:
    // The sink refers to this fixture, so it is removed before the rest is torn down. Tests that
    // count no lines pass the initial -1.
    void TearDown() override {
        Log::RemoveSink(sink_);
        SkillTest::TearDown();
    }

    /// A hero of the player's that nothing kills by accident.
    Unit& Sturdy(const std::string& id, Vec3 position, StarType star = StarType::s0, int privateStar = 0) {
        // Only the current hit points are raised; maxHp keeps the unit's own value, which the
        // tests of passives compare.
        Unit& unit = Spawn(id, TeamType::player, position, star, privateStar);
        unit.unitStatus->hp = 100'000;
        return unit;
    }

    // Returns the first record of the kind, or null if the unit has none. The pointer does not
    // keep the record alive, so it should be read before time moves on.
    static const BattleSkillNode_BattleAction* Record(const Unit& unit, BattleActionType kind) {
        const auto& records = unit.GetVaildBuff();
        const auto found = std::ranges::find(records, kind, &BattleSkillNode_BattleAction::Kind);
        return found == records.end() ? nullptr : found->get();
    }

    /// Counts the lines of the log that contain the text from now on.
    void CountLog(std::string text) {
        // Each matching line adds 1. There is room for one sink, so a test calls this once and
        // compares the count before and after each case.
        sink_ = Log::AddSink(
            [this, text](LogLevel, std::string_view line) { logged += line.find(text) != std::string_view::npos; });
    }

    int logged = 0;

private:
    int sink_ = -1;
};

TEST_F(SkillScriptsTest, NormalAttacksThatTheirScriptsCarryOutStillHit) {
    for (const char* id :
         {"012_tepes", "014_selachi", "dinoScratcher", "equipBoss_dark_dinoScratcher", "equipBoss_dark_tepes"}) {
        SCOPED_TRACE(id);
        // Ids of heroes begin with a digit, those of enemies with a letter. That settles the side
        // of the caster and who stands opposite.
        const bool isHero = std::isdigit(id[0]);
        Unit& caster = Spawn(id, isHero ? TeamType::player : TeamType::enemy, kZero);
        Unit& foe = isHero ? Foe({0, 0, 2.5f}) : Sturdy("pea", {0, 0, 4});
        Use(caster, "normalAttack", &foe);
        Run(3);
        // Both kinds of target start with 100,000 hit points, so any loss means that the script
        // struck.
        EXPECT_LT(foe.unitStatus->hp, 100'000);
        caster.SetDying();
        foe.SetDying();
        Run(1);
    }
}

TEST_F(SkillScriptsTest, AFriendInTheLaneOfAnUltimateIsNeitherHurtNorShovedIntoTheFoe) {
    // Mikel's dash runs through the friend; the others strike or cover the lane that the friend stands in.
    for (const char* id :
         {"043_mikel", "005_cecilia", "012_tepes", "013_nepe", "014_selachi", "016_teru", "022_neel", "036_leo",
          "038_greg", "044_pamela", "046_salem", "047_yarka", "048_lucrecia", "050_arzen", "052_hyur", "052_saya"}) {
        SCOPED_TRACE(id);
        // Fifth star and private weapon together, so that the additions of the weapon run as well.
        Unit& caster = Sturdy(id, {-3, 0, 0}, StarType::s5, 1);
        Unit& ally = Sturdy("048_lucrecia", {-3, 0, 2});
        Unit& foe = Foe({-3, 0, 4});
        Use(caster, "ultimateSkill", &foe);
        Run(3);
        // A foe pulled in may strike back; whatever the friend took beyond the foe's blows came from its own side.
        const auto taken = [](const Unit& unit) { return unit.unitStatus->statisticsInfo->gotDamage; };
        // What the foe dealt and the caster did not take must have gone to the friend. If the foe
        // deals 30 and the caster takes 10, the friend may have taken 20; anything above that came
        // from the caster.
        const float foesBlows = foe.unitStatus->statisticsInfo->dealedDamage - taken(caster);
        EXPECT_NEAR(taken(ally), foesBlows, 0.01f);
        EXPECT_LT(Distance(ally.Postion(), Vec3(-3, 0, 2)), 1) << "shoved along the lane into the foe's reach";
        for (Unit* unit : {&caster, &ally, &foe})
            unit->SetDying();
        Run(1);
    }
}

TEST_F(SkillScriptsTest, PamelaPuffsUpToBlowHerBubbleRoundAFoeOfTheUsualSize) {
    Unit& pamela = Spawn("044_pamela", TeamType::player, kZero);
    Unit& foe = Foe({0, 0, 5});
    Use(pamela, "ultimateSkill", &foe);
    Run(1);
    // At 1 second the growing clip is playing and the bubble is already closed; the damage is only
    // looked for at 3 seconds.
    EXPECT_EQ(Require(pamela.sceneInfo->ani->CurrentClip()).name, "grow");
    EXPECT_TRUE(foe.unitStateInfo.stun) << "the bubble holds the foe";
    Run(2);
    EXPECT_LT(foe.unitStatus->hp, 100'000) << "and pops";
}

TEST_F(SkillScriptsTest, LeoPutsAwayHisBladeWhileHisCutsFlyAndShowsItWhenBack) {
    Unit& leo = Spawn("036_leo", TeamType::player, kZero);
    Unit& foe = Foe({0, 0, 6});
    Use(leo, "ultimateSkill", &foe);
    Run(0.8f);
    EXPECT_FALSE(leo.sceneInfo->showWeapon);
    // The foe stands at 6, so a greater distance from the start puts Leo past him. By 2 seconds he
    // must be back within 0.1 of where he began.
    EXPECT_GT(Distance(leo.Postion(), kZero), 6) << "behind the foe";
    Run(1.2f);
    EXPECT_TRUE(leo.sceneInfo->showWeapon);
    EXPECT_LT(Distance(leo.Postion(), kZero), 0.1f);
}

TEST_F(SkillScriptsTest, AHeroLeftInTheFrostNovaIsFrozenAndAngersThePenguin) {
    CountLog("OnGimmickFailed");
    // One hero stands inside the reach of the nova and then, in the second round, outside it. The
    // far one at 12 is the control for both rounds.
    for (const float nearest : {3.f, 9.f}) {
        SCOPED_TRACE(nearest);
        const int before = logged;
        Unit& penguin = Spawn("magicPenguin", TeamType::enemy, kZero);
        Unit& near = Sturdy("048_lucrecia", {0, 0, nearest});
        Unit& far = Sturdy("048_lucrecia", {0, 0, 12});
        Use(penguin, "gimmick_1", &near);
        Run(3.2f);
        // Being caught brings three things together: the hero is frozen, the penguin gains attack,
        // and one failure is logged. With nobody caught none of them may happen.
        const bool caught = nearest < 7;
        EXPECT_EQ(Record(near, BattleActionType::freeze) != nullptr, caught);
        EXPECT_FALSE(Record(far, BattleActionType::freeze));
        EXPECT_EQ(Record(penguin, BattleActionType::atk_up) != nullptr, caught);
        EXPECT_EQ(logged - before, caught ? 1 : 0);
        for (Unit* unit : {&penguin, &near, &far})
            unit->SetDying();
        Run(3);
    }
}

TEST_F(SkillScriptsTest, SnowballsThatOutlastTheirRingsHealThePenguinAndThawIntoABlizzard) {
    CountLog("OnGimmickFailed");
    for (const bool broken : {true, false}) {
        SCOPED_TRACE(broken ? "every snowball broken" : "none broken");
        const int before = logged;
        Unit& penguin = Spawn("magicPenguin", TeamType::enemy, kZero);
        Unit& hero = Sturdy("048_lucrecia", {0, 0, 20});
        // Half health leaves room for the healing to show.
        const float hurt = penguin.unitStatus->hp = penguin.unitStatus->maxHp / 2;
        Use(penguin, "gimmick_2", &hero);
        Run(2);
        // Snowballs are units with the penguin as their parent. The loop walks a copy of the list,
        // so a change to the original while they die cannot upset it.
        if (broken)
            for (const UnitPtr& unit : std::vector(battle->unitManager->allUnitList))
                if (unit->parentUnitBase == &penguin)
                    unit->SetDying();
        Run(7);
        EXPECT_EQ(hero.unitStatus->hp < 100'000, !broken);
        EXPECT_EQ(penguin.unitStatus->hp > hurt, !broken);
        // More than one line is accepted, since only the fact of a failure matters here and not
        // how many snowballs caused it.
        EXPECT_EQ(logged > before, !broken);
        penguin.SetDying();
        hero.SetDying();
        Run(3);
    }
}

TEST_F(SkillScriptsTest, TheSaucePourScaldsEachHeroOnceHoweverLongHeStandsInIt) {
    Unit& pot = Spawn("slimePot", TeamType::enemy, kZero);
    Unit& hero = Sturdy("048_lucrecia", {0, 0, 6});
    Use(pot, "saucePour", &hero);
    int scalds = 0;
    // Goes step by step and counts each step that costs hit points; a single check at the end
    // could not tell one scald from several.
    for (float last = hero.unitStatus->hp, time = 0; time < 4; time += kStep) {
        Run(kStep);
        scalds += hero.unitStatus->hp < last;
        last = hero.unitStatus->hp;
    }
    EXPECT_EQ(scalds, 1);
    EXPECT_TRUE(Record(hero, BattleActionType::moveSpeed_down)) << "and slows him while he stays";
}

TEST_F(SkillScriptsTest, PrivateWeaponsAddToTheUltimatesFromTheFifthStar) {
    // The shield is a multiple of the hero's attack, and both boosts are the first value of the
    // attack record, with 0 for no record.
    struct Case {
        StarType star;
        int privateStar;
        float shield, nobleBoost, wildBoost;
    };
    // What each hero gives himself, as one of his squad: Arzen a second shield, in his attacks; Teru, a noble, and
    // Mikel, a wild one, a larger attack boost.
    const auto given = [&](const char* id, const Case& c, auto measure) {
        Unit& hero = Sturdy(id, kZero, c.star, c.privateStar);
        Unit& foe = Foe({0, 0, 4});
        Use(hero, "ultimateSkill", &foe);
        // Long enough for the gift to have been made and short enough for it to be still there.
        Run(1.5f);
        const float amount = measure(hero);
        hero.SetDying();
        foe.SetDying();
        Run(3);
        return amount;
    };
    const auto boost = [](const Unit& hero) {
        const auto* record = Record(hero, BattleActionType::atk_up);
        return record ? record->value1 : 0;
    };
    // The full addition needs both the weapon and the fifth star. With both, the shield grows from
    // 2.5 to 4 and Teru's boost from 0.35 to 0.55. The weapon alone leaves those two as they were,
    // but already gives Mikel 0.15, which the fifth star raises to 0.35.
    for (const Case& c : {Case{StarType::s5, 0, 2.5f, 0.35f, 0}, Case{StarType::s5, 1, 4, 0.55f, 0.35f},
                          Case{StarType::s0, 1, 2.5f, 0.35f, 0.15f}}) {
        SCOPED_TRACE(fmt::format("star {}, private star {}", ToInt(c.star), c.privateStar));
        EXPECT_NEAR(
            given("050_arzen", c, [](const Unit& arzen) { return arzen.GetShieldAmount() / arzen.unitStatus->atk; }),
            c.shield, 1e-4f);
        EXPECT_FLOAT_EQ(given("016_teru", c, boost), c.nobleBoost);
        EXPECT_FLOAT_EQ(given("043_mikel", c, boost), c.wildBoost);
    }
}

TEST_F(SkillScriptsTest, PrivatePassivesGuardTheirHeroAndTheWeakestFriendAndStrengthenTheSquad) {
    // Taken as a number before the second Arzen arrives, so it stays the measure for a hero
    // without the weapon.
    const float plainHp = Sturdy("050_arzen", {5, 0, 0}, StarType::s5).unitStatus->maxHp;
    Unit& arzen = Sturdy("050_arzen", kZero, StarType::s5, 1);
    EXPECT_FLOAT_EQ(arzen.unitStatus->maxHp, plainHp * 1.15f);

    arzen.unitStatus->hp = arzen.unitStatus->maxHp * 0.25f;
    Run(0.1f);
    EXPECT_TRUE(Record(arzen, BattleActionType::def_up)) << "hurt badly, he hardens";

    Unit& mikel = Sturdy("043_mikel", {-3, 0, 0}, StarType::s5, 1);
    Unit& friendInNeed = Sturdy("048_lucrecia", {-5, 0, -1});
    // So little health makes this friend the weakest when Mikel's ultimate chooses whom to guard.
    friendInNeed.unitStatus->hp = 10;
    Unit& foe = Foe({-3, 0, 4});
    Use(mikel, "ultimateSkill", &foe);
    Run(2);
    // Sets the health to nothing directly, without a blow. The guard has to step in within the
    // next 0.1 seconds, before the friend counts as fallen.
    friendInNeed.unitStatus->hp = 0;
    Run(0.1f);
    EXPECT_TRUE(friendInNeed.IsAlive());
    EXPECT_GT(friendInNeed.unitStatus->hp, 1) << "saved at 1, then healed";

    // Teru's weapon adds health to the whole squad, and more to the bright churu.
    Unit& pamela = Sturdy("044_pamela", {4, 0, 4});
    Unit& lucrecia = Sturdy("048_lucrecia", {-4, 0, 4});
    // Both values are read before Teru joins, since his weapon changes them.
    const float pamelaHp = pamela.unitStatus->maxHp, lucreciaHp = lucrecia.unitStatus->maxHp;
    Sturdy("016_teru", {0, 0, -4}, StarType::s5, 1);
    for (Unit* mate : {&pamela, &lucrecia})
        mate->unitStatus->RecalculateAll();
    EXPECT_FLOAT_EQ(pamela.unitStatus->maxHp, pamelaHp * 1.1f);
    EXPECT_FLOAT_EQ(lucrecia.unitStatus->maxHp, lucreciaHp * 1.05f);
}

} // namespace

} // namespace velmora
