/*
 * Follows whole skill uses through time: when a use ends, how triggers start further nodes, what
 * presentation nodes and hero scripts undo, and how missiles fly. Tests put node JSON together
 * with Prick, Play and Fire, start it through Use and move time on with Run. Damage is counted in
 * whole measures of maximum health, which Prick deals and Hits reads back. Fire also leaves the
 * missile node in launcher, from which Headings and several tests read the missiles in flight.
 */
#include "SkillTest.h"

#include "game/battle/skill/node/BattleSkillNode_Missile.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Takes one full measure of health from whoever comes with the trigger.
std::string Prick(std::string_view trigger, std::string_view more = "") {
    // Doubled braces come out of fmt as single ones. The extra fields are put in right behind a
    // member, so they have to begin with a comma.
    return fmt::format(R"({{"$type": "SkillNodeData_BattleAction", "triggerType": "OnTrigger", "startTriggerName": "{}",
        "battleActionType": "damage_by_max_hp", "overrideSkillValue": {{"value1": "1"}} {}}})",
                       trigger, more);
}

class SkillFlowTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        hero = &Hero();
    }

    // Joins the nodes with commas into one skill for the hero's normal attack. An entry may be
    // empty or hold several nodes of its own. The last argument adds members beside "nodes" and
    // must begin with a comma.
    SkillPtr Play(Unit& target, std::initializer_list<std::string> nodes, std::string_view more = "") {
        std::string list;
        for (const std::string& node : nodes)
            list += (list.empty() ? "" : ",") + node;
        return Use(*hero, "normalAttack", &target, fmt::format(R"({{"nodes": [{}] {}}})", list, more));
    }

    /// Missiles of radius 0.5 that fly 10 units a second and raise "hit".
    SkillPtr Fire(Unit& target, std::string_view options, std::string_view script = "", bool outlivesUse = true,
                  std::string_view more = "") {
        // The options are placed behind the travel distance and its comma, so they must hold at
        // least one member and begin without a comma. The flag is turned round on the way in,
        // since the file says whether a missile is destroyed with the skill. At speed 10 over a
        // distance of 20 a straight flight takes 2 seconds.
        const std::string missile = fmt::format(R"({{"$type": "SkillNodeData_Missile", "triggerType": "SkillStarting",
            "defaultPrefabPath": "Effect/048_lucrecia/cork", "destroyWithSkillEnd": {}, "missileDefaultScript": {{{}}},
            "missileDefaultTrigger": {{"sendTriggerOnHit": true, "sendTriggerOnHitName": "hit"}},
            "missileDefaultOption": {{"misslieScale": {{"value": 0.5}}, "missileMoveSpeed": {{"value": 10}},
                                      "missileMoveDistance": {{"value": 20}}, {}}}}})",
                                                !outlivesUse, script, options);
        const SkillPtr use = Play(target, {missile, Prick("hit")}, more);
        // The missile node starts with the skill and is the latest to play, while the Prick node
        // still waits for "hit". A later call replaces the launcher, so Headings speaks of the
        // latest shot only.
        launcher = std::dynamic_pointer_cast<BattleSkillNode_Missile>(Nodes().PlayingNodes().back());
        return use;
    }

    // Gives the headings in whole degrees from 0 up to 359, in the order in which the missiles
    // stand in the list; 0 looks along z and 90 along x.
    std::vector<int> Headings() const {
        std::vector<int> degrees;
        for (const auto& missile : launcher->missileObjectList)
            degrees.push_back(RoundToInt(EulerAngles(missile->obj->Rotation()).y) % 360);
        return degrees;
    }

    // Counts from 100,000 hit points, so it holds only for a unit that started with that many and
    // was not healed.
    static int Hits(const Unit& foe) { return RoundToInt((100'000 - foe.unitStatus->hp) / foe.unitStatus->maxHp); }

    Unit* hero;
    // Shared ownership keeps the node readable after the battle has let go of it.
    std::shared_ptr<BattleSkillNode_Missile> launcher;
};

TEST_F(SkillFlowTest, AUseEndsAtItsPlannedLengthOrByItsEndNode) {
    Unit& foe = Foe({0, 0, 6});
    // An empty use lasts 3 seconds. A disabled node does not lengthen it, although it would start
    // at 5. In the last case the end node, which starts at 2 by default, cuts off a dialogue of 9
    // seconds after a further half second.
    const std::pair<std::string, float> cases[] = {
        {"", 3},
        {R"({"$type": "SkillNodeData_BattleAction", "startTime": 1.5})", 1.6f},
        {R"({"$type": "SkillNodeData_Dialog", "startTime": 1}, {"$type": "SkillNodeData_Dialog", "startTime": 5, "enable": false})",
         3},
        {R"({"$type": "SkillNodeData_Dialog", "playTimeLength": 9}, {"$type": "SkillNodeData_SkillEnd", "skillEndType": "Delay"})",
         2.5f},
    };
    for (const auto& [nodes, length] : cases) {
        const SkillPtr use = Play(foe, {nodes});
        // Checks 0.05 seconds before and after the expected length, so an end that comes too early
        // fails as well as one that comes too late.
        Run(length - 0.05f);
        EXPECT_TRUE(use->isInUse) << nodes;
        Run(0.1f);
        EXPECT_FALSE(use->isInUse) << nodes;
    }
}

TEST_F(SkillFlowTest, TriggersStartNodesOnTheirSenderByConditionAndCount) {
    Unit& foe = Foe({0, 0, 6});
    // The trigger comes from the foe, and the node aimed at Self follows it there for four hits.
    // Of the others only the one marked to run once adds a hit. The parameter n is listed twice
    // and the later value 3 holds, so the condition for 2 fails; had the first value held, four
    // more hits would follow.
    Play(foe,
         {R"({"$type": "SkillNodeData_SendTrigger", "triggerType": "SkillStarting", "nodeTargetType": "SkillUseTarget",
                   "skillTriggerType": "OnTick", "tick": 0.3, "delayTime": 1, "raiseTrigger": "go"})",
          Prick("go", R"(, "nodeTargetType": "Self")"), Prick("go", R"(, "onlyOnce": true)"), Prick("other"),
          Prick("go", R"(, "condition": "Param", "conditionParamName": "n", "conditionValue": "2")"),
          Prick("go", R"(, "privateWeapon": true)"),
          Prick("go", R"(, "nodeTargetType": "SubTargetFilter", "targetFilterIndex": 7)")},
         R"(, "paramDatas": [{"name": "n", "i": 2}, {"name": "n", "i": 3}])");
    Run(2);
    // At 0, 0.3, 0.6 and 0.9 s, and one more from the node that runs only once.
    EXPECT_EQ(Hits(foe), 5);
}

TEST_F(SkillFlowTest, ANodeThatFailsIsLoggedAndTheOthersGoOn) {
    Unit& foe = Foe({0, 0, 6});
    // The expectations stand ahead of the calls that write the lines.
    const ExpectedLog untyped("StartSkillNode Error: 048_lucrecia_normalAttack");
    const ExpectedLog broken("UpdateSkillNode Error: ");
    const ExpectedLog unreservable("Need to implement node : Missile");
    Nodes().ReserveBattleSkillNode(hero, &foe, nullptr, nullptr, std::make_shared<SkillNodeData_Missile>());
    // Without a skill this one has nowhere to raise its trigger.
    const SkillPtr use = Play(
        foe,
        {"{}", R"({"$type": "SkillNodeData_SendTrigger", "nodeTargetType": "SkillUseTarget", "raiseTrigger": "go"})",
         Prick("go")});
    Nodes().StartSkillNode(hero, &foe, nullptr, nullptr, use->nodesInSkillUse.front());
    Run(2);
    // One line in 2 seconds of updates: a node that throws is dropped and not tried again at each
    // step.
    EXPECT_EQ(broken.Count(), 1);
    // The nodes of the use itself went on beside the faulty ones, and its own trigger led to one
    // hit.
    EXPECT_EQ(Hits(foe), 1);
}

TEST_F(SkillFlowTest, PresentationNodesDoTheirPartAndUndoItWithTheUse) {
    Unit& foe = Foe({0, 0, 12});
    const ObjectHandle model = hero->Body()->Child(0);
    // Builds a node that starts with the skill and lasts one second. Further fields must begin
    // with a comma.
    const auto first = [](std::string_view type, std::string_view fields = "") {
        return fmt::format(R"({{"$type": "SkillNodeData_{}", "triggerType": "SkillStarting", "playTimeLength": 1 {}}})",
                           type, fields);
    };
    // Off centre, so that the move shows: 4 units a second for half a second bring the hero from
    // -4 to -2 along x, while the foe stands along z.
    hero->Body()->SetPosition({-4, 0, 0});
    Play(foe, {first("TimeScale"), first("TimeScale", R"(, "timeScale": 0.2)"),
               first("MoveDirecting", R"(, "moveSpeed": 4)"),
               first("ObjectOnOff", fmt::format(R"(, "onOffObjPath": "{}")", model->name)),
               first("ObjectOnOff", R"(, "controlType": "CreateDestroy", "createObjPrefabPath": "Effect/skill/hurt")"),
               first("SkillDirecting"), first("Effect", R"(, "effectPath": "Effect/skill/hurt")"),
               first("DamageEffect"), first("CameraShake"), first("ChangeEnvColor"), first("AniSetting")});
    Run(0.5f);
    // Two time scales run at once, and the slower one holds.
    EXPECT_EQ(Nodes().GetSkillTimeScale(), 0.2f);
    EXPECT_NEAR(hero->Postion().x, -2, 0.01);
    EXPECT_FALSE(model->IsActive());
    EXPECT_TRUE(hero->Body()->Find("temp_obj"));
    EXPECT_TRUE(Nodes().ExistSkillDirecting(*hero));

    // Now 1.5 seconds in, each node's single second is over, and what it changed must be as
    // before.
    Run(1);
    game->RunFrames();
    EXPECT_EQ(Nodes().GetSkillTimeScale(), 1);
    EXPECT_TRUE(model->IsActive());
    EXPECT_FALSE(hero->Body()->Find("temp_obj"));
    EXPECT_FALSE(Nodes().ExistSkillDirecting());
    EXPECT_EQ(ObjectsInUse(), 0);
}

TEST_F(SkillFlowTest, HeroScriptsTurnHitsIntoHealingAndArmour) {
    Unit& tepes = Spawn("012_tepes", TeamType::player, {8, 0, 8});
    Unit& bitten = Foe({8, 0, 11});
    // Low health leaves room for the healing, which is 15 % of the damage dealt.
    tepes.unitStatus->hp = 1;
    Use(tepes, "ultimateSkill", &bitten);
    Run(2);
    EXPECT_GT(Hits(bitten), 0);
    EXPECT_NEAR(tepes.unitStatus->hp, 1 + 0.15f * (100'000 - bitten.unitStatus->hp), 0.05);

    // Four foes are hit, of which three count.
    Unit& greg = Spawn("038_greg", TeamType::player, {-7, 0, -7});
    const float armour = greg.unitStatus->arm;
    Unit* target = nullptr;
    // The last foe placed becomes the target; all four stand 3 units from Greg.
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward})
        target = &Foe(greg.Postion() + side * 3.f);
    Use(greg, "ultimateSkill", target);
    Run(1);
    // Each foe that counts adds the full armour once: 1 + 3 = 4. A fourth would make it 5.
    EXPECT_FLOAT_EQ(greg.unitStatus->arm, armour * 4);
}

TEST_F(SkillFlowTest, CircleVolleysTurnByWholeDegrees) {
    Unit& foe = Foe({12, 0, 0});
    Fire(foe,
         R"("trajectoryCount": {"value": 7}, "missileCount": {"value": 2}, "missileSpawnInterval": {"value": 0.1})", "",
         true, R"(, "paramDatas": [{"name": "missileCount", "i": 7}])");
    Run(0.05f);
    // 360 / 7 is 51.4, cut to steps of 51. The foe lies along x, so the circle starts at 90 and
    // reaches 345; the seventh heading is 396, which is 36.
    EXPECT_THAT(Headings(), ElementsAre(90, 141, 192, 243, 294, 345, 36));
    Run(0.1f);
    // Index 7 is the first missile of the second volley, fired 0.1 seconds later. It starts one
    // step further round, at 90 + 51.
    EXPECT_EQ(Headings().at(7), 141);
}

TEST_F(SkillFlowTest, AMissileHitsOneMoreFoeThanItPiercesEvenAfterItsUse) {
    std::vector<Unit*> row;
    for (const float z : {3.f, 6.f, 9.f, 12.f})
        row.push_back(&Foe({0, 0, z}));
    const SkillPtr use = Fire(*row[0], R"("missilePierceCount": {"value": 2})");
    Run(0.6f);
    // The use is over while the missile is still on its way along the row, so the later hits prove
    // that it flies on without it.
    EXPECT_FALSE(use->isInUse);
    Run(2);
    // Piercing two foes means hitting three; the fourth stays whole. Once the missile is done, the
    // hero must not hold on to the use either.
    EXPECT_THAT((std::array{Hits(*row[0]), Hits(*row[1]), Hits(*row[2]), Hits(*row[3])}), ElementsAre(1, 1, 1, 0));
    EXPECT_TRUE(hero->usedSkill.empty());
}

TEST_F(SkillFlowTest, ABouncingMissileGoesBackAndForth) {
    Unit& first = Foe({0, 0, 4});
    Unit& second = Foe({5, 0, 4});
    // A pierce count of 4 allows five hits, taken in turn: first, second, first, second, first.
    Fire(first, R"("missilePierceCount": {"value": 4})", R"("missileObjectType": "Bounce")");
    Run(5);
    EXPECT_EQ(Hits(first), 3);
    EXPECT_EQ(Hits(second), 2);
}

TEST_F(SkillFlowTest, MissilesOrbitAndHomeAtTheirRates) {
    Unit& foe = Foe({0, 0, 12});
    Fire(foe, R"("missileOffset": {"value": 2})", R"("missileObjectType": "Orbit")");
    Run(0.1f);
    // One radian clockwise from straight ahead.
    EXPECT_LT(Distance(launcher->missileObjectList.at(0)->obj->Position(), 2.f * Vec3(std::sin(1.f), 0, std::cos(1.f))),
              0.01f);
    Run(2);

    // This foe is 4 units away to the right, the other 12 straight ahead. Half a radian in 0.1
    // seconds is 28.6 degrees, rounded to 29.
    Foe({4, 0, 0});
    Fire(foe, R"("missileOffset": {"value": 0})", R"("missileObjectType": "Nearby")");
    Run(0.1f);
    EXPECT_THAT(Headings(), ElementsAre(29)) << "half a radian toward the nearer foe";
}

TEST_F(SkillFlowTest, MissilesThatEndWithTheUseGoBackToThePool) {
    Unit& foe = Foe({0, 0, 12});
    // Here the missiles are tied to the use. The foe is 12 units off, more than a second of
    // flight, and the use ends before any of them arrives.
    Fire(foe, R"("trajectoryCount": {"value": 4})", "", false);
    Run(0.3f);
    EXPECT_EQ(ObjectsInUse(), 4);
    Run(2);
    EXPECT_EQ(ObjectsInUse(), 0);
    EXPECT_EQ(Hits(foe), 0);
}

TEST_F(SkillFlowTest, APooledMissileLosesItsStrongLookAgain) {
    Unit& foe = Foe({0, 0, 3});
    const auto card =
        Apply(*hero, *hero, BattleActionType::add_skill_param, {"normalAttack", "damageMultiplier", "0.5", "99"});
    // The first shot is fired with the card and the second without it. The second has to between
    // them lose the strong look that the first one gave the pooled object.
    for (const bool isStrong : {true, false}) {
        Fire(foe, R"("missilePierceCount": {"value": 0})", "", true,
             R"(, "paramDatas": [{"name": "damageMultiplier", "type": "FLOAT", "f": 1}])");
        Run(0.05f);
        const ObjectHandle missile = launcher->missileObjectList.at(0)->obj;
        EXPECT_EQ(missile->FindDeep("attackUp")->IsActive(), isStrong);
        EXPECT_EQ(missile->FindDeep("default")->IsActive(), !isStrong);
        hero->RemoveBuff(*card);
        // Lets the missile strike the foe 3 units away and go back to the pool, so that the next
        // shot can take it out again.
        Run(1);
    }
}

TEST_F(SkillFlowTest, AChainSkipsAHeroThatHasLostItsModel) {
    Unit& saya = Spawn("052_saya", TeamType::player, {0, 0, 4});
    Unit& far = Hero({0, 0, 11});
    // At 1 hit point any healing shows.
    far.unitStatus->hp = 1;
    Use(saya, "ultimateSkill", &far);
    Run(0.61f);
    // The model goes while the chain is under way. The far hero must still be reached although the
    // nearer one can no longer be.
    hero->DestroyObject();
    Run(2);
    EXPECT_GT(far.unitStatus->hp, 1);
}

TEST_F(SkillFlowTest, ScriptsUndoWhatTheyBeganEvenWhenAborted) {
    Unit& leo = Spawn("036_leo", TeamType::player, {3, 0, 0});
    Unit& bear = Spawn("boxBear", TeamType::enemy, {3, 0, 7});
    Use(leo, "ultimateSkill", &bear);
    Use(bear, "phase2Annoying", &leo);
    Run(0.1f);
    EXPECT_TRUE(leo.sceneInfo->showWeaponChangeLock);
    // This only reserves the end; the script undoes its work in the next Run.
    leo.ReserveToEndSkill(true, false);
    // During this skill of the bear a stun that asks for 1 second is stretched to 99. The same
    // call further down gets its plain second again, because the script has taken its change back.
    EXPECT_EQ(Apply(leo, bear, BattleActionType::stun, {.duration = "1"})->playTimeLength, 99);

    Run(0.1f);
    EXPECT_FALSE(leo.sceneInfo->showWeaponChangeLock);
    EXPECT_FALSE(bear.usingSkill);
    EXPECT_EQ(Apply(leo, bear, BattleActionType::stun, {.duration = "1"})->playTimeLength, 1);
    // Eight seconds are far fewer than 99, so the long stun must have been lifted by something
    // other than its duration.
    Run(8);
    EXPECT_FALSE(bear.unitStateInfo.stun) << "the bear recovers by itself";
}

TEST_F(SkillFlowTest, AHeroUltimateHoldsTheStageAndSlowsTheBattleAsItIsReleasedButAFoeCannotSlowIt) {
    Unit& foe = Foe({0, 0, 4});
    Use(*hero, "ultimateSkill", &foe);
    Run(0.1f);
    EXPECT_TRUE(Nodes().ExistSkillDirecting(*hero));
    EXPECT_EQ(Nodes().GetSkillTimeScale(), 1);
    Run(0.7f);
    // The slowdown does not come with the start of the skill but only at its release; at 0.1
    // seconds the scale was still 1.
    EXPECT_FLOAT_EQ(Nodes().GetSkillTimeScale(), 0.4f);
    Run(1.5f);
    EXPECT_EQ(Nodes().GetSkillTimeScale(), 1);
    EXPECT_FALSE(Nodes().ExistSkillDirecting(*hero));

    // The same kind of node slows the battle when a hero plays it, as the presentation test shows.
    // Played by a foe it must change nothing.
    Use(foe, "normalAttack", hero, R"({"nodes": [{"$type": "SkillNodeData_TimeScale", "triggerType": "SkillStarting",
        "timeScale": 0.2, "playTimeLength": 1}]})");
    Run(0.1f);
    EXPECT_EQ(Nodes().GetSkillTimeScale(), 1);
}

} // namespace

} // namespace velmora
