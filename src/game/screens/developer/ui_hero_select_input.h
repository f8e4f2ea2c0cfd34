#pragma once

#include "game/data/TableDataContainer.h"
#include "game/ui/dialogs/ConfirmDialog.h"

namespace velmora {

struct IconShowInfo;
struct UnitData;

/// Asks for some heroes and one line of text. Choosing none stands for all that are shown.
class ui_hero_select_input : public ConfirmDialog {
public:
    using ConfirmAction = std::function<void(const std::vector<std::string>& heroIds, const std::string& text)>;

    UI_CONTROLS(code_text_message, code_inputfield_param, code_icon_hero, code_obj_hero_group);

    void SetPopupTexts(const std::string& title, const std::string& msg, const std::string& inputText) const;
    void SetConfirmAction(ConfirmAction action);
    /// Shows those of the rows that are heroes open for play.
    void ShowUnits(const RowList<UnitData>& unitDataList);
    void HideInputField() const;

private:
    Text& Message() const override { return *code_text_message; }

    std::vector<std::shared_ptr<IconShowInfo>> heroes;
    std::vector<std::string> candiStrIds;
    /// In the order they were chosen.
    std::vector<std::string> unitStrIds;
};

} // namespace velmora
