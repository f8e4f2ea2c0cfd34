#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

class CurveRunner;

ENGINE_ENUM(MatchEffectSize, S, M, L);

/// A damage number that flies to its victim: a charge on the way, then the number and a hit, in one of three sizes.
class UIEffectMatchDamage : public UIPanel<> {
public:
    UI_CONTROLS(code_obj_curve, code_obj_curve_runner, code_img_reward, code_obj_hp_adjust_FX_S,
                code_obj_hp_adjust_FX_M, code_obj_hp_adjust_FX_L, code_obj_damage, code_text_damage, code_obj_hit_FX_S,
                code_obj_hit_FX_M, code_obj_hit_FX_L);

    Action OnFinish;

    UIEffectMatchDamage(ObjectHandle effect, Handle<ui_base> window, MatchEffectSize size, int damage);

    /// The ends are points in the world. It swings away from its goal first.
    void StartRunner(Vec3 start, Vec3 end, float duration) const;

private:
    Handle<CurveRunner> curveRunner_;
};

} // namespace velmora
