#pragma once

#include "game/record/Packet_Reward.h"
#include "game/ui/ui_base.h"

namespace velmora {

class RandomBoxResultInfo;
class UIMainRandomBoxBreak;

/// Lists all that a draw brought, one card or rows of 3, 4 and 3, and offers the same draw again.
class ui_random_box_character_result : public ui_base {
public:
    UI_CONTROLS(code_obj_random_box_group_1, code_obj_random_box_group_2, code_obj_random_box_group_3,
                code_obj_random_box1_template, code_obj_random_box2_template, code_obj_random_box3_template,
                code_obj_mileage_group, code_text_basic_mileage_dsc, code_text_basic_mileage, code_text_total_mileage,
                code_text_ok, code_img_bg, code_btn_result_confirm);
    UI_BUTTONS(code_btn_ok, code_upbtn_go_random_box);

    /// Such a result cannot be drawn again.
    bool isEpicPieceCharacter = false;
    /// How much larger the card of a single draw is shown.
    float singleScale = 1;

    ENGINE_FIELDS(isEpicPieceCharacter, singleScale);

    std::vector<std::shared_ptr<RandomBoxResultInfo>> resultInfos;

    void Init(const UIWindowInfo& info) override;
    void SetRandomBoxResult(Packet_Reward reward) { randomBoxResult_ = std::move(reward); }
    void SetParentUI(Handle<UIMainRandomBoxBreak> tab) { parentUI_ = tab; }
    void Refresh();
    void OnClosed() override;

private:
    bool IsSingle() const { return randomBoxResult_->rewardItems.size() == 1; }
    void RefreshCards();
    void RefreshButtons() const;

    std::optional<Packet_Reward> randomBoxResult_;
    Handle<UIMainRandomBoxBreak> parentUI_;
};

} // namespace velmora
