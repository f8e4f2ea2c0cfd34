/*
 * Checks how battle objects, effects and units are made, pooled and cleaned up. Objects are taken
 * by battle type and path and have to be given back under the same key to be found again. Battle
 * types fall into sets with separate parents, one for the stage battles and one for the lobby.
 */
#include "game/services/ResourceManager.h"

#include "support/game/TablesTest.h"

namespace velmora {
namespace {

constexpr char kCube[] = "Default/Cube";

class ResourceManagerTest : public TablesTest {
protected:
    ObjectHandle Take(BattleType battle = BattleType::arena) { return resources.CreateObjectByPath(battle, kCube); }

    // Every test gets a fresh fixture, so it starts with empty pools. Only one manager may exist
    // at a time.
    ResourceManager resources;
};

TEST_F(ResourceManagerTest, StageBattlesShareAPoolThatHandsOutTheLongestWaitingOnce) {
    const ObjectHandle first = Take();
    const ObjectHandle second = Take();
    EXPECT_EQ(first->Parent()->name, "UnitDungeon");
    // The first object is returned twice. It must still be handed out once only, or two users
    // would share it: the takes below give first, second and then a new one.
    for (const ObjectHandle object : {first, second, first})
        resources.RetrunObj(BattleType::arena, kCube, object);
    EXPECT_FALSE(first->IsActive());

    // The lobby has its own set, so this take leaves the two waiting objects alone.
    EXPECT_EQ(Take(BattleType::lobby)->Parent()->name, "UnitLobby");
    EXPECT_TRUE(Take(BattleType::outField) == first && first->IsActiveInHierarchy());
    EXPECT_TRUE(Take() == second);
    EXPECT_TRUE(Take() != first);
}

TEST_F(ResourceManagerTest, PassesOverObjectsThatWereDestroyedInThePool) {
    const ObjectHandle object = Take();
    const ObjectHandle effect = resources.CreateEffectObject(BattleType::arena, "Effect/none_such");
    ASSERT_TRUE(effect) << "a missing effect has a stand-in";
    // The objects are returned after the clean-up and are gone a frame later, so the pool is left
    // with dead entries that the next takes must skip.
    resources.DestroyDungeonResources(BattleType::arena);
    resources.RetrunObj(BattleType::arena, kCube, object);
    resources.ReturnEffectObj(BattleType::arena, "Effect/none_such", effect);
    engine.RunFrames();

    EXPECT_FALSE(object || effect);
    EXPECT_TRUE(Take());
    EXPECT_TRUE(resources.CreateEffectObject(BattleType::arena, "Effect/none_such"));
}

TEST_F(ResourceManagerTest, TheSkillEditorNeverPoolsAndACleanUpSparesTheOtherSet) {
    const ObjectHandle edited = Take(BattleType::skillEditor);
    // In the skill editor a returned object is destroyed instead of kept, which shows after the
    // next frame.
    resources.RetrunObj(BattleType::skillEditor, kCube, edited);
    engine.RunFrames();
    EXPECT_FALSE(edited);

    const ObjectHandle inLobby = Take(BattleType::lobby);
    resources.DestroyDungeonResources(BattleType::arena);
    engine.RunFrames();
    EXPECT_TRUE(inLobby);
}

TEST_F(ResourceManagerTest, MakesUnitsByIdAndReportsWhatIsMissing) {
    const ObjectHandle hero = resources.CreateUnitObject(BattleType::arena, 7, "013_nepe");
    EXPECT_EQ(hero->name, "013_nepe(7)");
    // The pool key is the unit's id without the number 7, so the overload that takes no number
    // gets the same hero back.
    resources.ReturnUnitObj(BattleType::arena, "013_nepe", hero);
    EXPECT_TRUE(resources.CreateUnitObject(BattleType::arena, "013_nepe") == hero);

    // Both logs are announced before the calls that cause them. A missing row or template gives an
    // empty handle, not an exception.
    const ExpectedLog noRow("Cant find unitData : nobody");
    const ExpectedLog noTemplate("Couldn't find prefab : BattlePosition/nowhere");
    EXPECT_FALSE(resources.CreateUnitObject(BattleType::arena, 1, "nobody"));
    EXPECT_FALSE(resources.CreateBattlePosition(BattleType::arena, "nowhere"));
    // The fixture's own manager is still alive, so a second one is refused.
    EXPECT_ANY_THROW(ResourceManager());
}

} // namespace
} // namespace velmora
