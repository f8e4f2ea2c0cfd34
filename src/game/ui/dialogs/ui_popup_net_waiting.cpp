/*
 * Reveals a backdrop and a spinner in two stages, so that short waits can stay invisible. Init
 * hides both, SetType shows at once what is marked AlwaysShow, and OnUpdate shows the rest after
 * three unscaled seconds, except what is marked DontShow.
 */
#include "game/ui/dialogs/ui_popup_net_waiting.h"

#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(ui_popup_net_waiting);

void ui_popup_net_waiting::Init(const UIWindowInfo&) {
    code_img_back->Owner().SetActive(false);
    code_img_waiting->Owner().SetActive(false);
}

void ui_popup_net_waiting::SetType(NetWaitBackType backType, NetWaitIconType iconType, WaitingInputType inputType) {
    backType_ = backType;
    iconType_ = iconType;
    code_img_back->Owner().SetActive(backType == NetWaitBackType::AlwaysShow);
    code_img_waiting->Owner().SetActive(iconType == NetWaitIconType::AlwaysShow);
    if (inputType == WaitingInputType::AllowInput)
        Owner().GetComponent<Image>()->SetEnabled(false);
}

void ui_popup_net_waiting::OnUpdate() {
    SceneObject& spinner = code_img_waiting->Owner();
    // The first test makes this happen once: with 0.01 left and a frame of 0.02 the count drops to
    // -0.01, and later frames skip the block.
    if (leftTime_ > 0 && (leftTime_ -= Time::UnscaledDelta()) <= 0) {
        code_img_back->Owner().SetActive(backType_ != NetWaitBackType::DontShow);
        spinner.SetActive(iconType_ != NetWaitIconType::DontShow);
    }
    constexpr float kDegreesPerSecond = 50;
    if (spinner.IsActive())
        spinner.SetLocalRotation(
            Euler(0, 0, EulerAngles(spinner.LocalRotation()).z + kDegreesPerSecond * Time::UnscaledDelta()));
}

} // namespace velmora
