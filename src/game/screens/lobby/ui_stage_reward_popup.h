#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

struct ClearRewardConditionData;

/// The tower's milestone rewards, claimed one after another: it shows the next one and whether it has been reached.
class ui_stage_reward_popup : public ui_base {
public:
    UI_CONTROLS(code_text_stageno, code_text_waveno, code_icon_resource_template, code_text_clearinfo,
                code_text_tap_to_close);
    UI_BUTTONS(code_upbtn_get_reward);

    std::vector<Handle<icon_base>> clearRewardIcon;

    void Init(const UIWindowInfo&) override { Refresh(); }
    void OnUpdate() override;

private:
    void Refresh();
    void ShowMilestone(const ClearRewardConditionData& milestone);
    void ShowAllClaimed() const;
    void SetButton(bool isClaimable, std::string_view textKey) const;
};

} // namespace velmora
