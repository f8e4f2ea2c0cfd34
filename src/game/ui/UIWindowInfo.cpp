/*
 * Answers questions about a window's descriptor: what copy an opened window gets, where its
 * template lies, and what happens to the windows behind it.
 */
#include "game/ui/UIWindowInfo.h"

namespace velmora {

UIWindowInfo UIWindowInfo::CopyForWindow() const {
    UIWindowInfo copy = *this;
    copy.multiOpenType = UIMultiOpenType::None;
    copy.autoOpenChildren.clear();
    return copy;
}

std::string UIWindowInfo::TemplatePath() const {
    // A folder given in the descriptor wins over the one derived from the name. "ui_battle_field"
    // would land in 2_battle by its prefix, but its row names 1_main.
    const std::string usualFolder = uiName.starts_with("ui_battle") ? "2_battle" : "1_main";
    return fmt::format("UI/{}/{}", templateFolder.empty() ? usualFolder : templateFolder, uiName);
}

bool UIWindowInfo::HidesPrevious() const {
    using enum UIHideBeforeUIType;
    return hideBeforeUIType == Hide || hideBeforeUIType == BlurHide || hideBeforeUIType == HideAndCameraOff ||
           hideBeforeUIType == BlurHideAndCameraOffOnlyMeForQuest;
}

bool UIWindowInfo::BlursBackdrop() const {
    using enum UIHideBeforeUIType;
    // Blurring and hiding are separate answers: BlurHideDark blurs but does not count as hiding,
    // and HideAndCameraOff is the reverse.
    return hideBeforeUIType == BlurHide || hideBeforeUIType == BlurHideDark ||
           hideBeforeUIType == BlurHideAndCameraOffOnlyMeForQuest;
}

} // namespace velmora
