#pragma once

#include "game/battle/BattleFwd.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// The end of every stage. It grants and saves the rewards and the progress before it shows anything, so closing it
/// early loses nothing, and then counts the rewards off one by one.
class ui_match_result : public ui_base {
public:
    static constexpr float showInterval = 0.2f;

    UI_CONTROLS(code_obj_match_result_ani, code_icon_reward, code_text_no_reward, code_scrollview_reward);
    UI_BUTTONS(code_btn_close);

    std::vector<Handle<icon_base>> icons;

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;
    void OnClosed() override;

    void SetMatchResult(bool isWin, const Battle& battle, Action onClose);

private:
    void Announce(bool isWin, const StageData& stage) const;
    void CountOff(int index) const;

    Action onClose_;
    float showTimer_ = 0;
    int iconShowIndex_ = 0;
};

} // namespace velmora
