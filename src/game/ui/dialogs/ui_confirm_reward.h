#pragma once

#include "game/record/Packet_Reward.h"
#include "game/ui/ui_base.h"
#include "game/utility/CustomActionQueue.h"

namespace velmora {

/// Pays out a reward. It credits the whole of it in its first frame, so nothing the player does can lose it, and
/// then counts the icons in one by one. A tap skips the counting; it closes only a moment after that has ended.
class ui_confirm_reward : public ui_base {
public:
    /// From this many icons on, the view is the taller one.
    static constexpr size_t SingleLineRewardCount = 6;
    static constexpr float paddingLeftDefault = 20;
    static constexpr float paddingLeftMultiple = 40;
    static constexpr float SingleRowHeight = 480;
    static constexpr float MultipleRowHeight = 780;
    static constexpr float showInterval = 0.1f;

    UI_CONTROLS(code_obj_rect_view, code_text_reward_name, code_text_single_raid_desc, code_scrollview_reward,
                code_icon_reward_item_template);
    UI_BUTTONS(code_btn_close);

    Action onClose;
    std::vector<Handle<icon_base>> icons;

    void SetReward(Packet_Reward reward);
    void OnUpdate() override;
    void OnClosed() override;

private:
    void BeginReveal(Packet_Reward& reward);
    void StepReveal(float step);
    void ScrollToIcon(int index) const;

    CustomActionQueue actionQ_{"ui_confirm_reward"};
    float closeSafeTimer_ = 0;
    float showTimer_ = 0;
    int iconShowIndex_ = 0;
    bool scrollUpdateReserved_ = false;
    bool updateItems_ = false;
    bool isSkip_ = false;
};

} // namespace velmora
