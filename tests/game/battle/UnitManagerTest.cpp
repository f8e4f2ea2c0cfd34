/*
 * Checks that the unit manager carries out reserved creations and removals when
 * UpdateReservedOrder runs, and that destroying the battle releases the objects still registered.
 * Both tests call the update directly, so no frame has to pass.
 */
#include "BattleTest.h"

#include "game/battle/BattleObject.h"

namespace velmora {
namespace {

class UnitManagerTest : public BattleTest {
protected:
    void SetUp() override { StartEmpty(); }
};

TEST_F(UnitManagerTest, AUnitWithoutARecordComesAtLevelOneWithoutStars) {
    // The null argument is the missing record; the manager must then make one itself, which the
    // unit and its battle info share.
    Units().ReserveToCreateUnit({}, "pea", nullptr, {3, 0, 4}, 90, TeamType::enemy);
    Units().UpdateReservedOrder();
    const Unit& pea = *Units().enemyUnitList.back();
    EXPECT_EQ(pea.packetData->strId, "pea");
    EXPECT_EQ(pea.packetData->level, 1);
    EXPECT_EQ(pea.packetData->starType, StarType::s0);
    EXPECT_EQ(pea.battleUnitInfo.unitPacket, pea.packetData);
    EXPECT_EQ(pea.Postion(), Vec3(3, 0, 4));
    EXPECT_LT(Distance(pea.Body()->Rotation() * kForward, kRight), 1e-5f);
}

TEST_F(UnitManagerTest, BattleObjectsGoBackToTheirPoolsWhenKilledAndWithTheRegistry) {
    // This list keeps its own references, so the objects can still be inspected after the manager
    // has dropped them.
    std::vector<std::shared_ptr<BattleObject>> objects;
    for (const char* name : {"first", "second"})
        objects.push_back(std::make_shared<BattleObject>(Hero(), "Effect/marker", SceneObject::Create(name)));
    Units().battleObjectList = objects;
    const auto active = [&] {
        return std::vector{objects[0]->sceneInfo->obj->IsActive(), objects[1]->sceneInfo->obj->IsActive()};
    };

    Units().ReserveToKillBattleObject(objects[0]);
    // A reservation alone changes nothing; the object stays active until the orders are carried
    // out.
    EXPECT_THAT(active(), testing::ElementsAre(true, true));
    Units().UpdateReservedOrder();
    EXPECT_THAT(active(), testing::ElementsAre(false, true));
    EXPECT_THAT(Units().battleObjectList, testing::ElementsAre(objects[1]));

    battle->Destroy();
    EXPECT_THAT(active(), testing::ElementsAre(false, false));
}

} // namespace
} // namespace velmora
