#pragma once

#include "game/record/GeneratedReward.h"
#include "game/ui/UIPanel.h"

namespace velmora {

/// One card of a draw's result: a hero or its soul stones, and how near those bring the hero to its next star.
class RandomBoxResultInfo : public UIPanel<> {
public:
    UI_CONTROLS(code_img_character, code_img_soul_stone, code_img_soulstone_20, code_text_get_number, code_img_rare,
                code_img_epic, code_img_legend, code_img_new, code_slider_random_box_gauge, code_text_random_box_gauge,
                code_obj_mileage_base, code_text_mileage, code_btn_unit_info);

    using UIPanel::UIPanel;

    void SetReward(const GeneratedReward& entry, int mileageCount);
    void Refresh() const;

private:
    void RefreshPictures(GradeType grade) const;
    void RefreshGauge() const;

    GeneratedReward reward_;
    std::string unitStrId_;
    int mileageCount_ = 0;
};

} // namespace velmora
