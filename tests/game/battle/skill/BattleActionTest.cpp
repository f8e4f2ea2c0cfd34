/*
 * Plays battle actions between one hero and one foe and checks what they leave behind in hit
 * points, stats, unit states, positions and looks. Apply lays a single action from a caster on a
 * target, Use plays a whole skill with nodes written as JSON, and Run lets battle time pass so
 * that ticks, durations and clean-up take place. Strike serves as the yardstick for damage, since
 * it fixes attack and armour before it measures a hit. In the value lists the fourth entry is the
 * duration in seconds.
 */
#include "SkillTest.h"

#include "engine/render/Material.h"

namespace velmora {
namespace {

using enum BattleActionType;
using Values = SkillNodeData_BattleAction::OverrideSkillValue;

class BattleActionTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        hero = &Hero();
        foe = &Foe({0, 0, 6});
    }

    /// The hit points that one blow of attack 110 against armour 10 takes.
    float Strike(const std::string& share = "1", float criticalChance = 0) {
        // These values stay on both units after the call, so a test that wants another attack has
        // to set it again after each strike. A hit comes to (110 - 10) x share, and a critical one
        // to twice that.
        UnitStatus& attacker = *hero->unitStatus;
        attacker.atk = 110;
        attacker.criticalChance = criticalChance;
        attacker.criticalDamageMul = 2;
        foe->unitStatus->arm = 10;
        const float before = foe->unitStatus->hp;
        Apply(*hero, *foe, damage, {share});
        return before - foe->unitStatus->hp;
    }

    // Both point at units that the battle holds; SetUp fills them in anew for each test.
    Unit* hero;
    Unit* foe;
};

TEST_F(BattleActionTest, DamageIsAttackLessArmourTimesItsFactors) {
    EXPECT_EQ(Strike("1.5"), 150);
    // A critical chance of 101 leaves nothing to luck, so the 150 of the plain hit doubles to 300.
    EXPECT_EQ(Strike("1.5", 101), 300);

    Apply(*hero, *hero, add_skill_param, {"normalAttack", "power", "1", "9"});
    Apply(*hero, *hero, mul_skill_param, {"normalAttack", "power", "3", "9"});
    Apply(*hero, *hero, set_skill_param, {"normalAttack", "power", "4", "9"});
    // "lots" is no number, so the fourth card must be left out with a log line. Had it counted,
    // the product at the end would differ.
    const ExpectedLog skipped("add_skill_param skipped");
    Apply(*hero, *hero, add_skill_param, {"normalAttack", "power", "lots", "9"});
    // A share of 0 takes no hit points, but the call sets attack to 110 and armour to 10 and puts
    // the critical chance, still 101 from the strike above, back to 0. The skill below relies on
    // all three.
    Strike("0");
    const float before = foe->unitStatus->hp;
    Use(*hero, "normalAttack", foe, R"({"paramDatas": [{"name": "power", "type": "FLOAT", "f": 1}], "nodes": [
        {"$type": "SkillNodeData_BattleAction", "triggerType": "SkillStarting", "overrideSkillValue": {"value1": "2"},
         "isValueMultiplierParam": true, "valueMultiplierParamName": "power", "valueMultiplier2": 0.5}]})");
    // Set, then add, then multiply, whatever the order of the cards: 100 x 2 x ((4 + 1) x 3) x 0.5.
    EXPECT_EQ(before - foe->unitStatus->hp, 1500);
}

TEST_F(BattleActionTest, RecordsChangeTheHitsThatFollow) {
    // Each case lists the records laid on the foe and the loss expected from each strike after
    // them. A reduction of 1.5 still lets half the hit through. Heavy armour with 40 and 0.75
    // takes the first 40 whole and a quarter of the other 60, which gives 55. A shield of 0.25 is
    // worth 30 and absorbs what a reduction has left: 100 becomes 50, then 20; the other order
    // would give 35.
    const struct {
        std::vector<std::pair<BattleActionType, Values>> records;
        std::vector<float> hits;
    } cases[] = {
        {{{reduce_damage, {"0.25"}}}, {75}},
        {{{reduce_damage, {"1.5"}}}, {50}},
        {{{reduce_damage, {"0.5"}}, {babarian, {"0", "0.5"}}}, {75}},
        {{{heavy_armor, {"40", "0.75"}}}, {55}},
        {{{bleed, {"0", "0", "1.25"}}}, {125}},
        {{{bleed, {"0", "0", "0.75"}}}, {50}},
        {{{invincible_shield, {"2"}}}, {0, 0, 100}},
        // Shields are worth the caster's attack of 120 times their value.
        {{{shield, {"1"}}}, {0, 80, 100}},
        {{{shield, {"0.25"}}, {shield, {"0.5"}}}, {10, 100}},
        {{{shield, {"0.25"}}, {reduce_damage, {"0.5"}}}, {20, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Strike leaves the attack at 110, so it has to go back to 120 before the shields of the
        // next case take their worth from it.
        hero->unitStatus->atk = 120;
        // The binding copies each pair, which allows the duration to be filled in although the
        // table is const.
        for (auto [kind, values] : c.records) {
            values.duration = "9";
            Apply(*hero, *foe, kind, values);
        }
        for (const float expected : c.hits) {
            EXPECT_EQ(Strike(), expected);
            Run(kStep);
        }
        // Records last 9 seconds, far longer than the few steps of a case, and would weigh on the
        // next one if they stayed.
        foe->RemoveAllBuffDebuff();
    }
}

TEST_F(BattleActionTest, AttackBoostsAddUpAndWearOffOneByOne) {
    const float plain = hero->unitStatus->atk;
    Apply(*hero, *hero, atk_up, {"0.5", "", "", "1"});
    Apply(*hero, *hero, atk_up, {"0.25", "", "", "2"});
    // The shares are summed before they are applied: 1 + 0.5 + 0.25 = 1.75, where multiplying
    // would give 1.875. After 1.1 seconds the first boost is gone, after 2.2 the second.
    for (const float factor : {1.75f, 1.25f, 1.f}) {
        EXPECT_FLOAT_EQ(hero->unitStatus->atk, plain * factor);
        Run(1.1f);
    }
}

TEST_F(BattleActionTest, PoisonStacksByCasterUpToItsLimit) {
    const Values dose{"1", "0.08", "0.02", "1.5"};
    // Two doses more than the limit of five; the surplus must not add damage.
    for (int i = 0; i < 7; ++i)
        Apply(*hero, *foe, poison, dose);
    Apply(Hero({3, 0, 0}), *foe, poison, dose);
    // Doses from one caster share a record, and the second hero's dose opens another.
    ASSERT_EQ(foe->buff.size(), 2u);

    const float before = foe->unitStatus->hp;
    // With a tick each second and a duration of 1.5, a single tick falls due. Six stacks of 10 %
    // make the 0.6 of maximum health below.
    Run(2);
    // One tick of five stacks and one of a single stack, each 8 % + 2 % x level 1.
    EXPECT_NEAR(before - foe->unitStatus->hp, foe->unitStatus->maxHp * 0.6f, 0.05);
    EXPECT_TRUE(foe->buff.empty());
}

TEST_F(BattleActionTest, HealingOverTimeKeepsItsRhythmAcrossARefresh) {
    foe->unitStatus->atk = 20;
    hero->unitStatus->hp = 1;
    // Each tick heals half the caster's attack of 20, so 10.
    const auto healing = Apply(*foe, *hero, dot_heal, {"1", "0.5", "", "3"});
    Run(2.5f);
    // Ticks at 1 and 2 seconds have brought the hero from 1 to 21. The refresh at 2.5 must leave
    // the next tick at 3 seconds, which gives 31; a rhythm begun afresh would tick at 3.5, after
    // the check.
    healing->Refresh();
    Run(0.6f);
    EXPECT_EQ(hero->unitStatus->hp, 31);
}

TEST_F(BattleActionTest, TheThornsOfACardCreditTheirWearer) {
    Apply(*hero, *hero, thorns_aura, {"0.5", "30", "", "9"});
    const float before = foe->unitStatus->hp;
    // Half of 40 comes back as 20, and half of 100 is cut to the limit of 30. Damage over time
    // returns nothing, so the third call adds nothing to the sum.
    hero->OnDamage(foe->battleSkill[0].get(), 40, DamageType::normal, nullptr);
    hero->OnDamage(foe->battleSkill[0].get(), 100, DamageType::normal, nullptr);
    hero->OnDamage(foe->battleSkill[0].get(), 100, DamageType::dot, nullptr);
    EXPECT_EQ(before - foe->unitStatus->hp, 20 + 30);
}

TEST_F(BattleActionTest, ARefusedCooldownCardUndoesNothing) {
    const auto data = std::make_shared<SkillNodeData_BattleAction>();
    data->battleActionType = cooltime_down;
    data->overrideSkillValue = Values{"ultimateSkill", "-2", "", "1"};
    // The Apply inside this line lays the first card, which stays in force; only its action data
    // is copied and changed to refuse an overlap.
    BattleActionData unstackable = *Apply(*hero, *hero, cooltime_down, *data->overrideSkillValue)->battleAction;
    unstackable.overlapAction = BattleActionOverlapAction::Ignore;
    const auto refused = std::make_shared<BattleSkillNode_BattleAction>(SkillNodeArgs{hero, nullptr, data, {hero}});
    // The node keeps a pointer to the local copy, which therefore has to outlive Destroy.
    refused->battleAction = &unstackable;
    refused->Init();
    refused->Destroy();

    // Still -2: the refused card neither added its own -2 nor gave back the first card's when it
    // was destroyed.
    EXPECT_EQ(hero->ultimateSkill->cooltimeDown, -2);
    Run(1.1f);
    EXPECT_EQ(hero->ultimateSkill->cooltimeDown, 0);
}

TEST_F(BattleActionTest, AStunBreaksOffASkillUnlessTheTargetIsImmune) {
    const SkillPtr bite = Use(*foe, "normalAttack", hero);
    Apply(*hero, *foe, stun, {.duration = "1"});
    Apply(*hero, *hero, cc_immune, {.duration = "9"});
    Apply(*foe, *hero, stun, {.duration = "1"});
    // Brings the state flags up to date without letting time pass. The immunity was laid before
    // the stun, so the flag must stay down.
    Nodes().UpdateUnitState();
    EXPECT_FALSE(hero->unitStateInfo.stun);

    Run(0.1f);
    EXPECT_TRUE(foe->unitStateInfo.cantAttack);
    EXPECT_TRUE(bite->isAborted);
    Run(1);
    EXPECT_FALSE(foe->unitStateInfo.cantAttack);
}

TEST_F(BattleActionTest, KnockbackFollowsItsCurveAwayFromTheCaster) {
    Use(*hero, "normalAttack", foe,
        R"({"nodes": [{"$type": "SkillNodeData_BattleAction", "triggerType": "SkillStarting",
        "battleActionType": "knockback", "distance": 4, "playTimeLength": 1, "curve": [[0, 0], [1, 1]]}]})");
    Run(0.5f);
    // With a straight curve, half the time covers half the distance: 6 + 2 = 8, and 6 + 4 = 10 at
    // the end.
    EXPECT_NEAR(foe->Postion().z, 8, 0.01);
    Run(1);
    EXPECT_NEAR(foe->Postion().z, 10, 0.01);
}

TEST_F(BattleActionTest, TheLookOfAnActionEndsEvenWhenItsCasterIsDead) {
    Apply(*foe, *hero, stun, {.duration = "3"});
    foe->SetDying();
    Run(2);
    ASSERT_EQ(battle->unitManager->deadList.size(), 1u);
    // The one object left is the look of the stun on the hero, which has a second to go although
    // its caster is already on the dead list.
    EXPECT_EQ(ObjectsInUse(), 1);
    Run(1.1f);
    EXPECT_EQ(ObjectsInUse(), 0);
}

TEST_F(BattleActionTest, NothingLastingLandsOnAFallenUnit) {
    foe->SetDying();
    Run(0.1f);
    Apply(*hero, *foe, moveSpeed_down, {"0.5", "", "", "9"});
    EXPECT_TRUE(foe->buff.empty());
    Run(2);
    EXPECT_EQ(ObjectsInUse(), 0);
}

TEST_F(BattleActionTest, ACrowdControlShowsOnItsVictimUntilItWearsOff) {
    const struct {
        BattleActionType kind;
        bool tinted;
    } looks[]{{freeze, true}, {time_stop, true}, {sleep, true}, {charm, true}, {silence, false}, {stun, false}};
    const std::shared_ptr<Material> skin = foe->sceneInfo->mats.at(0);
    // Read before any action, as the colour that the material must come back to after every look.
    const Color own = skin->GetColor("_colorParam");
    for (const auto [kind, tinted] : looks) {
        SCOPED_TRACE(EnumName(kind));
        Apply(*hero, *foe, kind, {.value1 = "9", .duration = "1"});
        Run(0.1f);
        EXPECT_EQ(ObjectsInUse(), 1);
        EXPECT_EQ(skin->GetColor("_colorParam") != own, tinted);
        Run(1.5f);
        EXPECT_EQ(ObjectsInUse(), 0);
        EXPECT_EQ(skin->GetColor("_colorParam"), own);
    }
}

TEST_F(BattleActionTest, ATintGoesNoFurtherThanItsColourAndTheModelGoesBackInItsOwn) {
    const std::shared_ptr<Material> skin = foe->sceneInfo->mats.at(0);
    const Color own = skin->GetColor("_colorParam");
    // The curve stands at 2, twice the full tint, yet the colour must stop at pure red. The node
    // would run for 9 seconds, so only the death of the foe can bring the old colour back within
    // the 2 seconds below.
    Use(*hero, "normalAttack", foe, R"({"nodes": [{"$type": "SkillNodeData_ChangeColor", "triggerType": "SkillStarting",
        "nodeTargetType": "SkillUseTarget", "color": "#ff0000", "curve": 2, "playTimeLength": 9}]})");
    Run(0.1f);
    EXPECT_EQ(skin->GetColor("_colorParam"), (Color{1, 0, 0, 1}));
    foe->SetDying();
    Run(2);
    EXPECT_EQ(skin->GetColor("_colorParam"), own);
}

} // namespace

} // namespace velmora
