#include "drive/PlainPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rectangle.h"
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
#include "game/services/DrawnBox.h"

#include <set>

namespace velmora {
namespace {

/// Where the player may look for a boss: the screen between where the boss's panel settles at the top and the
/// heroes' icons below.
struct Stage {
    float width, bottom, top;

    /// How far, in pixels, the box reaches out of the stage; 0 when it lies within.
    float Overflow(const Area& box) const {
        return std::max({0.f, -box.min.x, box.max.x - width, bottom - box.min.y, box.max.y - top});
    }
};

/// What was seen of a boss at its entrance and while it warned.
struct Seen {
    int entranceFrames = 0, entranceHidden = 0, warningFrames = 0, warningHidden = 0;
    float worst = 0;
    std::string worstMoment;
};

/// Bosses fought as a plain player meets them, watched in every frame of their entrance and of their warnings, with
/// the heroes in every frame.
class BossViewTest : public GameTest {
protected:
    /// Each size of screen starts a game of its own.
    void SetUp() override {}

    Stage Screen() const {
        float bottom = 0;
        for (const auto& icon : hud->battleSkillIcons)
            bottom = std::max(bottom, icon->obj->GetComponent<Rectangle>()->ScreenArea().max.y);
        // Where the panel settles, not where it pops in from.
        const ObjectHandle panel = hud->Owner().FindDeep("code_obj_battle_boss");
        if (panel->LocalScale() == kOne && panel->IsActiveInHierarchy())
            panelBottom = panel->GetComponent<Rectangle>()->ScreenArea().min.y;
        return {static_cast<float>(options.size.x), bottom, panelBottom};
    }

    /// The model, without the warnings that are laid beside it.
    static const SceneObject& Body(const Unit& boss) {
        return boss.sceneInfo->ani ? boss.sceneInfo->ani->Owner() : *boss.sceneInfo->obj;
    }

    static Area Projected(const Unit& boss) {
        const Camera& camera = *CameraManager::Instance->gameCamera;
        Area box{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec3& corner : DrawnCorners(Body(boss))) {
            const Vec3 pixel = camera.WorldToScreenPoint(corner);
            const Vec2 seen = pixel.z > 0 ? Vec2(pixel) : Vec2(-1e4f);
            box = {glm::min(box.min, seen), glm::max(box.max, seen)};
        }
        return box;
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

    Unit* Boss() const {
        for (const UnitPtr& unit : battle->unitManager->enemyUnitList)
            if (unit->isBoss && unit->IsAlive())
                return unit.get();
        return nullptr;
    }

    bool Warns(const Unit& boss) {
        bool warns = false;
        for (const BattleSkillNodePtr& node : battle->skillNodeManager->PlayingNodes()) {
            const auto* area = dynamic_cast<const BattleSkillNode_TargetArea*>(node.get());
            // A ring on one of the boss's own side marks what to strike at, not where a blow will land.
            const Unit* marked = area ? area->sendUnitBase.Get() : nullptr;
            if (!area || area->unitBase.Get() != &boss || !area->Marker() ||
                (marked && marked != &boss && marked->teamType == boss.teamType))
                continue;
            warns = true;
            if (warnings.insert(node).second)
                warningSkill = node->skill->skillData->skillName;
        }
        return warns;
    }

    /// Whether more than a quarter of a hero's box, its health bar included, lies off the screen.
    static bool IsOff(const Unit& hero) {
        const Camera& camera = *CameraManager::Instance->gameCamera;
        Area box{Vec2(INFINITY), Vec2(-INFINITY)};
        for (int i = 0; i < 8; ++i) {
            const Vec3 seen = camera.WorldToViewportPoint(
                hero.Postion() + Vec3(i & 1 ? 0.8f : -0.8f, i & 2 ? 3.f : 0.f, i & 4 ? 0.8f : -0.8f));
            box = {glm::min(box.min, Vec2(seen)), glm::max(box.max, Vec2(seen))};
        }
        const Vec2 inside = glm::max(glm::min(box.max, Vec2(1)) - glm::max(box.min, Vec2(0)), Vec2(0));
        return inside.x * inside.y < 0.75f * box.Size().x * box.Size().y;
    }

    /// One frame of the fight, once the game has moved on.
    void Look() {
        if (!battle || battle->destroyed || !battle->unitManager)
            return;
        ++frames;
        if (std::ranges::any_of(battle->unitManager->allyUnitList,
                                [](const UnitPtr& hero) { return hero->IsAlive() && IsOff(*hero); }))
            ++heroOffFrames;
        const Unit* boss = Boss();
        if (!boss) {
            entering = false;
            return;
        }
        // From its appearance to the end of its entrance, the first skill that it uses.
        const SkillPtr& skill = boss->usingSkill;
        const bool entrance =
            skill && skill->skillData->canUseSkillOnStart && skill->skillData->skillName != "normalAttack";
        if (!appeared && (!waitsInPlace || entrance))
            appeared = entering = true;
        if (entering && entrance)
            entranceStarted = true;
        else if (entering && (entranceStarted || skill))
            entering = false;
        const bool warns = Warns(*boss);
        if (!entering && !warns)
            return;
        const float overflow = Screen().Overflow(Projected(*boss));
        Seen& seen = this->seen[bossId];
        (entering ? seen.entranceFrames : seen.warningFrames) += 1;
        if (overflow > 0)
            (entering ? seen.entranceHidden : seen.warningHidden) += 1;
        if (overflow > seen.worst) {
            seen.worst = overflow;
            seen.worstMoment = entering ? "entrance" : "warning of " + warningSkill;
        }
    }

    void Meet(const std::string& id) {
        bossId = id;
        appeared = entering = entranceStarted = false;
        waitsInPlace = StageOf(id).battleType == BattleType::outField;
        warnings.clear();
        const StageData& stage = StageOf(id);
        BattleManager::Instance->StartBattle(&stage, User().GetTeamUnits());
        game->WaitFor("ui_battle_main");
        hud = UIManager::Latest<ui_battle_main>();
        battle = hud->battle;
        game->Wait(0.5f);
        if (stage.battleType == BattleType::outField) {
            // A player walks up the way to the boss, past camps that have been cleared.
            for (const UnitPtr& unit : battle->unitManager->enemyUnitList)
                if (!unit->isBoss)
                    unit->SetDying();
        } else {
            // The boss's line starts at once, wherever the squad stands.
            battle->unitManager->waveLineContinueType = WaveLineContinueType::ForceStop;
            battle->unitManager->waveInstanceList.clear();
            for (const StageWaveData* wave : battle->unitManager->waveDataList)
                if (wave->monsterSet == id)
                    battle->unitManager->StartWave(*wave);
        }
        PlainPlayer player(*game);
        const ListenerId watch = game->frameEnded.Add([this] { Look(); });
        for (float time = 0; time < (stage.battleType == BattleType::outField ? 120 : 45) && !battle->destroyed;
             time += 0.2f) {
            KeepTheSquadStanding();
            player.Act();
            if (appeared && !Boss())
                break;
        }
        game->frameEnded.Remove(watch);
        EXPECT_TRUE(appeared) << id;
        BattleManager::Instance->UnloadBattleScene(*battle, "ui_main");
        ASSERT_TRUE(game->WaitUntil([&] { return battle->destroyed; }, 10));
        battle.reset();
        game->Wait(1);
    }

    Handle<ui_battle_main> hud;
    std::shared_ptr<Battle> battle;
    std::string bossId;
    bool appeared = false, entering = false, entranceStarted = false;
    /// Out in the field a boss stands where it was put at the start, and enters once the squad comes.
    bool waitsInPlace = false;
    /// The nodes themselves, since a later one may take the place of one that has ended.
    std::set<BattleSkillNodePtr> warnings;
    std::string warningSkill;
    mutable float panelBottom = 0;
    std::map<std::string, Seen> seen;
    int frames = 0, heroOffFrames = 0;
};

TEST_F(BossViewTest, EveryBossIsSeenWholeAndEveryHeroOnTheScreen) {
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2340}}) {
        options.size = size;
        Restart();
        seen.clear();
        frames = heroOffFrames = 0;
        panelBottom = static_cast<float>(size.y);
        for (const UnitData& unit : DM::Instance->unitData.dataList)
            if (unit.isBoss)
                Meet(unit.strId);
        for (const auto& [id, boss] : seen) {
            fmt::print("{}x{} {}: entrance {}/{} hidden, warnings {}/{} hidden, worst {:.0f} px at {}\n", size.x,
                       size.y, id, boss.entranceHidden, boss.entranceFrames, boss.warningHidden, boss.warningFrames,
                       boss.worst, boss.worstMoment);
            EXPECT_EQ(boss.entranceHidden + boss.warningHidden, 0) << id << " at " << size.x << "x" << size.y;
        }
        fmt::print("{}x{}: a hero off the screen in {} of {} frames\n", size.x, size.y, heroOffFrames, frames);
        EXPECT_LE(heroOffFrames, frames / 200) << size.x << "x" << size.y;
    }
}

} // namespace
} // namespace velmora
