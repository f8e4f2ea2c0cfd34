/*
 * Stages a damage hit around a CurveRunner. The constructor picks the effects for the size and
 * keeps the whole object hidden; StartRunner places, shows and launches it. On arrival the charge
 * gives way to the number and the hit, and then the owner's OnFinish runs.
 */
#include "game/ui/effects/UIEffectMatchDamage.h"

#include "game/ui/effects/CurveRunner.h"
#include "game/utility/Actions.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

UIEffectMatchDamage::UIEffectMatchDamage(ObjectHandle effect, Handle<ui_base> window, MatchEffectSize size, int damage)
    : UIPanel(effect, window), curveRunner_(code_obj_curve_runner->GetComponent<CurveRunner>()) {
    const std::array charges{code_obj_hp_adjust_FX_S, code_obj_hp_adjust_FX_M, code_obj_hp_adjust_FX_L};
    const std::array hits{code_obj_hit_FX_S, code_obj_hit_FX_M, code_obj_hit_FX_L};
    // The arrays must keep the enum's order S, M, L, since the size is the index.
    const ObjectHandle charge = charges.at(ToInt(size));
    const ObjectHandle hit = hits.at(ToInt(size));
    for (size_t i = 0; i < charges.size(); ++i) {
        charges[i]->SetActive(charges[i] == charge);
        hits[i]->SetActive(false);
    }
    code_obj_damage->SetActive(false);
    code_text_damage->text = std::to_string(damage);
    obj->SetActive(false);

    curveRunner_->Init({});
    // The objects are captured on their own, so the switch does not depend on this panel; only its
    // OnFinish needs it to be alive still.
    curveRunner_->OnFinish = [self = Handle<UIEffectMatchDamage>(this), number = code_obj_damage, charge, hit] {
        number->SetActive(true);
        charge->SetActive(false);
        hit->SetActive(true);
        if (self)
            RunIfSet(self->OnFinish);
    };
}

void UIEffectMatchDamage::StartRunner(Vec3 start, Vec3 end, float duration) const {
    // The runner sets local positions, so both ends are converted to its parent's space.
    const Vec3 from = code_obj_curve_runner->Parent()->WorldToLocal(start);
    const Vec3 to = code_obj_curve_runner->Parent()->WorldToLocal(end);
    code_obj_curve_runner->SetLocalPosition(from);
    obj->SetActive(true);
    VLUtility::ClearParticles(obj);
    // From 2 to 10 along an axis, both middle points lie at -8, which pulls the start away from
    // the goal.
    curveRunner_->SetCurvePoint(std::array{from, from - to, from - to, to});
    curveRunner_->SetDuration(duration);
    curveRunner_->Play();
}

} // namespace velmora
