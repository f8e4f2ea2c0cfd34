#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Shows what the heroes have gathered on patrol, and lets the player collect it or buy an instant patrol with energy.
/// The patrol itself lives in the player's record, where the game manager adds to it every minute.
class ui_patrol_popup : public ui_base {
public:
    UI_CONTROLS(code_text_title, code_text_reward_time, code_text_limit_time, code_slider_progress,
                code_obj_resource_template, code_icon_resource_template, code_img_result, code_obj_clear_reward_back,
                code_obj_time_give_resource, code_obj_patrolreward_time);
    UI_BUTTONS(code_upbtn_get_reward, code_upbtn_patrol_immediately, code_btn_close);

    void Init(const UIWindowInfo& info) override;
    /// The gathered reward and the buttons.
    void Refresh();
    void OnUpdate() override;

private:
    void ListMinuteRewards() const;
    void RefreshTime() const;

    std::vector<Handle<icon_base>> patrolRewardIcon_;
};

} // namespace velmora
