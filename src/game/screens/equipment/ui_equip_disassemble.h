#pragma once

#include "game/record/Packet_Equip.h"
#include "game/ui/ui_base.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

/// Lets the player pick unworn pieces to take apart (those never levelled) or to reset (the others), and shows the
/// experience they would give back. Carrying that out needs a server, so nothing here changes the record.
class ui_equip_disassemble : public ui_base {
public:
    enum class Mode { None = -1, Reset, Disassemble };

    UI_CONTROLS(code_obj_disassemble, code_obj_reset, code_icon_disassemble, code_obj_empty, code_text_gain_equip_exp,
                code_icon_back_item_template, code_icon_equip_exp, code_text_not_select, code_obj_filter_category,
                code_img_arrow_open, code_img_arrow_close, code_text_button, code_btn_not_enough,
                code_text_button_not_enough);
    UI_BUTTONS(code_btn_filter_category, code_btn_close_filter, code_btn_select_all, code_btn_deselect_all,
               code_btn_disassemble, code_btn_back);

    Mode mode = Mode::None;
    /// Entry i belongs to tier i + 1.
    std::vector<ObjectHandle> tierCheckImgs;
    /// Bit t is set while tier t is shown.
    int tierFilterMask = 0;
    /// By sid: the listed records, how many pieces of each are selected, and what a reset would turn them into.
    std::map<int, std::shared_ptr<IconShowInfo>> sidIconDic;
    std::map<int, int> selectedItems;
    std::map<int, std::shared_ptr<IconShowInfo>> resetItemInfoDic;
    std::shared_ptr<IconShowInfo> resetEquipExpInfo;
    double expectedEquipExp = 0;

    static void OpenIn(Mode mode);

    void Init(const UIWindowInfo& info) override;
    void SetMode(Mode newMode);
    /// Lists the pieces of the mode.
    void Refresh();
    /// What it hides is no longer selected.
    void ApplyTierFilter();

private:
    void BindTierButton(int tier);
    void ToggleTier(int tier);
    bool IsTierShown(int tier) const { return tierFilterMask & (1 << tier); }
    void ShowFilterPanel(bool open) const;
    EquipList ListedPieces() const;
    void AddIcon(const PacketEquipPtr& piece);
    /// The count is kept within the stack.
    void Select(IconShowInfo& info, int count);
    void RefreshOutcome();
    void RefreshResetResults();
};

} // namespace velmora
