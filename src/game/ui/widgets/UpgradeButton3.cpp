/*
 * Decides whether the button counts as affordable and shows the result. Init has to run first, as
 * it finds the button, the effects and the resource grids that the other methods use. Refresh then
 * does the whole evaluation, so changes to the requirements or the public flags show only after it
 * is called.
 */
#include "game/ui/widgets/UpgradeButton3.h"

#include "engine/scene/Templates.h"
#include "game/data/ColorData.h"
#include "game/record/UserData.h"
#include "game/services/effects/TweenButtonTouch.h"
#include "game/services/effects/TweenScaleMulCurve.h"
#include "game/ui/ui_base.h"

namespace velmora {

ENGINE_COMPONENT(UpgradeButton3);

void UpgradeButton3::Init() {
    BindControls(Object(), {});
    button = Owner().GetComponent<Button>();
    // Listeners must be added after Init, or they are lost here.
    button->onClick.Clear();
    tween_ = Owner().GetComponent<TweenButtonTouch>();
    tweenScale_ = Owner().GetComponent<TweenScaleMulCurve>();
    if (tweenScale_)
        tweenScale_->SetEnabled(false);

    // Emptied so that a second Init does not list the grids twice. A grid that is not found is
    // left out.
    groups_.clear();
    for (const char* name : {"code_obj_resource_grid_enough_break", "code_obj_resource_grid_not_enough_break"})
        if (const ObjectHandle grid = ui_base::FindTransByName(Object(), name))
            groups_.emplace_back(grid);
}

void UpgradeButton3::AddOnClickTweenEvent() {
    // The handle is copied into the listener, so this too needs Init to have run.
    button->onClick.Add([pulse = tweenScale_] {
        if (pulse)
            pulse->SetEnabled(true);
    });
}

// Both faces get the text, so it stays the same whichever one Refresh shows.
void UpgradeButton3::SetText(const std::string& text) const {
    code_text_button->text = code_text_button_not_enough->text = text;
}

void UpgradeButton3::SetTextColor(Color color) const {
    code_text_button->color = code_text_button_not_enough->color = color;
}

void UpgradeButton3::ResetTextColor() const {
    code_text_button->color = ColorData::Instance().GetCustomColor("enough_btn_text");
    code_text_button_not_enough->color = ColorData::Instance().GetCustomColor("not_enough_btn_text");
}

void UpgradeButton3::Refresh() {
    for (UpgradeRequirement& requirement : requirements_)
        requirement.held = UserData::MyUserData->user.IsHaveResource(requirement.cost);
    // True for an empty list, so a button without requirements counts as affordable. Tutorial mode
    // waives the requirements, but not `additionalCondition` below.
    isButtonInteractable = isTutorialMode_ || std::ranges::all_of(requirements_, &UpgradeRequirement::held);

    const bool enough = isButtonInteractable && additionalCondition;
    ShowFace(enough);
    // With `isCanInteractAlways` set and a requirement missing, the not-enough face shows and the
    // button still takes clicks.
    button->interactable = enough || isCanInteractAlways;
    if (tween_)
        tween_->SetEnabled(button->interactable);

    // Comes after the loop that updates `held`, because the groups receive those same
    // requirements.
    for (const UpgradeButtonResourceGroup& group : groups_)
        group.Refresh(requirements_, showOwnedRequired_);
    // Also true for an empty list, so a free button shows no amounts.
    if (std::ranges::none_of(requirements_, &UpgradeRequirement::show))
        ShowResourceGroup(false);
}

void UpgradeButton3::ShowResourceGroup(bool show) const {
    for (const UpgradeButtonResourceGroup& group : groups_)
        group.obj->SetActive(show);
}

void UpgradeButton3::SetTutorialMode(bool on) {
    isTutorialMode_ = on;
    Refresh();
}

void UpgradeButton3::ShowFace(bool enough) const {
    code_obj_enough->SetActive(enough);
    code_obj_not_enough->SetActive(!enough);
}

} // namespace velmora
