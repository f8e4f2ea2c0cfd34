/*
 * Checks how heroes and monsters take their places, move and keep apart, together with the cards,
 * the stick and the scenery that fades before a hero. The fixture tests run real battles and
 * compare positions after a set time; PropTest repeats its two checks on several stages. The
 * EaseOff tests need no battle: they fill the job's bodies, call Resolve and read the offsets at
 * the same indices.
 */
#include "BattleTest.h"

#include "engine/core/Jobs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/SeeThroughProp.h"
#include "game/battle/movement/BattlePhysics.h"
#include "game/battle/movement/PathFindManager.h"
#include "game/battle/movement/SpatialHashGrid.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/data/BattleConfigData.h"
#include "game/data/Defines.h"
#include "game/services/CameraManager.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

using namespace testing;

class SquadTest : public BattleTest {
protected:
    // Lists the seats in the order of the allies, so a test sees both who sits where and how many
    // there are.
    std::vector<int> Seats() const {
        std::vector<int> seats;
        for (const UnitPtr& hero : Units().allyUnitList)
            seats.push_back(hero->battleUnitInfo.positionIndex);
        return seats;
    }
};

TEST_F(SquadTest, SeatsAreDealtAnewWhenHeroesFallAndJoin) {
    StartEmpty({"048_lucrecia", "013_nepe", "022_neel", "036_leo"});
    EXPECT_THAT(Seats(), ElementsAre(0, 13, 11, 12));

    Unit& first = Hero();
    Slay(first);
    Run(3);
    // Seat 0 passes to the new first ally: 013_nepe moves from 13 to 0, while the other two keep
    // 11 and 12.
    EXPECT_THAT(Seats(), ElementsAre(0, 11, 12));
    // The leader is the position unit that the first hero follows, not the hero itself.
    EXPECT_EQ(battle->leader, Hero().controlBattleTeamPosUnit);

    // The fallen hero is picked as a card and revived too, so two allies share one record.
    battle->AddAllyUnit(first.packetData);
    battle->UseFreeResurrection(first);
    Run(0.1f);
    EXPECT_THAT(Seats(), ElementsAre(0, 11, 12, 13, 14));

    for (int i = 0; i < 20; ++i) {
        // Each clone has a record of its own, unlike the shared one above. With 5 allies there
        // already, 20 more would make 25, so the list must stop at the seat count.
        battle->AddAllyUnit(first.packetData->Clone());
        engine.RunFrames();
    }
    EXPECT_THAT(Seats(), SizeIs(Battle::kSeatCount));
}

TEST_F(SquadTest, HeroesFollowTheStickAsFarAsTheGroundGoes) {
    StartEmpty({"048_lucrecia", "013_nepe", "022_neel"});
    Steer(kRight * 0.2f);
    Run(2);
    // The stick is pushed only a fifth of the way, yet two seconds must cover twice the full
    // speed: a weak push steers but does not slow the squad.
    EXPECT_NEAR(battle->leader->Postion().x, 2 * BattleConfigData::Instance().virtualCatMoveSpeed, 0.3f);

    Run(6);
    Steer(kZero);
    Run(2);
    EXPECT_FALSE(battle->moveAgent->isMoving);
    // Asking for a point 99 away returns the last one the ground allows, which is where the leader
    // must have stopped.
    const float edge = battle->battlePhysics->GetMoveablePos(kZero, kRight * 99.f, Defines::DefaultAreaMask).x;
    EXPECT_NEAR(battle->leader->Postion().x, edge, 0.01f);
    for (const UnitPtr& hero : Units().allyUnitList)
        EXPECT_LE(Distance(hero->Postion(), hero->controlBattleTeamPosUnit->Postion()), 0.5f);
}

TEST_F(SquadTest, HeroesWhoGoForOneMonsterStandApart) {
    StartEmpty({"013_nepe", "036_leo", "012_tepes", "043_mikel"});
    Unit& can = Spawn("tinCan", {0, 0, 7});
    // Enough life to outlast six seconds of four heroes, so that they stay on this one target.
    // Both values are raised, to keep the current life within the maximum.
    can.unitStatus->maxHp = can.unitStatus->hp = 1e9f;
    Run(6);
    ASSERT_EQ(Hero().targetUnitBase.Get(), &can);
    // Four fifths of the configured distance; another 0.1 is allowed below when each pair is
    // compared once.
    const float gap = BattleConfigData::Instance().controlBattleUnitDistance * 0.8f;
    const std::vector<UnitPtr>& heroes = Units().allyUnitList;
    for (size_t i = 0; i < heroes.size(); ++i)
        for (size_t j = i + 1; j < heroes.size(); ++j)
            EXPECT_GT(Distance(heroes[i]->Postion(), heroes[j]->Postion()), gap - 0.1f) << i << " and " << j;
}

/// A field of the tower or a dungeon, by its stage.
class PropTest : public BattleTest, public WithParamInterface<const char*> {};

TEST_P(PropTest, APropBetweenTheCameraAndAHeroTurnsSeeThroughUntilItIsLeft) {
    Start(GetParam(), Heroes({"048_lucrecia"}));
    Run(1);
    // Fences and decals are let through here; everything else in the scenery must carry the
    // component itself. The fence has its own test below.
    for (const ObjectHandle& prop : Scenes::FindObject("Scenery")->Children())
        EXPECT_TRUE(prop->name == "fence" || prop->name == "decal" || prop->GetComponent<SeeThroughProp>())
            << prop->name;

    const ObjectHandle tree = Instantiate(Templates::Load("BG/controlBattle/Interactable/coinTree"), kZero, {});
    const Handle<MeshRenderer> look = tree->GetComponentInChildren<MeshRenderer>();
    // Right before the hero, and so far before it that only the crown hides its legs: where the line from its feet
    // to the eye passes these heights. The view may lean toward a boss, and look down the steeper.
    for (const float height : {3.6f, 6.f}) {
        const Vec3 towardCamera = CameraManager::Instance->gameCamera->Owner().Position() - Hero().Postion();
        const Vec3 flat(towardCamera.x, 0, towardCamera.z);
        // Scales the flat way to the camera so that the sight line from the feet has just the
        // wanted height above the tree. With a camera 12 up and 9 back, a height of 3.6 gives 0.3
        // of the way, so the tree stands 2.7 from the hero.
        const Vec3 before = Hero().Postion() + flat * (height / towardCamera.y);
        tree->SetPosition(before);
        Run(0.5f);
        // The blend mode has to change along with the tint, as an opaque material would not show
        // the lower alpha.
        EXPECT_EQ(look->SharedMaterial()->blend, Blend::Alpha) << height;
        EXPECT_LT(look->tint.a, 0.5f) << height;

        // Twelve to the side clears the view. The same tree is used for the next height, so it
        // must have become fully opaque again.
        tree->SetPosition(before + kRight * 12.f);
        Run(0.5f);
        EXPECT_EQ(look->SharedMaterial()->blend, Blend::Opaque) << height;
        EXPECT_EQ(look->tint.a, 1) << height;
    }
}

TEST_P(PropTest, TheNearWallTurnsSeeThroughWhereAHeroStandsBehindIt) {
    Start(GetParam(), Heroes({"048_lucrecia"}));
    // A field of its own: no monster stops it on its walk.
    Units().waveLineContinueType = WaveLineContinueType::ForceStop;
    // ForceStop holds back further lines; clearing the list also drops those already under way.
    Units().waveInstanceList.clear();
    // Goes through a copy, because deaths may change the list and the copy keeps each monster
    // alive meanwhile.
    for (const UnitPtr& monster : std::vector(Units().enemyUnitList))
        Slay(*monster);
    Run(1);
    std::vector<Handle<MeshRenderer>> wall;
    for (const ObjectHandle& piece : Scenes::FindObject("Scenery")->Children())
        if (piece->name == "fence")
            wall.push_back(piece->GetComponentInChildren<MeshRenderer>());
    // With no pieces at all, the checks for 0 below would pass without testing anything.
    ASSERT_FALSE(wall.empty());
    // Counts the see-through pieces, or gives -1 if one of them is not nearer to the hero than the
    // limit. With pieces at 2, 3 and 9 a limit of 8 gives -1 and a limit of 99 gives 3, so one
    // number tells both how many and whether they are close.
    const auto seeThrough = [&](float within) {
        std::vector<float> away;
        for (const Handle<MeshRenderer>& piece : wall)
            if (piece->tint.a < 1)
                away.push_back(Distance(piece->Owner().Position(), Hero().Postion()));
        return std::ranges::count_if(away, [&](float distance) { return distance < within; }) == std::ssize(away)
                   ? std::ssize(away)
                   : -1;
    };
    EXPECT_EQ(seeThrough(99), 0);

    // Walked toward the camera as far as the ground goes, the hero's feet stand behind the near wall.
    const Vec3 towardCamera = CameraManager::Instance->gameCamera->Owner().Position() - Hero().Postion();
    // Flattened and normalized, so the camera's height does not shorten the push.
    Steer(Normalized(Vec3(towardCamera.x, 0, towardCamera.z)));
    Run(6);
    Steer(kZero);
    Run(0.5f);
    // Only the pieces about it: one or two before it, with those beside them that its head reaches over.
    EXPECT_GT(seeThrough(8), 0);

    // Uses the direction measured before the walk, turned round, so the hero goes back the way it
    // came.
    Steer(Normalized(Vec3(-towardCamera.x, 0, -towardCamera.z)));
    Run(2);
    Steer(kZero);
    Run(0.5f);
    // The limit of 99 takes in the whole wall: every piece must have its full tint back.
    EXPECT_EQ(seeThrough(99), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, PropTest,
                         Values("stage_0005", "stage_0032", "outField_0001", "outField_0002", "outField_0003",
                                "outField_0004", "outField_0005", "outField_0006"));

TEST_F(SquadTest, AMonsterWalksUpToItsReach) {
    StartEmpty();
    battle->autoMoveOn = true;
    // The hero can already reach the monster from where it stands, so it has no need to walk and
    // the monster closes the distance alone.
    Hero().unitStatus->attackRange = 50;
    Unit& pea = Spawn("pea", {0, 0, 8});
    Run(6);
    // The hero's radius adds to the monster's range. A range of 1.5 and a radius of 0.5 give a
    // reach of 1.9, and the monster must stop between 1.8 and 1.9: close enough to hit, but no
    // closer than needed.
    const float reach = pea.unitStatus->attackRange + Hero().unitStatus->sizeRadius - 0.1f;
    EXPECT_THAT(Distance(pea.Postion(), Hero().Postion()), AllOf(Le(reach), Gt(reach - 0.1f)));
    EXPECT_LT(Angle(pea.Body()->Forward(), Hero().Postion() - pea.Postion()), 1);
}

TEST_F(SquadTest, ThePlannerSendsTeamMatesToDifferentPlaces) {
    StartEmpty();
    battle->autoMoveOn = true;
    // Both stand on one line with the hero, so a straight path for the farther one would lead
    // through the nearer.
    const Unit& nearer = Spawn("pea", {0, 0, 8});
    const Unit& farther = Spawn("pea", {0, 0, 12});
    // Paths have to be found before waypoints are planned on them.
    battle->pathFindManager->FindPathAll();
    battle->pathFindManager->PlanWaypoints();
    EXPECT_THAT(nearer.pathFindInfo.path, SizeIs(2));
    ASSERT_THAT(farther.pathFindInfo.path, SizeIs(3));
    // The extra point in the middle leads the farther monster more than 1 to the side.
    EXPECT_GT(std::abs(farther.pathFindInfo.path[1].x), 1);

    std::vector<const Unit*> met;
    // Builds the grid after the spawns, so that both monsters are in it.
    Units().MakeSpatialHashGrid();
    // Meets units from the nearest outward: from z = 13 the farther monster is 1 away and the
    // nearer 5. Returning false ends the search, here after the second.
    Units().spatialHashGrid->GetNearbyUnitsGradually({0, 0, 13}, 9, [&](Unit& unit) {
        met.push_back(&unit);
        return met.size() < 2;
    });
    EXPECT_THAT(met, ElementsAre(&farther, &nearer));
}

TEST_F(SquadTest, CardsLevelUpGrowAndDependOnStanding) {
    // The tables are replaced before the battle starts. Each member row belongs to the card whose
    // strId equals its groupId.
    ReplaceTables(
        {{"LevelUpExpData", R"([{"level": 1, "exp": 10}, {"level": 2, "exp": 20}])"}, {"AbilityMemberData", R"([
        {"strId": "a", "groupId": "loaf", "battleActionType": "atk_up", "value1": "1"},
        {"strId": "b", "groupId": "squint", "abilityActionType": "mulAwareRange", "value1": "0.2"}])"}});
    StartEmpty({"048_lucrecia", "013_nepe"});
    // Level 1 costs 10 of the 25, which leaves 15 at level 2. That is short of the 20 needed next,
    // so the second check must refuse.
    battle->AddExp(25);
    EXPECT_TRUE(battle->CheckLevelUp());
    EXPECT_FALSE(battle->CheckLevelUp());
    EXPECT_THAT(std::pair(battle->level, battle->exp), Pair(2, 15));

    AbilityData loaf, squint;
    loaf.strId = "loaf";
    loaf.activeCondition = AbilityActiveCondition::standing;
    loaf.targetValue = "013_nepe";
    squint.strId = "squint";
    squint.activeCondition = AbilityActiveCondition::never;
    battle->AddAbilityList({&loaf, &squint});
    // The range card works at once, although its condition is never: 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ(battle->awareRangeMul, 0.8f);

    const float atk = Hero(1).unitStatus->atk;
    // A little longer than the time it takes to count as standing. The value of 1 then adds the
    // whole attack once more, which doubles it.
    Run(BattleConfigData::Instance().timeToStand + 0.2f);
    EXPECT_FLOAT_EQ(Hero(1).unitStatus->atk, 2 * atk);
    // loaf names 013_nepe as its target, so that hero's level alone goes up.
    EXPECT_THAT(std::pair(Hero(0).GetAbilityLevel(), Hero(1).GetAbilityLevel()), Pair(1, 2));

    // Held by reference, because an index into the allies need not lead to the same hero after its
    // death and return.
    Unit& nepe = Hero(1);
    Slay(nepe);
    Run(0.1f);
    battle->UseFreeResurrection(nepe);
    Run(0.2f);
    EXPECT_FLOAT_EQ(nepe.unitStatus->atk, 2 * atk) << "a revived hero has its cards again";
    Steer(kForward);
    // A step ends the standing, and the bonus goes with it.
    Run(0.1f);
    EXPECT_FLOAT_EQ(nepe.unitStatus->atk, atk);
}

TEST_F(SquadTest, TheStickTurnsADragIntoADirection) {
    // Named with its class because the Spawn of BattleTest, which makes monsters, hides this one.
    const ObjectHandle canvas = EngineTest::Spawn(R"({"components": {"Canvas": {}}, "children": [{
        "components": {"Rectangle": {}, "VirtualJoystick": {"joystickBase": "base", "joystickStick": "stick", "joystickTuto": "hint"}},
        "children": [{"name": "base", "components": {"Rectangle": {}}, "children": [{"name": "stick"}]}, {"name": "hint", "active": false}]}]})");
    VirtualJoystick& stick = *canvas->GetComponentInChildren<VirtualJoystick>();
    stick.NeedToPlayTuto(true, "");
    // The hint appears only after the notice time, so the wait goes just past it.
    engine.RunFor(VirtualJoystick::noticeTime + 0.1f);
    EXPECT_TRUE(stick.joystickTuto->IsActive());

    stick.OnPointerDown({.position = {200, 300}});
    stick.OnDrag({.position = {250, 300}});
    // 50 to the right gives half a push, so a full one lies 100 away.
    EXPECT_EQ(stick.JoystickDir(), Vec3(0.5f, 0, 0));
    // 400 upward is far past that, and the result is held at length 1. Up on the screen is forward
    // on the ground.
    stick.OnDrag({.position = {200, 700}});
    EXPECT_EQ(stick.JoystickDir(), kForward);
    EXPECT_FALSE(stick.joystickTuto->IsActive());

    stick.SetActive(false);
    // The same drag that gave 0.5 before must give nothing while the stick is off.
    stick.OnDrag({.position = {250, 300}});
    EXPECT_EQ(stick.JoystickDir(), kZero);
}

TEST(EaseOff, PushesByOverlapKindSizeAndSpeed) {
    using Body = EaseOffJobSystem::Body;
    // Stands well inside the field. Two of these touch at a distance of 2, the sum of their radii.
    const Body plain{.position = {10, 0, 10}, .radius = 1, .moveSpeed = 1, .isMoving = true};
    const Body hero{.position = {10, 0, 10},
                    .radius = 0.6f,
                    .moveSpeed = 1,
                    .team = TeamType::player,
                    .size = UnitSizeType::M,
                    .isMoving = true};
    // Each case copies one body, moves the copy to the right by the distance and then changes it.
    // Pushes are measured to the right, so a negative ownPush moves the first body away from the
    // other. For two alike at 1.5 the overlap is 2 - 1.5 = 0.5, or 0.25 each; with speeds 1 and 3
    // the shares are a quarter and three quarters, 0.125 and 0.375.
    const struct {
        const char* name;
        const Body& self;
        void (*change)(Body& other);
        float distance, ownPush, otherPush;
    } cases[] = {
        {"alike", plain, [](Body&) {}, 1.5f, -0.25f, 0.25f},
        {"another kind may stand closer", plain, [](Body& other) { other.unitType = 2; }, 1.5f, 0, 0},
        {"the bigger stays", plain, [](Body& other) { other.size = UnitSizeType::L; }, 1.5f, -0.25f, 0},
        {"the faster gives more", plain, [](Body& other) { other.moveSpeed = 3; }, 1.5f, -0.125f, 0.375f},
        {"a standing hero only pushes", plain, [](Body& other) { other.isMoving = false; }, 1.5f, -0.5f, 0},
        {"heroes keep the squad's gap", hero, [](Body&) {}, 1.5f, -0.25f, 0.25f},
        {"heroes of one kind too", hero, [](Body& other) { other.unitType = 2; }, 1.5f, -0.25f, 0.25f},
        {"a monster does not shove a hero", hero,
         [](Body& other) {
             // Between teams the squad's gap does not count, only the radii: 1.2 less the distance
             // of 1 leaves 0.2, and all of it falls on the monster.
             other.team = TeamType::enemy;
             other.size = UnitSizeType::S;
         },
         1, 0, 2 * 0.6f - 1},
    };
    for (const auto& each : cases) {
        EaseOffJobSystem easeOff;
        // Wider than the heroes' radii together, 1.2, so two of them at 1.5 still overlap by 0.5.
        easeOff.squadGap = 2;
        easeOff.bodies = {each.self, each.self};
        easeOff.bodies[1].position.x += each.distance;
        each.change(easeOff.bodies[1]);
        easeOff.Resolve();
        EXPECT_THAT(easeOff.offsets, ElementsAre(kRight * each.ownPush, kRight * each.otherPush)) << each.name;
    }

    EaseOffJobSystem onOneSpot;
    onOneSpot.bodies = {plain, plain};
    onOneSpot.Resolve();
    // On one spot there is no direction to part in, so the signs are left open. Both parts are
    // about 0.354, which makes a push of length 0.5 along a diagonal.
    EXPECT_FLOAT_EQ(std::abs(onOneSpot.offsets[0].x), std::sqrt(0.125f));
    EXPECT_FLOAT_EQ(std::abs(onOneSpot.offsets[0].z), std::sqrt(0.125f));
}

TEST(EaseOff, CrowdPartsAsEveryPairWould) {
    // More than fill a cell's first look at its neighbours, across the corner of four cells, so that a neighbour
    // missed at the end of a run, or one taken from past it, shows.
    constexpr int kUnits = 150;
    constexpr float kRadius = 0.3f;
    EaseOffJobSystem easeOff;
    for (int i = 0; i < kUnits; ++i) {
        // Steps by a fraction that scatters the units without a random source: x falls at 0, then
        // 0.618, then 0.236 of the width, while z rises evenly.
        const float along = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
        const float across = (static_cast<float>(i) + 0.5f) / kUnits;
        easeOff.bodies.push_back(
            {.position = {9 + 6 * along, 0, 9 + 6 * across}, .radius = kRadius, .moveSpeed = 1, .isMoving = true});
    }
    easeOff.Resolve();

    int pushed = 0;
    for (int i = 0; i < kUnits; ++i) {
        Vec3 expected = kZero;
        for (int other = 0; other < kUnits; ++other) {
            const Vec3 away = easeOff.bodies[i].position - easeOff.bodies[other].position;
            // Each unit has a z of its own, so two different units are never at distance 0 and the
            // division below is sound.
            const float distance = Length(away);
            // Alike and as fast: each gives half the overlap.
            if (other != i && distance < 2 * kRadius)
                expected += away * ((2 * kRadius - distance) / 2 / distance);
        }
        pushed += expected != kZero;
        // Compared with a tolerance, since the same pushes added in another order may round
        // differently.
        EXPECT_NEAR(easeOff.offsets[i].x, expected.x, 1e-5f) << i;
        EXPECT_NEAR(easeOff.offsets[i].z, expected.z, 1e-5f) << i;
    }
    // Makes sure the crowd is dense enough to test anything: if hardly a unit were pushed, zeros
    // would match zeros.
    EXPECT_GT(pushed, kUnits / 2);
}

TEST(EaseOff, UnitsOnOneSpotPartAlikeOnAnyNumberOfThreads) {
    // A crowd big enough for the jobs to share, three apart so that only the pairs on one spot push each other.
    constexpr int kColumns = 64;
    constexpr int kUnits = 4096;
    EaseOffJobSystem easeOff;
    for (int i = 0; i < kUnits; ++i) {
        // The last of every eight takes the place of the one before it, so unit 7 stands on unit
        // 6. Spots are 3 apart and two radii make 2, so neighbours do not touch.
        const int spot = i % 8 == 7 ? i - 1 : i;
        easeOff.bodies.push_back({.position = {3.f * (spot % kColumns), 0, 3.f * (spot / kColumns)},
                                  .radius = 1,
                                  .moveSpeed = 1,
                                  .isMoving = true});
    }
    // Resolves the same crowd from the same seed on one thread or on many, and returns a copy of
    // the offsets, as the next call overwrites them.
    const auto resolve = [&](bool oneThread) {
        Jobs::SetSingleThreaded(oneThread);
        Jobs::WakeUp();
        VLRandom::SetSeed(7);
        easeOff.Resolve();
        // Put back at once, so that the single thread does not stay set for later tests.
        Jobs::SetSingleThreaded(false);
        return easeOff.offsets;
    };

    const std::vector<Vec3> inOrder = resolve(true);
    // 4096 / 8 = 512 pairs, so 1024 units are pushed and the other 3072 stay where they are.
    EXPECT_EQ(std::ranges::count(inOrder, kZero), kUnits - 2 * kUnits / 8);
    // Threads may share the work differently each time, hence several runs. The offsets must be
    // equal to the last bit, with no tolerance.
    for (int run = 0; run < 5; ++run)
        EXPECT_TRUE(resolve(false) == inOrder) << "run " << run;
}

} // namespace
} // namespace velmora
