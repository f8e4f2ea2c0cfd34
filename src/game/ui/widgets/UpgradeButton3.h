#pragma once

#include "game/ui/widgets/UpgradeButtonResourceGroup.h"

namespace velmora {

class TweenButtonTouch;
class TweenScaleMulCurve;

/// A button that costs something. It tests its requirements against the player's record, shows one of two faces
/// with the amounts on it, and reacts only while they are held. It never spends anything itself. Binding a
/// "code_upbtn_" control sets it up; a window then lists the requirements and calls Refresh.
class UpgradeButton3 : public Component, public ControlSet {
public:
    UI_CONTROLS(code_obj_enough, code_text_button, code_obj_not_enough, code_text_button_not_enough);

    Handle<Button> button;
    /// Whether the requirements were held at the last refresh, or were waived.
    bool isButtonInteractable = false;
    /// The window's own condition, which must hold too.
    bool additionalCondition = true;
    /// Lets it react even while it shows the not-enough face.
    bool isCanInteractAlways = false;

    /// Binds its parts and removes its button's listeners.
    void Init();
    void AddOnClickTweenEvent();

    void SetText(const std::string& text) const;
    void SetTextColor(Color color) const;
    void ResetTextColor() const;

    void ClearRequirements() { requirements_.clear(); }
    /// One that is not shown is tested all the same.
    void AddRequireResource(const GeneratedReward& cost, bool show = true) { requirements_.push_back({cost, show}); }
    /// Hides the amounts when none is to be shown; only ShowResourceGroup brings them back.
    void Refresh();
    void ShowResourceGroup(bool show) const;
    /// From the next refresh on, amounts read "owned/required".
    void ShowOwnedText() { showOwnedRequired_ = true; }
    void SetForceNotEnough() const { ShowFace(false); }
    /// A tutorial waives the requirements.
    void SetTutorialMode(bool on);

private:
    void ShowFace(bool enough) const;

    std::vector<UpgradeRequirement> requirements_;
    std::vector<UpgradeButtonResourceGroup> groups_;
    Handle<TweenButtonTouch> tween_;
    Handle<TweenScaleMulCurve> tweenScale_;
    bool isTutorialMode_ = false;
    bool showOwnedRequired_ = false;
};

} // namespace velmora
