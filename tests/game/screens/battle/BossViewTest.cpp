#include "engine/render/Camera.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/SkillTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/HudTest.h"
#include "game/screens/battle/UIBattleSkillTemplate.h"
#include "game/services/CameraManager.h"

#include <set>

namespace velmora {
namespace {

/// Where the player may look for a boss: the screen between the boss's panel at the top and the heroes below.
struct Stage {
    float width, bottom, top;

    bool Holds(Vec2 pixel) const { return pixel.x > 0 && pixel.x < width && pixel.y > bottom && pixel.y < top; }
};

/// Bosses fought where a player meets them, and watched as they enter and as they warn of their blows.
class BossViewTest : public GameTest {
protected:
    /// Each size of screen starts a game of its own.
    void SetUp() override {}

    Stage Screen() const {
        const ObjectHandle panel = hud->Owner().FindDeep("code_obj_battle_boss");
        float bottom = 0;
        for (const auto& icon : hud->battleSkillIcons)
            bottom = std::max(bottom, icon->obj->GetComponent<Rectangle>()->ScreenArea().max.y);
        return {static_cast<float>(options.size.x), bottom, panel->GetComponent<Rectangle>()->ScreenArea().min.y};
    }

    static Vec2 Pixel(Vec3 point) {
        const Vec3 pixel = CameraManager::Instance->gameCamera->WorldToScreenPoint(point);
        return pixel.z > 0 ? Vec2(pixel.x, pixel.y) : Vec2(-1, -1);
    }

    /// Notes each point of the moment that lies outside the stage.
    void Expect(const std::string& moment, std::initializer_list<std::pair<const char*, Vec3>> points) {
        const Stage stage = Screen();
        for (const auto& [what, point] : points)
            if (const Vec2 pixel = Pixel(point); !stage.Holds(pixel))
                ADD_FAILURE() << fmt::format(
                    "{} at {}x{}: {} {} at ({:.0f}, {:.0f}) outside x 0-{:.0f}, y {:.0f}-{:.0f}", bossId,
                    options.size.x, options.size.y, moment, what, pixel.x, pixel.y, stage.width, stage.bottom,
                    stage.top);
    }

    void ExpectBody(Unit& boss, const std::string& moment) {
        const ObjectHandle top = boss.sceneInfo->Marker(UnitMarkerType::UITop);
        const Vec3 side(boss.unitData->sizeRadius, 0, 0);
        Expect(moment, {{"feet", boss.Postion()},
                        {"left side", boss.Postion() - side},
                        {"right side", boss.Postion() + side},
                        {"head", top ? top->Position() : boss.Postion()}});
    }

    const StageData& StageOf(const std::string& id) const {
        for (const StageType type : {StageType::tower, StageType::outField})
            for (const StageData* stage : DM::Instance->stageData.GetStages(type))
                if (stage->chapterMapBossStrID == id)
                    return *stage;
        throw std::runtime_error("no stage has the boss " + id);
    }

    void KeepTheSquadStanding() const {
        for (const UnitPtr& hero : battle->unitManager->allyUnitList)
            hero->unitStatus->hp = hero->unitStatus->maxHp = 1e9f;
    }

    /// The camera follows the squad's leader, around whom the heroes keep their seats; one that a blow has thrown far
    /// from it is the squad's to bring back into view, not the boss's.
    bool UnderAStray(Vec3 point) const {
        return std::ranges::any_of(battle->unitManager->allyUnitList, [&](const UnitPtr& hero) {
            return Distance(hero->Postion(), point) < 1 && Distance(hero->Postion(), battle->leader->Postion()) > 6;
        });
    }

    Unit* Boss() const {
        for (const UnitPtr& unit : battle->unitManager->enemyUnitList)
            if (unit->isBoss && unit->IsAlive())
                return unit.get();
        return nullptr;
    }

    /// Runs the battle while watching the boss, steering the squad as `steer` says at each moment of it.
    void Watch(float seconds, const std::function<Vec3(float)>& steer) {
        for (float time = 0; time < seconds; time += 0.1f) {
            battle->joystick->joystickDir = steer(time);
            KeepTheSquadStanding();
            game->Wait(0.1f);
            if (battle->destroyed || !battle->unitManager) {
                ADD_FAILURE() << fmt::format("{}: the battle ended after {:.1f} s", bossId, time);
                return;
            }
            Unit* boss = Boss();
            if (!boss)
                continue;
            if (!entered && boss->usingSkill && boss->usingSkill->skillData->canUseSkillOnStart &&
                boss->usingSkill->skillData->skillName != "normalAttack") {
                entered = true;
                ExpectBody(*boss, "entrance");
            }
            for (const BattleSkillNodePtr& node : battle->skillNodeManager->PlayingNodes()) {
                const auto* area = dynamic_cast<const BattleSkillNode_TargetArea*>(node.get());
                // A ring on one of the boss's own side marks what to strike at, not where a blow will land.
                const Unit* marked = area ? area->sendUnitBase.Get() : nullptr;
                if (marked && marked != boss && marked->teamType == boss->teamType)
                    continue;
                if (area && area->unitBase.Get() == boss && area->Marker() && warnings.insert(area).second) {
                    const std::string moment = "warning of " + node->skill->skillData->skillName;
                    ExpectBody(*boss, moment);
                    if (!UnderAStray(area->Marker()->Position()))
                        Expect(moment, {{"centre", area->Marker()->Position()}});
                }
            }
        }
    }

    void Meet(const std::string& id, Vec3 away) {
        bossId = id;
        entered = false;
        warnings.clear();
        const StageData& stage = StageOf(id);
        BattleManager::Instance->StartBattle(&stage, User().GetTeamUnits());
        game->WaitFor("ui_battle_main");
        hud = UIManager::Latest<ui_battle_main>();
        battle = hud->battle;
        // No card pick holds the battle up.
        battle->useLevelSystem = false;
        if (stage.battleType == BattleType::outField) {
            // A player walks up the way to the boss, past camps that have been cleared.
            game->Wait(0.5f);
            for (const UnitPtr& unit : battle->unitManager->enemyUnitList)
                if (!unit->isBoss)
                    unit->SetDying();
            Watch(90, [&](float) {
                // A little off the middle, where a pot stands in the way.
                return entered ? kZero : Normalized(Vec3((3 - battle->leader->Postion().x) / 3, 0, 1));
            });
        } else {
            // The squad has wandered off somewhere before the boss's line starts.
            battle->unitManager->waveLineContinueType = WaveLineContinueType::ForceStop;
            battle->unitManager->waveInstanceList.clear();
            Watch(3, [&](float) { return away; });
            if (battle->destroyed)
                return;
            for (const StageWaveData* wave : battle->unitManager->waveDataList)
                if (wave->monsterSet == id)
                    battle->unitManager->StartWave(*wave);
        }
        // Then it stands and fights, but now and then runs off to one side or the other, and the boss follows.
        Watch(30, [](float time) {
            return std::fmod(time, 8.f) < 2 ? Vec3(std::fmod(time, 16.f) < 8 ? 1 : -1, 0, 0) : kZero;
        });
        EXPECT_TRUE(entered) << id;
        BattleManager::Instance->UnloadBattleScene(*battle, "ui_main");
        ASSERT_TRUE(game->WaitUntil([&] { return battle->destroyed; }, 10));
        battle.reset();
        game->Wait(1);
    }

    Handle<ui_battle_main> hud;
    std::shared_ptr<Battle> battle;
    std::string bossId;
    bool entered = false;
    std::set<const void*> warnings;
};

TEST_F(BossViewTest, EveryBossEntersInView) {
    const std::vector<Vec3> aways{{1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {0, 0, 1}, {1, 0, 0}};
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2340}}) {
        options.size = size;
        Restart();
        int index = 0;
        for (const UnitData& unit : DM::Instance->unitData.dataList)
            if (unit.isBoss)
                Meet(unit.strId, Normalized(aways[index++ % aways.size()]));
    }
}

} // namespace
} // namespace velmora
