/*
 * Places single interactable objects near the heroes and checks how they are taken, paid for,
 * broken or left to expire. Place adds an object through the battle's interact agent and keeps
 * shared ownership, so a test can still ask it whether it is finished after the agent has let go.
 */
#include "BattleTest.h"

#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

using namespace testing;

class InteractableTest : public BattleTest {
protected:
    std::shared_ptr<BattleInteractable> Place(const std::string& id, Vec3 position) {
        const BattleInteractableData& data = *Tables().battleInteractableData[id];
        // Takes the rows of the object's own group, as its table entry names them.
        return battle->interactAgent->AddInteractable(data, BattleInteractable::RowsOf(data.interactGroupId), position)
            .shared_from_this();
    }
};

TEST_F(InteractableTest, ADropBouncesBeforeItIsTakenAndComesFromAfarInTime) {
    StartEmpty();
    const auto near = Place("coin", kZero);
    const auto far = Place("coin", {0, 0, 19});
    Run(0.1f);
    // At 0.1 seconds even the coin at the heroes' feet is not taken yet. The near one is gone by
    // 3.1 seconds, the one 19 away by 11.1.
    EXPECT_FALSE(near->IsFinished());
    Run(3);
    EXPECT_TRUE(near->IsFinished());
    EXPECT_FALSE(far->IsFinished());
    const float oneCoin = battle->earnGold;
    Run(8);
    EXPECT_THAT(battle->earnGold, AllOf(Gt(0), Eq(2 * oneCoin)));
}

TEST_F(InteractableTest, AChestWaitsForItsPriceAndIsPooledBare) {
    StartEmpty();
    const auto chest = Place("chest", kZero);
    // Kept apart from the chest, to look at the object after it went back to the pool.
    const ObjectHandle object = chest->gameObject;
    const float price = Parse<float>(chest->data->interactionValue);
    battle->AddGold(price - 1);
    Run(0.5f);
    EXPECT_FALSE(chest->IsFinished());
    EXPECT_TRUE(object->FindDeep("code_text_price_red")->IsActive());

    // price - 1 + 3 leaves price + 2, so 2 remain once the chest is paid.
    battle->AddGold(3);
    Run(2);
    EXPECT_EQ(battle->earnGold, 2);
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(object->FindDeep("code_text_price_red"));
    // The red price text was added for use; as many children as the template has means that
    // nothing stays behind for the next user.
    EXPECT_EQ(object->ChildCount(), Templates::Load("BG/controlBattle/Interactable/chest")->ChildCount());
}

TEST_F(InteractableTest, HeroesAreDealtOverWhatIsNearAndLetGoOfWhatIsNot) {
    StartEmpty({"048_lucrecia", "013_nepe", "022_neel", "036_leo", "038_greg"});
    const auto first = Place("coinTree", {-8, 0, 0});
    const auto second = Place("coinTree", {8, 0, 0});
    const auto far = Place("coinTree", {0, 0, 20});
    engine.RunFrames();
    // Two trees are in range, so the five heroes are dealt in turn: 0, 2 and 4 to the first, the
    // other two to the second.
    EXPECT_THAT(first->InteractUnitList(), ElementsAre(&Hero(0), &Hero(2), &Hero(4)));
    EXPECT_THAT(second->InteractUnitList(), SizeIs(2));
    EXPECT_THAT(far->InteractUnitList(), IsEmpty());

    Steer(kRight);
    Run(1);
    EXPECT_THAT(first->InteractUnitList(), IsEmpty());
    EXPECT_THAT(second->InteractUnitList(), SizeIs(5));
}

TEST_F(InteractableTest, HeroesBreakWhatCanBeHitAndCollectWhatFallsOut) {
    StartEmpty({"048_lucrecia", "013_nepe"});
    battle->autoBattle = true;
    for (const char* id : {"pot", "coinTree"}) {
        const float gold = battle->earnGold;
        const auto thing = Place(id, {0, 0, 7});
        EXPECT_TRUE(RunUntil([&] { return thing->IsFinished(); }, 20)) << id;
        // Gives the drops time to fall, bounce and be collected.
        Run(5);
        EXPECT_GT(battle->earnGold, gold) << id;
        EXPECT_FALSE(Hero().interactTarget);
    }
}

TEST_F(InteractableTest, LifetimesRunOutExceptInADungeonAndRoutinesEndWithTheBattle) {
    // A copy, so the shorter life does not leak into the tables. It is declared outside the loop
    // and so outlives both battles.
    BattleInteractableData brief = *Tables().battleInteractableData["gift"];
    brief.lifeTime = 1;
    for (const char* stageId : {"outField_0001", "stage_0005"}) {
        Start(stageId, Heroes({"048_lucrecia"}));
        const Handle<BattleInteractable> gift = &battle->interactAgent->AddInteractable(brief, {}, {9, 0, 9});
        Run(1.2f);
        // In the outField battle the gift is still there after 1.2 seconds, so the unloading below
        // meets a live object there and a finished one in the other stage.
        EXPECT_EQ(gift->IsFinished(), battle->Type() != BattleType::outField);
        battles->UnloadBattleScene(*battle, "");
        Run(3);
        EXPECT_FALSE(gift);
    }
}

} // namespace
} // namespace velmora
