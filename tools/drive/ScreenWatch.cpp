#include "drive/ScreenWatch.h"

#include "drive/ScreenGeometry.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Text.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/SkillTables.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/UIBattleSkillTemplate.h"
#include "game/screens/battle/UIBattleTopBreak.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/battle/ui_battle_on_ch.h"
#include "game/services/CameraManager.h"

namespace velmora {
namespace {

constexpr float kHeroOffShare = 0.25f;

/// Where a rectangle rests once it has popped in: its box with its own scale taken as 1.
Area RestingArea(const Rectangle& rectangle) {
    const SceneObject& object = rectangle.Owner();
    const Rectangle* parent = object.Parent() ? Rectangle::On(*object.Parent()) : nullptr;
    const Handle<Canvas> canvas = rectangle.FindCanvas();
    if (!parent || !canvas || !(parent->Size().x > 0))
        return rectangle.ScreenArea();
    const float pixelsPerUnit = parent->ScreenArea().Size().x / parent->Size().x;
    const Vec2 pivot = canvas->WorldToScreen(object.Position());
    const Area local = rectangle.LocalArea();
    return {pivot + local.min * pixelsPerUnit, pivot + local.max * pixelsPerUnit};
}

/// The bottom of the boss's panel, or of the level's bar without a boss, as they rest.
float TopOfField(const ui_battle_main& hud) {
    for (const ObjectHandle& bar : {hud.topBreak->code_obj_battle_boss, hud.topBreak->code_obj_battle_normal})
        if (bar->IsActiveInHierarchy())
            return RestingArea(*Rectangle::On(*bar)).min.y;
    return static_cast<float>(Screen::Height());
}

float TopOfIcons(const ui_battle_main& hud) {
    float top = 0;
    for (const auto& icon : hud.battleSkillIcons)
        if (icon->obj->IsActiveInHierarchy())
            top = std::max(top, Rectangle::On(*icon->obj)->ScreenArea().max.y);
    return top;
}

/// The vertices of a mesh that can be outermost on the screen, found once for each mesh.
const std::vector<MeshVertex>& OutermostOf(const Mesh& mesh) {
    constexpr float kFine = 256;
    static std::unordered_map<uint64_t, std::vector<MeshVertex>> found;
    auto [known, isNew] = found.try_emplace(mesh.Serial());
    if (isNew)
        known->second = screen::OutermostVertices(mesh.GeometryFor(kFine).vertices);
    return known->second;
}

/// Laid beside the unit by a skill, as its warnings and the ice or slime of a hero's blow are: made from a template,
/// and no part of the model, whose own props and signs hang from its markers.
bool IsLaidBeside(const SceneObject& object, const SceneObject& unit) {
    const SceneObject* below = &object;
    while (below->Parent() && below->Parent() != &unit)
        below = below->Parent().Get();
    return below->name.ends_with("(Clone)");
}

/// Its body, and its health bar while that shows.
Area HeroBox(const Unit& hero, const Camera& camera) {
    Area box = screen::DrawnBox(hero, camera);
    if (const SceneUnitInfo* scene = hero.Overlay();
        scene && scene->ui->code_obj_hpbar_size_group->IsActiveInHierarchy())
        box = box.Around(Rectangle::On(*scene->ui->code_obj_hpbar_size_group)->ScreenArea());
    return box;
}

/// The letters of a flying text, which stand centred in its rectangle, and its icon.
Area FlyingBox(const SceneObject& flying) {
    Area box = screen::kNoArea;
    for (const Handle<Text>& label : flying.GetComponentsInChildren<Text>()) {
        const Rectangle& rectangle = *Rectangle::On(label->Owner());
        const Area area = rectangle.ScreenArea();
        if (label->text.empty() || !(rectangle.Size().x > 0))
            continue;
        const float pixelsPerUnit = area.Size().x / rectangle.Size().x;
        const Vec2 half = Vec2(label->PreferredLength(kHorizontal, 0), label->fontSize) * (pixelsPerUnit / 2);
        box = box.Around({area.Center() - half, area.Center() + half});
    }
    for (const Handle<Image>& picture : flying.GetComponentsInChildren<Image>())
        box = box.Around(Rectangle::On(picture->Owner())->ScreenArea());
    return box;
}

void AddNumbers(const Unit& unit, std::vector<Area>& boxes) {
    const SceneUnitInfo* scene = unit.Overlay();
    if (!scene || !scene->ui->Owner().IsActiveInHierarchy())
        return;
    const ObjectHandle& none = scene->ui->code_obj_font_size_group;
    for (const ObjectHandle& flying : none->Parent()->Children())
        if (flying != none && flying->IsActiveInHierarchy())
            if (const Area box = FlyingBox(*flying); !box.IsEmpty())
                boxes.push_back(box);
}

} // namespace

namespace screen {

Area Field(const ui_battle_main& hud) {
    return {{0, TopOfIcons(hud)}, {static_cast<float>(Screen::Width()), TopOfField(hud)}};
}

Area DrawnBox(const Unit& unit, const Camera& camera) {
    Area drawn = screen::kNoArea;
    if (!unit.sceneInfo || !unit.sceneInfo->obj)
        return drawn;
    const auto project = [&](Vec3 point) { return camera.WorldToScreenPoint(point); };
    std::vector<const Mat4*> poses;
    for (const Handle<MeshRenderer>& renderer : unit.sceneInfo->obj->GetComponentsInChildren<MeshRenderer>()) {
        const SceneObject& object = renderer->Owner();
        if (!renderer->IsEnabled() || !renderer->mesh || !(camera.cullingMask & Layers::Bit(object.layer)) ||
            IsLaidBeside(object, *unit.sceneInfo->obj))
            continue;
        poses.assign({&object.WorldMatrix()});
        for (const ObjectHandle& bone : renderer->Bones())
            poses.push_back(bone && bone->IsActiveInHierarchy() ? &bone->WorldMatrix() : nullptr);
        drawn = drawn.Around(screen::ScreenBox(OutermostOf(*renderer->mesh), poses, project));
    }
    return drawn;
}

std::vector<std::shared_ptr<const BattleSkillNode_TargetArea>> Warnings(const Battle& battle, const Unit& boss) {
    // Those that the battle would frame, as far as they show.
    auto warnings = battle.WarningsOf(boss);
    std::erase_if(warnings, [](const auto& area) { return !area->Marker()->IsActiveInHierarchy(); });
    return warnings;
}

bool IsEntrance(const SkillPtr& skill) {
    return skill && skill->skillData->canUseSkillOnStart && skill->skillData->skillName != "normalAttack";
}

} // namespace screen

SeenCounts& SeenCounts::operator+=(const SeenCounts& more) {
    frames += more.frames;
    bossFrames += more.bossFrames;
    bossHiddenFrames += more.bossHiddenFrames;
    entranceFrames += more.entranceFrames;
    entranceHiddenFrames += more.entranceHiddenFrames;
    warningFrames += more.warningFrames;
    warningHiddenFrames += more.warningHiddenFrames;
    heroOffFrames += more.heroOffFrames;
    numberCutFrames += more.numberCutFrames;
    numberCoverPeak = std::max(numberCoverPeak, more.numberCoverPeak);
    worstHidden = std::max(worstHidden, more.worstHidden);
    return *this;
}

void SeenCounts::CountOnce() {
    for (int* count : {&frames, &bossFrames, &bossHiddenFrames, &entranceFrames, &entranceHiddenFrames, &warningFrames,
                       &warningHiddenFrames, &heroOffFrames, &numberCutFrames})
        *count = std::min(*count, 1);
}

ScreenSeen ScreenWatch::Take() {
    bosses_.clear();
    battle_ = nullptr;
    return std::exchange(seen_, {});
}

void ScreenWatch::Look(const Battle& battle) {
    if (battle_ != &battle) {
        Take();
        battle_ = &battle;
        playTime_ = -1;
    }
    const Handle<Camera> camera = CameraManager::Instance ? CameraManager::Instance->gameCamera : nullptr;
    const Handle<ui_battle_main> hud = battle.uiBattleMain;
    // Only frames in which the battle runs: a card pick or a pause holds it.
    const float now = battle.battleStateManager->playTime;
    if (!camera || !hud || !battle.unitManager || !(now > std::exchange(playTime_, now)))
        return;
    const Area whole{{0, 0}, Vec2(Screen::size)};
    const Area field = screen::Field(*hud);

    const bool bossInPanel = hud->topBreak->code_obj_battle_boss->IsActiveInHierarchy();
    SeenCounts frame{.frames = 1};
    for (const UnitPtr& unit : battle.unitManager->enemyUnitList)
        if (unit->isBoss && unit->IsAlive())
            frame += LookAtBoss(battle, *unit, *camera, field, bossInPanel);
    std::vector<Area> numbers;
    // A unit's last numbers fly on while it falls.
    const UnitManager& units = *battle.unitManager;
    for (const auto* side : {&units.allyUnitList, &units.enemyUnitList, &units.dyingUnits, &units.deadList})
        for (const UnitPtr& unit : *side)
            AddNumbers(*unit, numbers);
    for (const UnitPtr& hero : battle.unitManager->allyUnitList)
        if (const Area box = hero->IsAlive() ? HeroBox(*hero, *camera) : screen::kNoArea;
            screen::AreaOutside(box, whole) > kHeroOffShare * screen::AreaOf(box))
            frame.heroOffFrames = 1;
    frame.numberCutFrames = std::ranges::any_of(numbers, [&](const Area& box) { return screen::IsCut(box, whole); });
    if (!numbers.empty() && !field.IsEmpty())
        frame.numberCoverPeak = screen::UnionArea(numbers, field) / screen::AreaOf(field);
    frame.CountOnce();
    seen_.all += frame;
}

ScreenWatch::Boss& ScreenWatch::Follow(const Unit& unit) {
    const Handle<const Unit> handle(&unit);
    for (Boss& boss : bosses_)
        if (boss.unit == handle)
            return boss;
    const std::string& name = unit.unitData->strId;
    auto known = std::ranges::find(seen_.bosses, name, &SeenBoss::name);
    if (known == seen_.bosses.end())
        known = seen_.bosses.insert(known, {.name = name});
    return bosses_.emplace_back(Boss{.unit = handle, .seen = static_cast<size_t>(known - seen_.bosses.begin())});
}

SeenCounts ScreenWatch::LookAtBoss(const Battle& battle, const Unit& unit, const Camera& camera, const Area& field,
                                   bool inPanel) {
    Boss& boss = Follow(unit);
    const Area box = screen::DrawnBox(unit, camera);
    const bool usesEntrance = screen::IsEntrance(unit.usingSkill);
    // It appears as it enters, or once the panel at the top shows a boss: a dungeon's boss is seen from afar as the
    // squad walks up, which is the way to it rather than the fight.
    boss.appeared |= usesEntrance || inPanel;
    boss.entered |= boss.entering && !usesEntrance;
    boss.entering = usesEntrance && !boss.entered;
    if (!boss.appeared)
        return {};
    const bool hidden = screen::Pokes(box, field);
    const auto warnings = screen::Warnings(battle, unit);
    const bool warningOutOfView = std::ranges::any_of(warnings, [&](const auto& warning) {
        const Vec3 pixel = camera.WorldToScreenPoint(warning->Marker()->Position());
        return !(pixel.z > 0) || !field.Contains(Vec2(pixel));
    });
    const SeenCounts seen{.frames = 1,
                          .bossFrames = 1,
                          .bossHiddenFrames = hidden,
                          .entranceFrames = boss.entering,
                          .entranceHiddenFrames = boss.entering && hidden,
                          .warningFrames = !warnings.empty(),
                          .warningHiddenFrames = !warnings.empty() && (hidden || warningOutOfView),
                          .worstHidden = box.IsEmpty() ? 0 : screen::AreaOutside(box, field)};
    SeenBoss& kept = seen_.bosses[boss.seen];
    // The picture is of the frame in which the most of it is hidden, or, while none is, in which it comes nearest
    // to the field's edge: a boss never hidden still has a worst moment to look at.
    if (!box.IsEmpty())
        Shoot(battle, kept.name, seen.worstHidden > 0 ? seen.worstHidden : -screen::Margin(box, field));
    kept.seen += seen;
    return seen;
}

void ScreenWatch::Shoot(const Battle& battle, const std::string& boss, float worse) {
    if (options_.worstShots.empty())
        return;
    const std::string name =
        fmt::format("{}{}-{}", battle.Stage().stageType == StageType::tower ? "F" : "D", battle.Stage().stageNo, boss);
    const auto [shot, isFirst] = shot_.try_emplace(name, worse);
    if (!isFirst && worse <= shot->second)
        return;
    shot->second = worse;
    std::filesystem::create_directories(options_.worstShots);
    game_.Screenshot(options_.worstShots / fmt::format("{}-{}.png", name, options_.tag));
}

} // namespace velmora
