#include "game/screens/battle/ui_battle_on_ch.h"

#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/Battle.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/AbilityTables.h"
#include "game/data/BattleConfigData.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/SkillTables.h"
#include "game/data/UnitTables.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/services/CameraManager.h"
#include "game/services/ResourceManager.h"
#include "game/services/VelmoraManager.h"
#include "game/services/effects/TweenCanvasGroupAlpha.h"
#include "game/utility/SceneUtility.h"

namespace velmora {
namespace {

using UIEffectType = ui_battle_on_ch::UIEffectType;

constexpr float kOverlayFadeTime = 0.5f;
constexpr float kStackedTextHeight = 70;

/// How a text gives way to a crowd: at its fullest, its size shrinks by `shrink` and its life by `hurry`.
struct Yielding {
    float shrink = 0;
    float hurry = 0;
};
/// By type. Plain hits yield most, so that criticals and heals stand out in a crowd.
constexpr Yielding kYielding[] = {
    {0.45f, 0.4f}, {0.45f, 0.4f}, {0.25f, 0.25f}, {}, {0.2f, 0.2f}, {}, {}, {}, {}, {}, {}, {}, {}, {}};

/// By type. The stigmas have none.
constexpr std::string_view kEffectTexts[] = {"UI/2_battle/base_damage",
                                             "UI/2_battle/base_damage_week",
                                             "UI/2_battle/base_damage_strong",
                                             "UI/2_battle/base_damage_critical",
                                             "UI/2_battle/base_heal",
                                             "UI/2_battle/base_buf",
                                             "UI/2_battle/base_debuf",
                                             "UI/2_battle/base_debuf",
                                             "UI/2_battle/base_debuf",
                                             "UI/2_battle/base_debuf",
                                             "UI/2_battle/base_add_energe",
                                             "UI/2_battle/base_burn_energe",
                                             "",
                                             ""};

bool IsDamageText(UIEffectType type) {
    return type <= UIEffectType::CriticalDamage;
}

/// Words stand above one another, where numbers just fly off.
bool IsStackedText(UIEffectType type) {
    return type > UIEffectType::Heal;
}

/// A monster's plain hits are many, and must not bury the squad; criticals and what befalls the heroes may cover it.
bool KeepsOffTheSquad(UIEffectType type, const Unit& unit) {
    return type <= UIEffectType::DamageStrong && unit.teamType == TeamType::enemy;
}

/// Room kept round a hero for the squad to shuffle in, in widths of its health bar.
constexpr float kRoundAHero = 0.2f;

/// Where the screen shows a living hero: from its feet to the top of its health bar, as wide as the bar, with room
/// round it.
std::optional<Area> SeenHero(const Unit& hero, Camera& camera) {
    const SceneUnitInfo* scene = hero.Overlay();
    if (!hero.IsAlive() || !scene)
        return std::nullopt;
    const Area bar = scene->ui->code_obj_hpbar_size_group->GetComponent<Rectangle>()->ScreenArea();
    const Vec3 feet = camera.WorldToScreenPoint(hero.Postion());
    if (feet.z <= 0 || bar.IsEmpty())
        return std::nullopt;
    const Area body{{bar.min.x, std::min(bar.min.y, feet.y)}, {bar.max.x, std::max(bar.max.y, feet.y)}};
    return body.Grown(Vec2(bar.Size().x * kRoundAHero));
}

/// How far over the screen the squad walks while a plain hit flies, the longest: the numbers of the monsters that it
/// passes stay behind with them.
Vec2 SquadWalk(const Battle& battle, const Camera& camera) {
    const Vec3 direction = battle.joystick ? battle.joystick->JoystickDir() : kZero;
    if (!(SqrLength(direction) > 0) || battle.unitManager->allyUnitArray.empty())
        return {};
    constexpr float kLongestFlight = 0.6f;
    const Vec3 from = battle.unitManager->allyUnitArray.front()->Postion();
    const Vec3 to = from + Normalized(direction) * (BattleConfigData::Instance().virtualCatMoveSpeed * kLongestFlight);
    return Vec2(camera.WorldToScreenPoint(to)) - Vec2(camera.WorldToScreenPoint(from));
}

/// The heroes as the screen shows them now, and all that they cover as they walk on while a number flies; found once
/// for all the numbers that one step of the battle strikes, or that a frame after it moves.
const Battle::SeenSquad& SquadOnScreen(Battle& battle, Camera& camera) {
    Battle::SeenSquad& squad = battle.seenSquad;
    if (squad.step != battle.frameCount) {
        squad.step = battle.frameCount;
        squad.standing.clear();
        squad.walking.clear();
        const Vec2 walk = SquadWalk(battle, camera);
        for (const Unit* hero : battle.unitManager->allyUnitArray)
            if (const std::optional<Area> seen = SeenHero(*hero, camera)) {
                squad.standing.push_back(*seen);
                squad.walking.push_back({glm::min(seen->min, seen->min + walk), glm::max(seen->max, seen->max + walk)});
            }
    }
    return squad;
}

/// In pixels: the whole screen, which a number's flight keeps within.
Area ScreenArea() {
    return {Vec2(0), Vec2(Screen::size)};
}

/// How many pixels a unit of a unit's texts covers now, or 0 where the camera cannot see them. It changes as the camera
/// draws back, and as the unit grows or shrinks, as one does in its fall.
float PixelsPerUnit(const SceneObject& texts, const Camera& camera) {
    const Vec3 anchor = camera.WorldToScreenPoint(texts.Position());
    if (!(anchor.z > 0))
        return 0;
    const Vec3 across = camera.Owner().Rotation() * kRight * texts.WorldScale().x;
    return Distance(Vec2(camera.WorldToScreenPoint(texts.Position() + across)), Vec2(anchor));
}

/// Where a text's letters show now, at a scale of its flight: centred on their flight, which moves them.
Area LettersOf(const ObjectHandle& flight, Vec2 halfSize, float scale, float pixelsPerUnit, const Camera& camera) {
    const Vec2 centre(camera.WorldToScreenPoint(flight->Position()));
    const Vec2 half = halfSize * (scale * pixelsPerUnit);
    return {centre - half, centre + half};
}

/// In the world: from further off, a monster's numbers cannot reach a hero.
constexpr float kNearTheSquad = 8;

bool NearTheSquad(const Battle& battle, Vec3 at) {
    return std::ranges::any_of(battle.unitManager->allyUnitArray, [&](const Unit* hero) {
        return SqrLength(hero->Postion() - at) < kNearTheSquad * kNearTheSquad;
    });
}

} // namespace

ENGINE_COMPONENT(ui_battle_on_ch);

void ui_battle_on_ch::Init() {
    if (CameraManager::Instance)
        Owner().GetComponent<Canvas>()->camera = CameraManager::Instance->gameCamera;
    // One that comes from the pool is bound already.
    if (!tweenCanvasGroupAlpha_)
        BindControls(Object(), {});
    code_img_buf_icon_template->Owner().SetActive(false);
    ShowIconRow();
    tweenCanvasGroupAlpha_ = Owner().GetComponent<TweenCanvasGroupAlpha>();
    tweenCanvasGroupAlpha_->time = kOverlayFadeTime;
    drain_ = DrainingBar(code_img_hp_bar_delta);
    Owner().SetActive(false);
}

void ui_battle_on_ch::SetUnit(const SceneUnitInfo& scene) {
    battleActionDic_.clear();
    ShowIconRow();
    ReturnAllEffects();
    Owner().SetActive(false);

    unit_ = scene.unitBase;
    battleType_ = unit_->battle->Type();
    const bool isEnemy = unit_->teamType == TeamType::enemy;
    hpBar_ = isEnemy ? code_img_hp_bar_enemy : code_img_hp_bar;
    code_img_hp_bar->Owner().SetActive(!isEnemy);
    code_img_hp_bar_enemy->Owner().SetActive(isEnemy);

    Owner().SetParent(scene.obj, false);
    const ObjectHandle top = scene.Marker(UnitMarkerType::UITop);
    Owner().SetPosition(top ? top->Position() : scene.obj->Position());
    code_obj_hpbar_size_group->SetLocalScale(Vec3(unit_->unitData->hpBarScale));
    SetHpBar();
}

void ui_battle_on_ch::SetHpBar() {
    code_img_energy_bar->fillAmount = unit_->unitStatus->skillEnergyPercent();
    drain_.JumpTo(UpdateHpBar());
}

void ui_battle_on_ch::Release() {
    battleActionDic_.clear();
    ClearAbilityIcons();
    ReturnAllEffects();
    unit_ = nullptr;
    // The pool keeps an object's size in the world, which would carry this unit's scale over to the next.
    const Vec3 scale = Owner().LocalScale();
    ResourceManager::Instance->RetrunObj(battleType_, kTemplatePath, Object());
    Owner().SetLocalScale(scale);
}

void ui_battle_on_ch::OnUpdate() {
    const float deltaTime = VelmoraManager::Instance->deltaTime;
    const Handle<Camera> camera = Owner().GetComponent<Canvas>()->ViewCamera();
    const float pixelsPerUnit = camera ? PixelsPerUnit(*code_obj_font_size_group->Parent(), *camera) : 0;
    for (BattleUIOnChData& effect : effectOnChList_)
        if ((effect.playedTime += deltaTime) >= effect.length ||
            (pixelsPerUnit > 0 && CoversTheSquad(effect, *camera, pixelsPerUnit))) {
            effect.playedTime = effect.length;
            ReturnEffect(effect);
        }
    std::erase_if(effectOnChList_, [](const BattleUIOnChData& effect) { return effect.playedTime >= effect.length; });

    leftTime_ -= deltaTime;
    if (unit_)
        drain_.Update(UpdateHpBar(), deltaTime);
    if (leftTime_ <= 0 && effectOnChList_.empty() && !tweenCanvasGroupAlpha_->IsEnabled())
        tweenCanvasGroupAlpha_->Restart(true);
}

// Once the camera has moved in this frame, which it does late in the update.
void ui_battle_on_ch::OnAnimate() {
    const Handle<Camera> camera = Owner().GetComponent<Canvas>()->ViewCamera();
    if (const float pixelsPerUnit = camera ? PixelsPerUnit(*code_obj_font_size_group->Parent(), *camera) : 0;
        pixelsPerUnit > 0)
        for (const BattleUIOnChData& effect : effectOnChList_)
            KeepOnScreen(effect, *camera, pixelsPerUnit);
}

float ui_battle_on_ch::UpdateHpBar() const {
    // The empty bars of the fallen would outnumber those of the living.
    code_obj_hpbar_size_group->SetActive(unit_->IsAlive());
    unit_->unitStatus->CalcHpAndShieldPercentForUI(hpBar_->fillAmount, code_img_hp_shield->fillAmount);
    if (const SkillPtr& ultimate = unit_->ultimateSkill)
        code_img_energy_bar->fillAmount =
            1 - InverseLerp(0, ultimate->CooldownTimeLength(), ultimate->cooldown->leftCooldownTime);
    return hpBar_->fillAmount;
}

void ui_battle_on_ch::ShowHPBar() {
    const Handle<ui_battle_main> hud = unit_->battle->uiBattleMain;
    if (hud && hud->Boss() == unit_.Get()) {
        hud->OnBossHpChange();
        return;
    }
    leftTime_ = ShowHPBarTime;
    drain_.OnHpChange(UpdateHpBar());
    FadeIn();
}

void ui_battle_on_ch::FadeIn() const {
    if (!Owner().IsActive()) {
        tweenCanvasGroupAlpha_->Restart(false);
        Owner().SetActive(true);
    } else if (tweenCanvasGroupAlpha_->reverse) {
        tweenCanvasGroupAlpha_->ChangeReverse();
    }
}

void ui_battle_on_ch::AddEffect(UIEffectType type, const std::string& text, float scale,
                                const BattleActionData* action) {
    if (!unit_->IsAlive() && !(IsDamageText(type) && DM::Instance->configData.showDamageOnDying()))
        return;
    if (const ObjectHandle made = ResourceManager::Instance->CreateObjectOnUnitByPath(
            battleType_, code_obj_font_size_group->Parent(), kEffectTexts[ToInt(type)]))
        Launch(type, made, text, scale, action);
    ShowHPBar();
    // The boss has its bar on the HUD, but its numbers here.
    FadeIn();
}

void ui_battle_on_ch::Launch(UIEffectType type, ObjectHandle made, const std::string& text, float scale,
                             const BattleActionData* action) {
    const Yielding yielding = kYielding[ToInt(type)];
    const float crowding = FloatingNumberCrowd::Shared().Crowding(Time::Now());
    const Handle<Animator> flight = made->Child(0)->GetComponent<Animator>();
    flight->speed = 1 / (1 - yielding.hurry * crowding);
    effectOnChList_.push_back({type, made, flight->animations->clips.at(0).length / flight->speed});
    const Handle<Text> label = made->GetComponentInChildren<Text>(true);
    if (label)
        label->text = text;
    const float size = (scale > 0 ? scale : 1) * (1 - yielding.shrink * crowding);
    const std::optional<FloatingNumberCrowd::Text> seen = SeenText(type, label, flight, size);
    if (seen) {
        BattleUIOnChData& effect = effectOnChList_.back();
        effect.flight = flight->Object();
        effect.halfSize = seen->size * (seen->scale / 2);
        effect.largestScale = FloatingNumberCrowd::LargestScale(*seen);
        effect.keepsOffTheSquad = seen->yields;
    }
    const std::optional<Vec3> place = NextTextPlace(type, seen);
    if (!place) {
        ReturnEffect(effectOnChList_.back());
        effectOnChList_.pop_back();
        return;
    }
    made->SetActive(true);
    made->SetLocalPose(*place, kNoRotation, Vec3(size));
    Decorate(effectOnChList_.back(), action);
}

std::optional<FloatingNumberCrowd::Text> ui_battle_on_ch::SeenText(UIEffectType type, const Handle<Text>& label,
                                                                   const Handle<Animator>& flight, float scale) const {
    const Handle<Camera> camera = Owner().GetComponent<Canvas>()->ViewCamera();
    if (!camera || !label)
        return std::nullopt;
    const ObjectHandle texts = code_obj_font_size_group->Parent();
    const float pixelsPerUnit = PixelsPerUnit(*texts, *camera);
    if (!(pixelsPerUnit > 0))
        return std::nullopt;
    return FloatingNumberCrowd::Text{.anchor = Vec2(camera->WorldToScreenPoint(texts->Position())),
                                     .pixelsPerUnit = pixelsPerUnit,
                                     .size = {label->PreferredLength(kHorizontal, 0), label->fontSize},
                                     .scale = scale,
                                     .flight = flight->animations,
                                     .speed = flight->speed,
                                     .screen = ScreenArea(),
                                     .yields = KeepsOffTheSquad(type, *unit_),
                                     .wording = label->text};
}

std::optional<Vec3> ui_battle_on_ch::NextTextPlace(UIEffectType type,
                                                   const std::optional<FloatingNumberCrowd::Text>& seen) const {
    FloatingNumberCrowd& crowd = FloatingNumberCrowd::Shared();
    const double now = Time::Now();
    if (IsStackedText(type)) {
        const Vec2 place =
            kUp * (kStackedTextHeight * static_cast<float>(std::ranges::count_if(effectOnChList_, IsStackedText,
                                                                                 &BattleUIOnChData::uiEffectType)));
        // Words keep their places, but numbers are kept off them.
        if (seen)
            crowd.Add(*seen, place, now);
        return Vec3(place, 0);
    }
    if (!seen)
        return kZero;
    const std::span<const Area> squad =
        seen->yields ? SquadOnScreen(*unit_->battle, *Owner().GetComponent<Canvas>()->ViewCamera()).walking
                     : std::span<const Area>{};
    const std::optional<Vec2> place = crowd.Place(*seen, now, squad);
    return place ? std::optional(Vec3(*place, 0)) : std::nullopt;
}

bool ui_battle_on_ch::CoversTheSquad(const BattleUIOnChData& effect, Camera& camera, float pixelsPerUnit) const {
    if (!effect.keepsOffTheSquad || !unit_ || !NearTheSquad(*unit_->battle, unit_->Postion()))
        return false;
    const Area letters =
        LettersOf(effect.flight, effect.halfSize, effect.flight->LocalScale().x, pixelsPerUnit, camera);
    return std::ranges::any_of(SquadOnScreen(*unit_->battle, camera).standing,
                               [&](const Area& hero) { return !letters.Overlap(hero).IsEmpty(); });
}

void ui_battle_on_ch::KeepOnScreen(const BattleUIOnChData& effect, const Camera& camera, float pixelsPerUnit) {
    if (!effect.flight)
        return;
    // Each number flies from over its own unit; one over a unit at the screen's edge, or carried there by its unit or
    // the camera, is moved off its unit instead, so that it shows whole. It is kept whole at its largest, and a little
    // inside, since its flight moves on after this in the frame.
    constexpr float kInside = 3;
    const Vec2 inward = FloatingNumberCrowd::Inward(
        LettersOf(effect.flight, effect.halfSize, effect.largestScale, pixelsPerUnit, camera).Grown(Vec2(kInside)),
        ScreenArea());
    if (inward != Vec2(0))
        effect.obj->SetLocalPosition(effect.obj->LocalPosition() + Vec3(inward / pixelsPerUnit, 0));
}

void ui_battle_on_ch::Decorate(const BattleUIOnChData& effect, const BattleActionData* action) const {
    const Handle<Image> picture = effect.obj->Child(0)->GetComponentInChildren<Image>(true);
    if (!picture)
        return;
    const UIEffectType type = effect.uiEffectType;
    picture->Owner().SetActive(type != UIEffectType::KillByAlly && type != UIEffectType::KillByEnemy &&
                               type != UIEffectType::Miss);
    if (action && (type == UIEffectType::Buff || type == UIEffectType::Debuff))
        picture->sprite = ResourceManager::GetSpriteFromIconFolder("buf/" + action->iconKey);
}

void ui_battle_on_ch::ReturnEffect(const BattleUIOnChData& effect) const {
    ResourceManager::Instance->RetrunObj(battleType_, kEffectTexts[ToInt(effect.uiEffectType)], effect.obj);
}

void ui_battle_on_ch::ReturnAllEffects() {
    for (const BattleUIOnChData& effect : effectOnChList_)
        ReturnEffect(effect);
    effectOnChList_.clear();
}

void ui_battle_on_ch::AddBattleActionIcon(const BattleSkillNode_BattleAction& record) {
    if (std::shared_ptr<UIBufImage>& icon = battleActionDic_[&record])
        icon->SetStack(record.stackCount);
    else
        icon = MakeIcon("buf/" + record.battleAction->iconKey);
    ShowIconRow();
}

void ui_battle_on_ch::RemoveBattleActionIcon(const BattleSkillNode_BattleAction& record) {
    battleActionDic_.erase(&record);
    ShowIconRow();
}

void ui_battle_on_ch::AddAbilityIcon(const AbilityData& ability) {
    if (std::shared_ptr<UIBufImage>& icon = abilityDic_[&ability])
        icon->SetStack(unit_->GetAbilityCount(ability.strId));
    else
        icon = MakeIcon(ability.iconKey);
    ShowIconRow();
}

void ui_battle_on_ch::ClearAbilityIcons() {
    abilityDic_.clear();
    ShowIconRow();
}

void ui_battle_on_ch::ShowIconRow() const {
    code_img_buf_icon_template->Owner().Parent()->SetActive(!battleActionDic_.empty() || !abilityDic_.empty());
}

std::shared_ptr<UIBufImage> ui_battle_on_ch::MakeIcon(std::string_view iconPath) const {
    return std::make_shared<UIBufImage>(VLUtility::CopyBeside(code_img_buf_icon_template->Object()),
                                        ResourceManager::GetSpriteFromIconFolder(iconPath));
}

} // namespace velmora
