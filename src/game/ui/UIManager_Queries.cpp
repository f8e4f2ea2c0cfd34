/*
 * Answers questions about the open windows and looks up window and top bar descriptors. Most
 * lookups go through NewestWhere, so they share one order: modal popups before main windows,
 * newest first. A window that is not found gives an empty handle, whereas an unknown top bar
 * layout fails. Nothing here opens or closes a window.
 */
#include "game/ui/UIManager.h"

#include "game/ui/effects/CaptureAndBlurUI.h"
#include "game/ui/ui_sub_top.h"

namespace velmora {
namespace {

bool IsNamed(const Handle<ui_base>& ui, std::string_view name) {
    return ui->uiWindowInfo.uiName == name;
}

// Looks at direct children only and takes the first match.
Handle<ui_base> ChildNamed(const Handle<ui_base>& ui, std::string_view name) {
    const auto found = std::ranges::find_if(ui->children, [&](const auto& child) { return IsNamed(child, name); });
    return found != ui->children.end() ? *found : nullptr;
}

/// Searches the modal popups and then the main windows, each from the newest.
Handle<ui_base> NewestWhere(const UIManager& manager, const auto& matches) {
    // A modal popup wins even over a main window that was opened after it. With ui_main and
    // ui_inventory on the main stack and ui_normal_popup on the modal one, the popup is tested
    // first, then ui_inventory, then ui_main.
    for (const auto* stack : {&manager.modalPopupList, &manager.uiList})
        if (const auto found = std::find_if(stack->rbegin(), stack->rend(), matches); found != stack->rend())
            return *found;
    return {};
}

Handle<CaptureAndBlurUI> BlurOf(const Handle<ui_base>& ui) {
    return ui->uiWindowInfo.BlursBackdrop() ? ui->Owner().GetComponent<CaptureAndBlurUI>() : nullptr;
}

} // namespace

Handle<ui_base> UIManager::GetLatestUI() const {
    // With a toast above ui_main, the result is ui_main.
    return NewestWhere(*this, [](const auto& ui) { return !IsNamed(ui, "ui_toast_message"); });
}

Handle<ui_base> UIManager::GetLatestUI(std::string_view name) const {
    return NewestWhere(*this, [&](const auto& ui) { return IsNamed(ui, name); });
}

Handle<ui_base> UIManager::GetLatestSubUI(std::string_view subName) const {
    // Newer windows without such a child are passed over, so the result may belong to a window
    // below the top.
    const Handle<ui_base> owner = NewestWhere(*this, [&](const auto& ui) { return bool(ChildNamed(ui, subName)); });
    return owner ? ChildNamed(owner, subName) : nullptr;
}

Handle<ui_base> UIManager::GetLatestSubUI(std::string_view name, std::string_view subName) const {
    // Only the newest window of that name is examined; an older one with the same name is not
    // tried.
    const Handle<ui_base> owner = GetLatestUI(name);
    return owner ? ChildNamed(owner, subName) : nullptr;
}

Handle<ui_sub_top> UIManager::GetTopUI(Handle<ui_base> ui) const {
    constexpr std::string_view kTopBar = "ui_sub_top";
    // A given window without a top bar gives none and does not fall back to the newest bar.
    return (ui ? GetLatestSubUI(ui->uiWindowInfo.uiName, kTopBar) : GetLatestSubUI(kTopBar)).As<ui_sub_top>();
}

std::vector<std::string> UIManager::GetCurrentPath() const {
    std::vector<std::string> path;
    // Modal popups are not part of the path.
    for (const Handle<ui_base>& ui : uiList)
        path.push_back(ui->uiWindowInfo.uiName);
    return path;
}

Handle<Camera> UIManager::GetUICamera(UIParentCanvasType canvasType) const {
    // The layer's enum value is the index, and at() throws when it is out of range.
    return layers_.at(ToInt(canvasType)).camera;
}

Handle<CaptureAndBlurUI> UIManager::GetFirstBlur() const {
    // Runs from the oldest window, unlike NewestWhere, and tests each window before its children.
    // Modal popups are not searched.
    for (const Handle<ui_base>& ui : uiList) {
        if (const auto blur = BlurOf(ui))
            return blur;
        for (const Handle<ui_base>& child : ui->children)
            if (const auto blur = BlurOf(child))
                return blur;
    }
    return {};
}

const UIWindowInfo* UIManager::GetUIWindowInfo(std::string_view uiName) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    // The pointer refers to the entry inside the map, not to a copy.
    const auto found = uiWindowInfoDic_.find(uiName);
    return found != uiWindowInfoDic_.end() ? &found->second : nullptr;
}

bool UIManager::IsMainUIOpenedOnly() const {
    // Only the newest window is tested: a toast above ui_main does not change the answer, but
    // another popup does.
    const Handle<ui_base> latest = GetLatestUI();
    return latest && IsNamed(latest, "ui_main");
}

bool UIManager::CanPlayLocalAudio() const {
    constexpr std::array kNames = {"ui_main", "ui_change_nickname", "ui_setting_popup", "ui_toast_message",
                                   "ui_screenshot"};
    const Handle<ui_base> latest = GetLatestUI();
    return latest && std::ranges::count(kNames, latest->uiWindowInfo.uiName) > 0;
}

bool UIManager::IsOpenSuddenPopup() const {
    // Tests the flag of windows already open; popups still waiting in the queue do not count.
    return bool(NewestWhere(*this, [](const auto& ui) { return ui->uiWindowInfo.isSuddenPopup; }));
}

const UIResourceInfo& UIManager::GetUIResourceInfo(std::string_view layoutName) const {
    const auto found = uiResourceInfoDic.find(layoutName);
    if (found == uiResourceInfoDic.end())
        Fail("The top bar has no layout \"{}\"", layoutName);
    return found->second;
}

void UIManager::RefreshUIResourceInfo(Handle<ui_base> ui) const {
    if (const Handle<ui_sub_top> bar = GetTopUI(ui))
        bar->RefreshResource();
}

void UIManager::SetUIResourceInfo(UIResourceShowType showType, std::string_view uiName) const {
    // The layout is looked up only once the bar is found, so without a lobby bar even an unknown
    // layout name passes quietly.
    if (const auto bar = GetLatestSubUI("ui_main", "ui_sub_top").As<ui_sub_top>())
        bar->SetUIResourceInfo(showType, GetUIResourceInfo(uiName));
}

} // namespace velmora
