/*
 * Plays a roulette show over a result that is already fixed. StartRoulette builds a RouletteWheel,
 * fills the slots from it and places one marker per selected slot; the RevealMarkers routine then
 * switches the markers on in order, with sound and animation, and Finish closes the window and
 * runs the caller's callback. The layout, the routine and OnEnable share selectTemplateList, so it
 * must be filled before the routine starts.
 */
#include "game/screens/battle/ui_bonus_skill.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/screens/battle/RouletteWheel.h"
#include "game/screens/battle/UIRouletteBreak.h"
#include "game/services/SoundManager.h"
#include "game/utility/Actions.h"

namespace velmora {
namespace {

const std::string kRouletteSound = "SFX_roulette";
constexpr float kDegreesPerSlot = 360.f / RouletteWheel::kSlotCount;

} // namespace

ENGINE_COMPONENT(ui_bonus_skill);

void ui_bonus_skill::Init(const UIWindowInfo&) {
    // The order of this walk decides which slot is which: SetRoulette fills entry 0 from the
    // wheel's slot 0, and its at() throws if fewer objects were found than the wheel has slots.
    WalkControls(Object(), [&](SceneObject& object) {
        if (object.name.starts_with("roulette_break"))
            rouletteBreakList.push_back(std::make_shared<UIRouletteBreak>(&object, this));
    });
    for (const ObjectHandle& hidden :
         {code_obj_basic_select_template, code_obj_lucky_select_template, code_obj_lucky_bg, code_obj_lucky_first,
          code_obj_lucky_1_fx, code_obj_lucky_2_fx})
        hidden->SetActive(false);
}

void ui_bonus_skill::OnEnable() {
    // A second chest, opened in the same step, hides this window and so ends its show before it has begun.
    if (!selectTemplateList.empty())
        StartRoutine(RevealMarkers());
}

void ui_bonus_skill::StartRoulette(const AbilityList& candi, const AbilityList& selected, Action onClose) {
    // Stored before the early exit, since Finish runs it there too.
    onClose_ = std::move(onClose);
    if (candi.empty() || selected.empty()) {
        Finish();
        return;
    }
    SetAbility(candi, selected);
    StartRoutine(RevealMarkers());
}

void ui_bonus_skill::SetAbility(const AbilityList& candi, const AbilityList& selected) {
    SetRoulette(RouletteWheel(candi, selected));
}

void ui_bonus_skill::SetRoulette(const RouletteWheel& wheel) {
    for (size_t slot = 0; slot < wheel.roulette.size(); ++slot)
        rouletteBreakList.at(slot)->SetAbilityData(*wheel.roulette[slot]);

    for (const ObjectHandle& marker : std::exchange(selectTemplateList, {}))
        Destroy(marker);
    // A marker's place in the reveal order, not its slot, makes it lucky: with luckyCount at 2,
    // the third and later ones copy the lucky template. The slot only sets the angle, so slot 0 is
    // not turned at all.
    for (const int slot : wheel.selectedIndexes) {
        const bool isLucky = std::ssize(selectTemplateList) >= luckyCount;
        const ObjectHandle original = isLucky ? code_obj_lucky_select_template : code_obj_basic_select_template;
        selectTemplateList.push_back(Instantiate(original, original->Parent()));
        selectTemplateList.back()->SetLocalRotation(Euler(0, 0, static_cast<float>(slot) * kDegreesPerSlot));
    }
}

Routine ui_bonus_skill::RevealMarkers() {
    SoundManager::Instance->PlaySound(kRouletteSound);
    ScaleMusicVolume(0);
    co_await RealSeconds(startDelay);

    for (size_t index = 0; index < selectTemplateList.size(); ++index) {
        // With two intervals, markers 0 to 3 wait for entries 0, 1, 1 and 1. The list needs at
        // least one entry, as at() throws on an empty one.
        co_await RealSeconds(intervals.at(std::min(index, intervals.size() - 1)));
        Reveal(static_cast<int>(index));
    }
    code_obj_roulette_rotate_group->GetComponent<Animator>()->CrossFade("roulet_turn_end_ani", 0);
    co_await RealSeconds(endDelay);

    ScaleMusicVolume(1);
    SoundManager::Instance->StopSound(SoundType::SFX, kRouletteSound);
    Finish();
}

void ui_bonus_skill::Reveal(int index) const {
    const bool isLucky = index >= luckyCount;
    selectTemplateList[index]->SetActive(true);
    SoundManager::Instance->PlaySound(isLucky ? "SFX_roulette_fix2" : "SFX_roulette_fix");
    code_obj_rocking_ani->GetComponent<Animator>()->CrossFade(isLucky ? "rocking_epic_ani" : "rocking_ani", 0);
    if (!isLucky)
        return;

    code_obj_lucky_bg->SetActive(true);
    code_obj_lucky_first->SetActive(true);
    // With luckyCount at 2, reveal 2 plays the first effect and each later one the second.
    const ObjectHandle effect = index == luckyCount ? code_obj_lucky_1_fx : code_obj_lucky_2_fx;
    effect->SetActive(true);
    effect->GetComponent<ParticleSystem>()->Play();
}

void ui_bonus_skill::Finish() {
    Close();
    RunOnce(onClose_);
}

} // namespace velmora
