#pragma once

#include "game/record/Packet_Reward.h"
#include "game/ui/ui_base.h"

namespace engine {
class Animator;
}

namespace velmora {

class GuildRandomBoxEventController;
class ui_main;

/// Opens a guild's gift box and then hands its reward to the reward popup. Whoever starts it hides the lobby, which
/// it shows again at the end.
class ui_main_randombox : public ui_base {
public:
    UI_CONTROLS(code_obj_ani, code_obj_new, code_obj_effect, code_obj_last_boom_fx, code_obj_water_splash_soft,
                code_obj_sparkle_coin, code_btn_next);
    UI_BUTTONS(code_btn_skip);

    void Init(const UIWindowInfo& info) override;
    void StartScene(const Packet_Reward& reward);
    void ShowResult(const Packet_Reward& reward);

private:
    void Reset() const;
    void ShowSkipAndEffects(bool on) const;

    Handle<Animator> anim_;
    Handle<GuildRandomBoxEventController> sceneController_;
    Handle<ui_main> mainUI_;
};

} // namespace velmora
