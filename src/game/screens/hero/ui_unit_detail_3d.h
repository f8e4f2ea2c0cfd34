#pragma once

#include "game/screens/hero/UnitForUI.h"
#include "game/ui/ui_base.h"

namespace velmora {

struct TouchInfo;

/// The stage behind the hero detail window. A drag turns the hero on it, and a tap makes the hero put the weapon
/// away and draw it again. It reads the touches itself, since the window in front takes all clicks.
class ui_unit_detail_3d : public ui_base {
public:
    /// Degrees for each pixel of a drag and each second of the frame.
    static constexpr float rotateSpeed = 10;

    UI_CONTROLS(code_trans_unit_container, code_btn_change_ani, code_obj_character_levelup_ch_fx_3d);

    std::optional<UnitForUI> unitForUI;
    /// Each switches itself off when it has played.
    std::vector<ObjectHandle> levelUpEffects;
    bool rotationEnabled = true;

    void Init(const UIWindowInfo& info) override;
    void Show(bool on) override;
    void OnClosed() override;
    void OnUpdate() override;

    void ChangeUnitInfo(const PacketUnitPtr& hero);
    void RemoveUnit();
    void PlayIdleAnimation();
    void OnClick_PlayAnimation();
    /// Shows nothing while all of the effects are playing.
    void ShowLevelUpEffect() const;
    void ToggleModelRotation(bool on) { rotationEnabled = on; }

private:
    void MakeLevelUpEffects();
    void DragTouch(const TouchInfo& touch) const;
    bool IsOverUIObject(const TouchInfo& touch) const;
};

} // namespace velmora
