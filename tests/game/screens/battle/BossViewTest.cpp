#include "drive/PlainPlayer.h"
#include "drive/ScreenWatch.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/SkillTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/HudTest.h"
#include "game/screens/battle/UIBattleTopBreak.h"
#include "game/services/CameraManager.h"

namespace velmora {
namespace {

/// Stages of one kind, from one floor to another: the tower's bosses take long enough to meet that its quarters run
/// side by side.
struct Place {
    StageType type;
    int first, last;
    const char* name;

    bool Holds(const StageData& stage) const { return stage.stageNo >= first && stage.stageNo <= last; }
};

/// Something that should be in view, and how far it is not; none when it is.
struct Miss {
    float pixels;
    std::string what;
};

/// How far a box reaches out of the field, at its worst side.
Miss MissOf(const Area& box, const Area& field, const std::string& what) {
    if (box.IsEmpty())
        return {0, what};
    const std::pair<float, const char*> sides[] = {{box.max.y - field.max.y, "into the panel at the top"},
                                                   {field.min.y - box.min.y, "below the top of the hero icons"},
                                                   {field.min.x - box.min.x, "off the left side"},
                                                   {box.max.x - field.max.x, "off the right side"}};
    const auto& [pixels, where] = *std::ranges::max_element(sides, {}, &std::pair<float, const char*>::first);
    return {pixels, what + " " + where};
}

/// Stretches of a battle in which the whole boss must be in view, its entrance or each warning of one blow, and how
/// much of them was not.
struct Moment {
    std::string name;
    int times = 0, hiddenTimes = 0, frames = 0, hiddenFrames = 0;
    float worstTime = 0;
    Miss worst{0, ""};

    /// Whether something was out of view.
    bool Look(float time, std::initializer_list<Miss> misses) {
        ++frames;
        const Miss& most = *std::ranges::max_element(misses, {}, &Miss::pixels);
        if (!(most.pixels > 0))
            return false;
        ++hiddenFrames;
        if (most.pixels > worst.pixels)
            std::tie(worstTime, worst) = std::tuple(time, most);
        return true;
    }
};

/// A warning as it shows, and whether it has been out of view.
struct Shown {
    Moment* moment;
    bool hidden = false;
};

/// A boss of the battle as it came: from its appearance on, its entrance and each warning of its blows.
struct WatchedBoss {
    Handle<const Unit> unit;
    std::string name;
    bool appeared = false, entering = false, entered = false;
    Moment entrance{.name = "entrance", .times = 1};
    /// By the blow that they warn of.
    std::map<std::string, Moment> warnings;
    /// Each warning node itself, not where it lay: a later one may come at a freed one's address.
    std::map<std::weak_ptr<const BattleSkillNode_TargetArea>, Shown, std::owner_less<>> shown;
};

/// Each boss fought where a player meets it, in the tower or its dungeon, by a plain player who steers and picks
/// cards: the whole of it as drawn, its sign or crown too, must stay between the boss panel and the hero icons all
/// through its entrance and while any of its warnings shows, and each warning's centre with it.
class BossViewTest : public GameTest, public testing::WithParamInterface<std::tuple<Vec2i, Place>> {
protected:
    /// Each size of screen starts a game of its own.
    void SetUp() override {
        options.size = std::get<Vec2i>(GetParam());
        Restart();
    }

    static std::string Where(const StageData& stage) {
        return fmt::format("{}{}", stage.stageType == StageType::tower ? "F" : "D", stage.stageNo);
    }

    WatchedBoss& Follow(const Unit& unit) {
        const Handle<const Unit> handle(&unit);
        for (WatchedBoss& boss : bosses)
            if (boss.unit == handle)
                return boss;
        return bosses.emplace_back(WatchedBoss{.unit = handle, .name = unit.unitData->strId});
    }

    void LookAtBoss(const Battle& battle, const Unit& unit, const Camera& camera, const Area& field) {
        WatchedBoss& boss = Follow(unit);
        const bool usesEntrance = screen::IsEntrance(unit.usingSkill);
        boss.appeared |= usesEntrance || battle.uiBattleMain->topBreak->code_obj_battle_boss->IsActiveInHierarchy();
        boss.entered |= boss.entering && !usesEntrance;
        boss.entering = usesEntrance && !boss.entered;
        if (!boss.appeared)
            return;
        const Area box = screen::DrawnBox(unit, camera);
        const float time = battle.battleStateManager->playTime;
        const Miss body = MissOf(box, field, "drawn box");
        if (boss.entering && boss.entrance.Look(time, {body}))
            boss.entrance.hiddenTimes = 1;
        if (boss.entered && std::isinf(enteredAt))
            enteredAt = time;
        for (const auto& warning : screen::Warnings(battle, unit)) {
            const Vec3 centre = camera.WorldToScreenPoint(warning->Marker()->Position());
            const Miss centreMiss = centre.z > 0 ? MissOf({Vec2(centre), Vec2(centre)}, field, "warning's centre")
                                                 : Miss{INFINITY, "warning's centre, behind the camera,"};
            const std::string& blow = warning->skill->skillData->skillName;
            const auto [shown, isNew] =
                boss.shown.try_emplace(warning, &boss.warnings.try_emplace(blow, "warning of " + blow).first->second);
            Moment& moment = *shown->second.moment;
            moment.times += isNew;
            if (moment.Look(time, {body, centreMiss}) && !std::exchange(shown->second.hidden, true))
                ++moment.hiddenTimes;
        }
    }

    /// A frame in which the battle runs; a card pick or a pause holds it, and the boss with it.
    void OnFrame() {
        const Handle<ui_battle_main> hud = UIManager::Latest<ui_battle_main>();
        const std::shared_ptr<Battle> battle = hud ? hud->battle : nullptr;
        const Handle<Camera> camera = CameraManager::Instance ? CameraManager::Instance->gameCamera : nullptr;
        if (!battle || battle->destroyed || !battle->unitManager || !camera)
            return;
        // A new player's squad falls long before the bosses of the higher floors; one that stands meets each of them
        // as play leads there, through the waves before it.
        for (const UnitPtr& hero : battle->unitManager->allyUnitList)
            hero->unitStatus->hp = hero->unitStatus->maxHp = 1e9f;
        const float now = battle->battleStateManager->playTime;
        if (!(now > std::exchange(playTime, now)))
            return;
        const Area field = screen::Field(*hud);
        for (const UnitPtr& unit : battle->unitManager->enemyUnitList)
            if (unit->isBoss && unit->IsAlive())
                LookAtBoss(*battle, *unit, *camera, field);
    }

    /// Long enough after its entrance for a boss to have shown each of its warned blows.
    static constexpr float kFightSeconds = 40;
    /// Longer than any boss stage takes its plain player to the boss.
    static constexpr float kReachSeconds = 400;

    bool Done(const Battle& battle) const {
        // From a win, a defeat or a draw on, the battle has ended.
        if (battle.destroyed || battle.battleStateManager->battleEndState >= BattleEndState::win)
            return true;
        return playTime > (std::isinf(enteredAt) ? kReachSeconds : enteredAt + kFightSeconds);
    }

    void Report(const StageData& stage, const WatchedBoss& boss, const Moment& moment) const {
        if (moment.hiddenFrames == 0)
            return;
        ADD_FAILURE() << fmt::format("{} ({}) at {}x{}: {}: {} of {} out of view, in {} of {} frames; at worst, at "
                                     "{:.1f} s, its {} by {:.0f} px",
                                     boss.name, Where(stage), options.size.x, options.size.y, moment.name,
                                     moment.hiddenTimes, moment.times, moment.hiddenFrames, moment.frames,
                                     moment.worstTime, moment.worst.what, moment.worst.pixels);
    }

    void Meet(const StageData& stage) {
        bosses.clear();
        playTime = -1;
        enteredAt = INFINITY;
        // A dungeon's camps stand between the squad and its boss; a squad of the level at which players win the
        // deepest dungeons clears the way in time, where a new player's would meet the time limit first.
        constexpr int kDungeonLevel = 35;
        std::vector<PacketUnitPtr> team = User().GetTeamUnits();
        if (stage.battleType == BattleType::outField)
            for (PacketUnitPtr& hero : team) {
                hero = std::make_shared<Packet_Unit>(*hero);
                hero->level = std::max(hero->level, kDungeonLevel);
            }
        BattleManager::Instance->StartBattle(&stage, team);
        game->WaitFor("ui_battle_main");
        const std::shared_ptr<Battle> battle = UIManager::Latest<ui_battle_main>()->battle;
        PlainPlayer player(*game);
        const ListenerId listener = game->frameEnded.Add([this] { OnFrame(); });
        while (!Done(*battle))
            player.Act();
        game->frameEnded.Remove(listener);
        EXPECT_FALSE(std::isinf(enteredAt))
            << fmt::format("{} at {}x{}: after {:.0f} s of battle, no {} has entered", Where(stage), options.size.x,
                           options.size.y, playTime, stage.chapterMapBossStrID);
        for (const WatchedBoss& boss : bosses) {
            Report(stage, boss, boss.entrance);
            for (const auto& [blow, moment] : boss.warnings)
                Report(stage, boss, moment);
        }
        if (!battle->destroyed)
            BattleManager::Instance->UnloadBattleScene(*battle, "ui_main");
        ASSERT_TRUE(game->WaitUntil([&] { return battle->destroyed; }, 10));
        // A won battle's result stays over the lobby.
        UIManager::Instance->CloseUiUntil("ui_main");
        game->Wait(1);
    }

    std::vector<WatchedBoss> bosses;
    float playTime = -1, enteredAt = INFINITY;
};

std::string CaseName(const testing::TestParamInfo<BossViewTest::ParamType>& info) {
    const auto& [size, place] = info.param;
    return fmt::format("{}x{}_{}", size.x, size.y, place.name);
}

TEST_P(BossViewTest, EveryBossEntersInView) {
    const Place& place = std::get<Place>(GetParam());
    for (const StageData* stage : DM::Instance->stageData.GetStages(place.type))
        if (!stage->chapterMapBossStrID.empty() && place.Holds(*stage))
            Meet(*stage);
}

// The tower's quarters and the dungeons, each at the narrowest and the tallest screen, side by side.
INSTANTIATE_TEST_SUITE_P(SizesAndPlaces, BossViewTest,
                         testing::Combine(testing::Values(Vec2i{540, 960}, Vec2i{1080, 2340}),
                                          testing::Values(Place{StageType::tower, 1, 8, "floors_1_8"},
                                                          Place{StageType::tower, 9, 16, "floors_9_16"},
                                                          Place{StageType::tower, 17, 24, "floors_17_24"},
                                                          Place{StageType::tower, 25, 32, "floors_25_32"},
                                                          Place{StageType::outField, 1, 6, "dungeons"})),
                         CaseName);

} // namespace
} // namespace velmora
