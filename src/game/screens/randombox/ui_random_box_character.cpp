/*
 * Reveals a list of heroes in one window, driven by a routine that swaps the content under a white
 * fade. Init gathers a set of controls for each grade by name, and SetUnitData starts the routine.
 * For each hero, Reveal clears the old model, fills in the controls of the hero's grade and waits
 * until the button has set a flag. After the last hero it closes the window, which runs the close
 * action.
 */
#include "game/screens/randombox/ui_random_box_character.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/battle/unit/Unit.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/screens/hero/UnitForUI.h"
#include "game/services/ResourceManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/BuildInfo.h"

namespace velmora {
namespace {

// This is both the pause between starting the fade and swapping the hero, and the interval at
// which taps are noticed, so a tap is answered within about 0.1 seconds.
constexpr float kRevealPollSeconds = 0.1f;
/// The next hero's fade begins before the last one's has ended, so the screen stays white between them.
constexpr float kRevealLeaveSeconds = 0.2f;

/// "005_cecilia" gives "Cecilia".
std::string EnglishNameOf(const std::string& heroId) {
    // Without an underscore find gives npos, and npos + 1 wraps to 0, so the whole id is kept.
    // Only the first underscore splits: "005_a_b" gives "A_b".
    std::string name = heroId.substr(heroId.find('_') + 1);
    // The cast matters because toupper is undefined for negative char values. An empty name makes
    // at(0) throw.
    name.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(name.at(0))));
    return name;
}

} // namespace

ENGINE_COMPONENT(ui_random_box_character);

void ui_random_box_character::Init(const UIWindowInfo&) {
    // The list is indexed by ToInt(grade), so its order must match the numbering of GradeType.
    grades_ = {FindGradeControls(GradeType::common, commonBGEffectMaterial),
               FindGradeControls(GradeType::rare, rareBGEffectMaterial),
               FindGradeControls(GradeType::epic, epicBGEffectMaterial),
               FindGradeControls(GradeType::legend, legendBGEffectMaterial)};
    // No entry of the list stands for the undefined grade, so this hides the controls of all four.
    ShowGrade(GradeType::undefined);
    HideEffects();
    SoundManager::Instance->PlaySound("gacha_009_new_cat");
}

ui_random_box_character::GradeControls
ui_random_box_character::FindGradeControls(GradeType grade, std::shared_ptr<Material> background) const {
    // The grade's name fills the pattern, so for rare "code_obj_{}_group" becomes
    // "code_obj_rare_group". A missing control fails here with its name and the window's path,
    // rather than later as an empty handle.
    const auto find = [&](fmt::format_string<std::string> pattern) {
        const std::string name = fmt::format(pattern, EnumName(grade));
        const ObjectHandle control = FindTransByName(name);
        if (!control)
            Fail("\"{}\" lacks the control \"{}\"", Owner().Path(), name);
        return control;
    };
    return {.group = find("code_obj_{}_group"),
            .line = find("code_obj_line_{}"),
            .pickUpEffect = find("code_obj_pick_up_fx_{}"),
            .nameText = find("code_text_character_name_{}")->GetComponent<Text>(),
            .backNameText = find("code_text_character_english_name_{}")->GetComponent<Text>(),
            .classText = find("code_text_class_name_{}")->GetComponent<Text>(),
            .chImg = find("code_img_{}_ch")->GetComponent<Image>(),
            .partyImg = find("code_img_{}_logo")->GetComponent<Image>(),
            .partyImgUnder = find("code_img_{}_logo_under")->GetComponent<Image>(),
            .classImg = find("code_img_{}_class")->GetComponent<Image>(),
            .background = std::move(background)};
}

void ui_random_box_character::SetUnitData(std::vector<Packet_UnitShowData> dataList, Action closeAction) {
    // The close action must be in place before the routine starts, because an empty list goes
    // straight to closing.
    onClose = std::move(closeAction);
    VelmoraManager::Instance->StartRoutine(Reveal(this, std::move(dataList)));
}

// The handle and the list are taken by value, so they live in the coroutine's frame after the
// caller has returned. The window may vanish during any wait and is tested again after each one.
Routine ui_random_box_character::Reveal(Handle<ui_random_box_character> window,
                                        std::vector<Packet_UnitShowData> dataList) {
    for (const Packet_UnitShowData& data : dataList) {
        if (!window)
            co_return;
        // The last hero's fade-out is only 0.2 seconds into its 0.3 here. StartEffect tracks a
        // single effect, so without this call the old fade would be forgotten and stay switched
        // on.
        window->HideEffects();
        window->RemoveModel();
        window->StartEffect("fade_in_white", kFadeSeconds);
        co_await Seconds(kRevealPollSeconds);

        // Whatever is wrong with one hero, a tap must still lead on to the result.
        if (window)
            Guarded([&] { window->Refresh(Require(DM::Instance->unitData[data.unitStrId]), data.isNew); });
        // Reading the flag also clears it, so one tap leads past one hero.
        while (window && !std::exchange(window->moveNext_, false))
            co_await Seconds(kRevealPollSeconds);
        if (!window)
            co_return;

        if (kIsDevelopmentBuild)
            Log::Info("moveNext");
        window->StartEffect("fade_out_white", kFadeSeconds);
        co_await Seconds(kRevealLeaveSeconds);
    }
    if (window)
        window->Close();
}

void ui_random_box_character::ShowGrade(GradeType grade) const {
    for (int each = 0; each < std::ssize(grades_); ++each) {
        for (const ObjectHandle& part : {grades_[each].group, grades_[each].line, grades_[each].pickUpEffect}) {
            // Switching off first restarts the effects for a second hero of one grade.
            part->SetActive(false);
            part->SetActive(each == ToInt(grade));
        }
    }
    // Rare and epic share the big star, the fog belongs to epic alone, and common and legend show
    // neither.
    code_obj_star_fx_big_rare->SetActive(grade == GradeType::rare || grade == GradeType::epic);
    code_obj_star_fog_fx_epic->SetActive(grade == GradeType::epic);
}

void ui_random_box_character::Refresh(const UnitData& hero, bool isNew) {
    // A grade without controls throws here, before anything on screen has changed.
    const GradeControls& controls = grades_.at(ToInt(hero.grade));
    const std::string className = EnumName(hero.classType);
    ShowGrade(hero.grade);
    code_obj_background->GetComponent<MeshRenderer>()->SetMaterial(controls.background);
    code_obj_new->SetActive(isNew);

    controls.nameText->text = Locale::Get("unit." + hero.strId);
    controls.backNameText->text = EnglishNameOf(hero.strId);
    controls.classText->text = Locale::Get("ui.filter." + className);
    code_text_dialogue->text = Locale::Get("ui.randomBox.dialog." + hero.strId);
    // For "005_cecilia" this asks for "4_dialog/005_cecilia.body_idle".
    controls.chImg->sprite = ResourceManager::GetSpriteFromIconFolder("4_dialog/" + hero.strId + ".body_idle");
    controls.partyImg->sprite = controls.partyImgUnder->sprite =
        ResourceManager::GetSpriteFromIconFolder(fmt::format("campType_big/{}", EnumName(hero.campType)));
    controls.classImg->sprite = ResourceManager::GetSpriteFromIconFolder("class/class_" + className);

    ShowModel(hero.strId);
    Owner().GetComponent<Animator>()->Play(EnumName(hero.grade));
}

void ui_random_box_character::ShowModel(const std::string& heroId) {
    RemoveModel();
    // The unit is built from the hero's id and fixed values, not taken from the player's record.
    unitForUI_ =
        std::make_shared<UnitForUI>(std::make_shared<Packet_Unit>(heroId, 1, StarType::s0), code_trans_model_parent);
    // unitForUI_ is kept even when it has no object, so RemoveModel still destroys it later.
    if (!unitForUI_->obj) {
        Log::Error("no unitObj!");
        return;
    }
    unitForUI_->obj->SetLocalRotation(kNoRotation);
    unitForUI_->obj->SetActive(true);
    unitForUI_->PlayAnimation(Unit::aniNameDic.at(BattleAnimationType::Idle01), 0);
}

void ui_random_box_character::RemoveModel() {
    // The pointer is emptied as the model is destroyed, so a second call does nothing. Reveal and
    // ShowModel both call this for the same hero.
    if (unitForUI_)
        std::exchange(unitForUI_, nullptr)->Destroy();
}

void ui_random_box_character::OnClick_code_btn_next() {
    // Only the flag is set here; Reveal picks it up at its next poll.
    moveNext_ = true;
}

void ui_random_box_character::OnSignal(std::string_view name) {
    SoundManager::Instance->PlaySound(std::string(name));
}

} // namespace velmora
