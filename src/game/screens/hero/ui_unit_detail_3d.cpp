/*
 * Keeps one hero model on a turntable behind the detail window and plays its clips and level-up
 * effects. Changing the hero replaces the model; each frame advances its clip list and then turns
 * touches into a turn of the container or a weapon sequence. Touches count while rotation is
 * enabled and the detail window is the latest one.
 */
#include "game/screens/hero/ui_unit_detail_3d.h"

#include "engine/scene/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"
#include "game/screens/hero/ui_unit_detail_menu.h"
#include "game/services/InputManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

constexpr size_t kLevelUpEffectCount = 11;

const std::string& BattleIdleClip() {
    return Unit::aniNameDic.at(BattleAnimationType::Idle01);
}

} // namespace

ENGINE_COMPONENT(ui_unit_detail_3d);

void ui_unit_detail_3d::Init(const UIWindowInfo&) {
    MakeLevelUpEffects();
}

void ui_unit_detail_3d::MakeLevelUpEffects() {
    const ObjectHandle original = code_obj_character_levelup_ch_fx_3d;
    original->SetActive(false);
    levelUpEffects = {original};
    // The original is the first entry, so ten copies make up the eleven. More than one allows
    // quick level-ups to overlap.
    while (levelUpEffects.size() < kLevelUpEffectCount)
        levelUpEffects.push_back(Instantiate(original, original->Parent()));
}

void ui_unit_detail_3d::Show(bool on) {
    ui_base::Show(on);
    rotationEnabled = on;
    if (on)
        PlayIdleAnimation();
}

void ui_unit_detail_3d::OnClosed() {
    ui_base::OnClosed();
    RemoveUnit();
}

void ui_unit_detail_3d::ChangeUnitInfo(const PacketUnitPtr& hero) {
    code_trans_unit_container->SetLocalRotation(Euler(0, 180, 0));
    // The old model goes before the null check, so a null hero leaves the stage empty.
    RemoveUnit();
    if (!hero) {
        Log::Error("packetData is null!");
        return;
    }
    unitForUI.emplace(hero, code_trans_unit_container);
    if (unitForUI->obj)
        unitForUI->obj->SetLocalPose(kZero, kNoRotation, Vec3(Require(hero->Data()).uiUnitScale));
    PlayIdleAnimation();
}

// Resetting the optional does not remove the scene object, so that is destroyed first. Calling
// this with no model is harmless.
void ui_unit_detail_3d::RemoveUnit() {
    if (unitForUI)
        unitForUI->DestroySceneObject();
    unitForUI.reset();
}

void ui_unit_detail_3d::PlayIdleAnimation() {
    if (unitForUI && unitForUI->obj)
        unitForUI->PlayAnimation(BattleIdleClip(), 0);
    else
        Log::Error("no unitObj!");
}

void ui_unit_detail_3d::ShowLevelUpEffect() const {
    const auto idle = std::ranges::find_if(levelUpEffects, [](ObjectHandle effect) { return !effect->IsActive(); });
    if (idle != levelUpEffects.end())
        (*idle)->SetActive(true);
}

void ui_unit_detail_3d::OnUpdate() {
    // Clips advance before the touch checks return, so the model keeps moving when another window
    // is in front.
    if (unitForUI)
        unitForUI->animationListPlayer.Update(VelmoraManager::Instance->deltaTime);
    if (!rotationEnabled || !UIManager::Instance->GetLatestUI().As<ui_unit_detail_menu>())
        return;

    const TouchInfo* touch = InputManager::Instance->touch0;
    if (InputManager::Instance->touchCount != 1 || !touch || !IsOverUIObject(*touch))
        return;
    if (touch->phase == PointerPhase::Moved)
        DragTouch(*touch);
    if (touch->isClick && touch->fingerId == 0)
        OnClick_PlayAnimation();
}

void ui_unit_detail_3d::DragTouch(const TouchInfo& touch) const {
    // A move from x 100 to 150 in a frame of 0.02 seconds gives 10 * 0.02 * -50, which is -10
    // degrees.
    const float degrees = rotateSpeed * Time::Delta() * (touch.beforePosition.x - touch.position.x);
    code_trans_unit_container->SetLocalRotation(code_trans_unit_container->LocalRotation() * AngleAxis(degrees, kUp));
}

// A hit on code_btn_change_ani is looked for first; otherwise the event system decides whether the
// finger is over the interface.
bool ui_unit_detail_3d::IsOverUIObject(const TouchInfo& touch) const {
    if (std::ranges::count(Interface::Raycast(touch.position), code_btn_change_ani->Object()) > 0)
        return true;
    return EventSystem::Current() && EventSystem::Current()->IsPointerOverInterface(touch.fingerId);
}

void ui_unit_detail_3d::OnClick_PlayAnimation() {
    if (!unitForUI || !unitForUI->ani)
        return;
    UnitForUI& model = *unitForUI;
    // A clip ends early by as much as it takes to fade in.
    const auto wholeClip = [&](const char* name, float fade) {
        // A clip of 1.2 seconds with a fade of 0.1 is given 1.1 seconds.
        return PlayAnimationInfo{name, model.GetAnimationPlayTimeLength(name) - fade, fade};
    };

    std::vector<PlayAnimationInfo> steps;
    // The clip names are checked as well, since showWeapon changes when a weapon clip is left and
    // is out of date during it. With the weapon already away, the sequence starts at the shared
    // idle.
    if (model.showWeapon || model.playingAniName == UnitForUI::kWeaponIn ||
        model.playingAniName == UnitForUI::kWeaponOut)
        steps.push_back(wholeClip(UnitForUI::kWeaponIn, 0.1f));
    steps.push_back(wholeClip(UnitForUI::ani_share_idle, 0.2f));
    steps.push_back(wholeClip(UnitForUI::kWeaponOut, 0.1f));
    steps.push_back({BattleIdleClip(), 1, 0.2f});
    // Each step goes through UnitForUI::PlayAnimation, which keeps the weapon state current. The
    // bound pointer refers to the model that owns this player, so both end together.
    model.animationListPlayer.PlayAnimations(std::move(steps), std::bind_front(&UnitForUI::PlayAnimation, &model));
}

} // namespace velmora
