/*
 * Plays battles through the battle manager and checks how they end, what they record and what is
 * left once they are gone. Tests start a stage or an empty arena, run frames until a condition
 * holds or the time is up, and then read the battle's state. The log is checked both as the file a
 * won battle leaves and as bytes from a log filled by hand. Wave order, the lobby's endless round,
 * pausing and unloading have tests of their own.
 */
#include "BattleTest.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/battle/StageWaveInstance.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/log/BL_ReplayManager.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/record/Packet_BattleStatisticsInfo.h"
#include "game/utility/VLUtility_Bytes.h"

namespace velmora {
namespace {

using namespace testing;

class BattleFlowTest : public BattleTest {
protected:
    // SetEnemyWaveData takes the addresses of lines, so a caller keeps the returned value in a
    // named local instead of passing a temporary.
    static StageWaveData Line(const std::string& monsterSet, int count, WaveLineContinueType waitsFor, float next = 0) {
        StageWaveData line;
        line.monsterSet = monsterSet;
        line.spawnCount = count;
        line.positionPrefabName = "north";
        line.wavelineContinueType = waitsFor;
        line.wavelineInterval = next;
        return line;
    }

    // A missing file makes value() throw, so the test fails here and not later on an empty log.
    static BL::BLFile ReadLog() { return BL::Deserialize(AsBytes(ReadFile(BL::filePath()).value())); }

    // The order matters: the log check expects 013_nepe at index 1.
    const UnitRecords trio = Heroes({"048_lucrecia", "013_nepe", "022_neel"}, 15);
};

TEST_F(BattleFlowTest, AFloorIsWonWithItsDropsAndLeavesALogThatReadsBack) {
    Start("stage_0002", trio);
    ASSERT_TRUE(RunToEnd(180));
    EXPECT_EQ(EndState(), BattleEndState::win);
    EXPECT_GT(battle->exp, 50);
    EXPECT_GT(battle->earnGold, 0);
    EXPECT_FALSE(battle->GiveUp());

    // Taken after the end, this count must stay the same through another second and a half, and
    // must equal the one in the log's header.
    const int frames = battle->frameCount;
    Run(1.5f);
    EXPECT_EQ(battle->frameCount, frames);

    const BL::BLFile log = ReadLog();
    EXPECT_EQ(log.header.result, BattleEndState::win);
    EXPECT_EQ(log.header.frameCount, frames);
    ASSERT_THAT(log.header.units, SizeIs(3));
    EXPECT_EQ(log.header.units[1].unit->strId, "013_nepe");
    // One dead record is expected for each unit in deadList, whichever side it fought on.
    EXPECT_EQ(std::ranges::count(log.dataList, BL::BLType::dead, &BL::BLData::type), std::ssize(Units().deadList));
    EXPECT_EQ(log.dataList.back().type, BL::BLType::battleEnd);

    BL_ReplayManager replay(log);
    // Splits the records at time 10: those handed out for this frame reach no later than 10, and
    // the first one still waiting lies beyond it.
    replay.Update(10);
    EXPECT_LE(replay.playInThisFrame().back().time, 10);
    EXPECT_GT(replay.readyDataList().front().time, 10);
}

TEST_F(BattleFlowTest, TheLogHasItsFixedLayout) {
    StartEmpty();
    BL log;
    log.OnBattleStart(*battle);
    // Emptied so that the expected header needs no bytes for the heroes.
    log.header.units.clear();
    // A letter outside ASCII, which the expected header holds as a single question mark.
    log.header.checkSum = "é";
    log.OnStatusChanged(Hero(), 2, nullptr, BL::StatusType::hp, 1, 2);
    log.OnDying(Hero());

    using namespace std::string_literals;
    // The literals are split because an octal escape takes up to three digits: joined to the text
    // after it, the last \0 would swallow the first 0 of 0.0.1. The s suffix keeps the embedded
    // zero bytes, at which a plain C string would end.
    const std::string header = "\5\0\0\0"
                               "0.0.1"
                               "\2\0\0\0[]"
                               "\1\0\0\0?"s +
                               std::string(13, 0) +
                               "\x1e"
                               "\2\0\0\0"s;
    const std::string records = "\2\0\0\0\0"
                                "\2"
                                "\1\0"
                                "\xff\xff"
                                "\0"
                                "\0\x3c"
                                "\0\x40"
                                "\x0f"
                                "\3\0\0\0\0"
                                "\1\0"
                                "\x0f"s;
    EXPECT_EQ(AsText(VLUtility::DeCompress(ByteView(*log.Serialize()))), header + records);
    // The records are 24 bytes long, so keeping 20 cuts the last one short. The compression itself
    // is intact, which leaves it to Deserialize to throw instead of returning half a log.
    EXPECT_ANY_THROW(BL::Deserialize(VLUtility::Compress(AsBytes(header + records.substr(0, 20)))));

    // Far more than one piece of the stored records.
    for (int i = 0; i < 20'000; ++i)
        log.OnDead(Hero());
    // The earlier Serialize did not empty the log, so the status change and the dying record still
    // come first: 2 + 20,000 = 20,002.
    const BL::BLFile file = BL::Deserialize(ByteView(*log.Serialize()));
    ASSERT_THAT(file.dataList, SizeIs(20'002));
    EXPECT_EQ(file.dataList[1].type, BL::BLType::dying);
    EXPECT_EQ(std::ranges::count(file.dataList, BL::BLType::dead, &BL::BLData::type), 20'000);
}

TEST_F(BattleFlowTest, ItIsLostOnlyOnceTheRevivalIsSpent) {
    StartEmpty();
    Unit& hero = Hero();
    Slay(hero);
    Run(5);
    EXPECT_EQ(hero.unitState, UnitState::dead);
    // With its only hero dead the battle has no leader, yet it goes on while the free revival is
    // unspent.
    EXPECT_EQ(EndState(), BattleEndState::inBattle);
    EXPECT_FALSE(battle->leader);

    battle->UseFreeResurrection(hero);
    Run(0.1f);
    EXPECT_TRUE(hero.IsAlive() && hero.Body()->IsActive() && battle->leader);
    EXPECT_EQ(hero.unitStatus->hpPercent(), 1);
    EXPECT_EQ(hero.instanceId, 1);

    Slay(hero);
    // The revival was used up above, so this second call must not save the battle.
    battle->UseFreeResurrection(hero);
    ASSERT_TRUE(RunToEnd(5));
    EXPECT_EQ(EndState(), BattleEndState::defeat);
}

TEST_F(BattleFlowTest, TimeRunsOutButAWinInTheSameFrameComesFirst) {
    for (const bool wavesFinish : {false, true}) {
        StartEmpty();
        // Time is up from the first frame on, so both passes end at once and differ only in
        // whether the waves are done.
        battle->battleStateManager->timeOverInSec = 0;
        if (wavesFinish)
            Units().SetEnemyWaveData({});
        ASSERT_TRUE(RunToEnd(1));
        EXPECT_EQ(EndState(), wavesFinish ? BattleEndState::win : BattleEndState::defeat);
        // Hands the battle back before the next pass starts another.
        battles->ReserveToEndBattle(*battle);
    }
}

TEST_F(BattleFlowTest, ADungeonIsWonBySteeringToItsBoss) {
    Start("outField_0001", Heroes({"048_lucrecia", "013_nepe", "022_neel"}, 30));
    const size_t objects = battle->interactAgent->BattleInteractableList().size();
    Run(2);
    EXPECT_GT(objects, 5u);
    EXPECT_GT(Units().enemyUnitList.size(), 40u);
    EXPECT_EQ(Hero().unitStatus->statisticsInfo->gotDamage, 0) << "the start lies out of the monsters' sight";

    // Holds the stick forward until the leader has passed z = 36, then lets go, so that the squad
    // stays and fights there.
    Steer(kForward);
    ASSERT_TRUE(RunUntil([&] { return battle->leader->Postion().z > 36; }, 60));
    Steer(kZero);
    ASSERT_TRUE(RunToEnd(120));
    EXPECT_EQ(EndState(), BattleEndState::win);
}

TEST_F(BattleFlowTest, LinesWaitForTheirSpawnsThenTheirConditionThenTheirInterval) {
    StartEmpty();
    const StageWaveData peas = Line("pea", 2, WaveLineContinueType::Kill_All, 1);
    const StageWaveData escort = Line("pea", 3, WaveLineContinueType::None);
    const StageWaveData boss = Line("tutorialCat", 1, WaveLineContinueType::Kill_Boss, 30);
    // The line of two peas waits for both to die and then for its interval of 1 second. The
    // escort's line waits for nothing, so its three peas and the boss arrive together.
    Units().SetEnemyWaveData({&peas, &escort, &boss});

    Run(0.9f);
    EXPECT_THAT(Units().enemyUnitList, IsEmpty());
    Run(5);
    ASSERT_THAT(Units().enemyUnitList, SizeIs(2));
    EXPECT_EQ(Units().waveCount, 1);

    for (Unit* pea : Units().enemyUnitArray)
        Slay(*pea);
    // Still inside the interval: 0.9 of 1 second has passed since the kill. Two seconds later it
    // is over, and 3 + 1 = 4 monsters stand.
    Run(0.9f);
    EXPECT_EQ(Units().waveCount, 1);
    Run(2);
    ASSERT_THAT(Units().enemyUnitList, SizeIs(4));

    // One of the escort dies by itself just as the boss's death takes the others with it.
    Slay(*Units().enemyUnitList.back());
    // Carries out what the first death reserved without running a frame, so the second kill falls
    // in the same moment.
    Units().UpdateReservedOrder();
    Slay(*Units().enemyUnitList.front());
    Run(5);
    EXPECT_THAT(Units().enemyUnitList, IsEmpty());
    // 2 peas + 3 escorts + 1 boss = 6, so a monster that dies in both ways at once is still listed
    // once.
    EXPECT_THAT(Units().deadList, SizeIs(6));
}

TEST_F(BattleFlowTest, TheLobbyGoesRoundForEverAndKeepsNothing) {
    Start("lobby_0001", trio);
    // No monsters and nothing to wait for: such a line is over as soon as it begins. In a lobby
    // that starts its list again, the frame must still come to an end.
    const StageWaveData hasty = Line("pea", 0, WaveLineContinueType::None);
    // A copy, taken before the next line replaces the list, so that the stage's own waves can be
    // put back.
    const auto shipped = Units().waveDataList;
    Units().SetEnemyWaveData({&hasty});
    Run(0.1f);

    Units().SetEnemyWaveData(shipped);
    EXPECT_FALSE(RunToEnd(90));
    EXPECT_GT(battle->battleStateManager->GetDefenseKillCount(), 8 * std::ssize(shipped));
    // A battle without end must not pile up dead units or log records, however many kills it
    // counts.
    EXPECT_THAT(Units().deadList, IsEmpty());
    EXPECT_EQ(battle->bl->RecordCount(), 0);
}

TEST_F(BattleFlowTest, AStageAskedForWhileTheLobbyLoadsReplacesIt) {
    // No frame runs between this request and Start, so the stage is asked for before the lobby's
    // loading has had frames to finish.
    battles->MakeBattleWithScene(trio, Tables().stageData["lobby_0001"],
                                 [&](const auto& made) { battles->lobbyBattle = made; });
    Start("stage_0001", trio);
    Run(0.5f);
    EXPECT_THAT(battles->battleList, ElementsAre(battle));
    EXPECT_FALSE(Scenes::Find("lobby"));
    EXPECT_EQ(camera->cameraModeType, CameraModeType::Battle);
    EXPECT_TRUE(Hero().Body());
}

TEST_F(BattleFlowTest, APauseStopsAllButTheRealClock) {
    StartEmpty();
    battle->PauseBattle(true);
    // Called directly rather than through a frame, so exactly one second is passed in; it must
    // reach unscaledPlayTime but count no frame.
    battle->Update(1, 1);
    EXPECT_EQ(battle->frameCount, 0);
    EXPECT_EQ(battle->unscaledPlayTime, 1);
}

TEST_F(BattleFlowTest, LeavingInMidFightFreesEverything) {
    Start("stage_0012", trio);
    // Waits for a moment with many dead and at least one unit still dying, so that units in
    // different states are there when the battle is torn down.
    ASSERT_TRUE(RunUntil([&] { return Units().deadList.size() > 25 && !Units().dyingUnits.empty(); }, 90));
    // Weak pointers to const void can watch objects of unlike types without keeping them alive. An
    // empty usingSkill simply counts as expired.
    std::vector<std::weak_ptr<const void>> watched{battle, battle->leader};
    for (const UnitPtr& unit : battle->battleStateManager->GetAllUnit())
        watched.insert(watched.end(), {unit, unit->battleSkill.front(), unit->usingSkill});
    for (const auto& interactable : battle->interactAgent->BattleInteractableList())
        watched.push_back(interactable);
    // What only the store of loaded resources holds goes too; what is still in use stays.
    watched.push_back(Resources::Load<Texture>("Art/Icons/ui/hero_common"));
    const auto kept = Resources::Load<Texture>("Art/Icons/ui/unit_bg_common");

    bool hasLeft = false;
    // exchange clears the fixture's own pointer first, while the temporary it returns keeps the
    // battle alive until the call is over. A reference left in the fixture would make the check
    // below fail.
    battles->UnloadBattleScene(*std::exchange(battle, nullptr), "", [&] { hasLeft = true; });
    Run(3);
    EXPECT_TRUE(hasLeft);
    EXPECT_EQ(std::ranges::count_if(watched, [](const auto& thing) { return !thing.expired(); }), 0);
    EXPECT_EQ(Resources::Load<Texture>("Art/Icons/ui/unit_bg_common"), kept);
    for (const char* root : {"UnitDungeon", "EffectDungeon", "ObjPoolDungeon"})
        EXPECT_EQ(Scenes::FindObject(root)->ChildCount(), 0) << root;
}

} // namespace
} // namespace velmora
