/*
 * Fills the standard dialogs with texts and callbacks, and keeps two queues of popups that wait
 * for their condition. The dialog methods open a window and set it up at once through the returned
 * handle. Both queues hold the same kind of entry and are emptied by OpenDue, which takes out the
 * entries that are due and leaves the others for a later call.
 */
#include "game/ui/UIManager.h"

#include "game/data/Locale.h"
#include "game/ui/dialogs/ui_confirm_network_failed.h"
#include "game/ui/dialogs/ui_normal_popup.h"
#include "game/ui/dialogs/ui_toast_message.h"
#include "game/utility/BuildInfo.h"

namespace velmora {

void UIManager::OpenConfirmPopup_Ok(const std::string& title, const std::string& text, Action onClickOk) {
    Open<ui_normal_popup>()->SetOk(title, text, std::move(onClickOk));
}

void UIManager::OpenConfirmPopup_OkCancel(const std::string& title, const std::string& text, Action onClickOk,
                                          Action onClickCancel) {
    Open<ui_normal_popup>()->SetOkCancel(title, text, std::move(onClickOk), std::move(onClickCancel));
}

void UIManager::OpenConfirmPopup_YesNo(const std::string& title, const std::string& text, Action onClickYes,
                                       Action onClickNo) {
    OpenConfirmPopup_OkCancel_SetBtnText(title, text, Locale::Get("ui.btn.yes"), Locale::Get("ui.btn.no"),
                                         std::move(onClickYes), std::move(onClickNo));
}

void UIManager::OpenConfirmPopup_OkCancel_SetBtnText(const std::string& title, const std::string& text,
                                                     const std::string& okBtnText, const std::string& cancelBtnText,
                                                     Action onClickYes, Action onClickNo) {
    const Handle<ui_normal_popup> popup = Open<ui_normal_popup>();
    popup->SetOkCancel(title, text, std::move(onClickYes), std::move(onClickNo));
    popup->SetOkText(okBtnText);
    popup->SetCancelText(cancelBtnText);
}

void UIManager::OpenConfirmNetFailPopup_Ok(const std::string& title, const std::string& text, Action onClickOk) {
    Open<ui_confirm_network_failed>()->SetOk(title, text, std::move(onClickOk));
}

void UIManager::OpenToastPopup(const std::string& text, float duration) {
    // A toast that is still open is reused: a second message replaces its text and duration
    // instead of stacking another window.
    Handle<ui_toast_message> toast = Latest<ui_toast_message>();
    if (!toast)
        toast = Open<ui_toast_message>();
    toast->SetText(text);
    toast->SetShowDuration(duration);
}

void UIManager::AddSuddenPopup(std::shared_ptr<const BasePacket_s2c> basePacket, Condition onCheck, Action onOpen) {
    // Entries here have no name and are not compared, so the same popup can be queued twice. The
    // packet is held by the entry and lives at least as long as it.
    suddenPopupEvents_.push_back(
        std::make_shared<QueuedPopup>(QueuedPopup{std::move(basePacket), "", std::move(onCheck), std::move(onOpen)}));
}

void UIManager::AddDoubleTimeEvent(const std::string& eventName, Condition onCheck, Action onOpen) {
    // A name that is still waiting keeps its first condition and action, and the new ones are
    // dropped. Once OpenDue has taken the entry out, the same name can be queued again.
    if (std::ranges::count(doubleTimeEvents_, eventName, &QueuedPopup::eventName) == 0)
        doubleTimeEvents_.push_back(
            std::make_shared<QueuedPopup>(QueuedPopup{nullptr, eventName, std::move(onCheck), std::move(onOpen)}));
    else if (kIsDevelopmentBuild)
        Log::Warning("AddDoubleTimeEvent: already have {}", eventName);
}

void UIManager::OpenSuddenPopup() {
    OpenDue(suddenPopupEvents_);
}

void UIManager::OpenDoubleTimeEvent() {
    OpenDue(doubleTimeEvents_);
}

void UIManager::OpenDue(PopupQueue& queue) {
    // The loop runs over a copy because onOpen may queue further popups, which would invalidate
    // iterators into the real queue. Such additions wait for the next call. With A, B and C queued
    // and only B's condition false, A and C open in that order and B stays.
    for (const auto& popup : PopupQueue(queue)) {
        // An empty condition counts as due.
        if (popup->onCheck && !popup->onCheck())
            continue;
        // It leaves first, so that one which fails is not opened again in every frame.
        std::erase(queue, popup);
        popup->onOpen();
    }
}

} // namespace velmora
