#pragma once

#include "game/ui/UIResourceInfo.h"
#include "game/ui/ui_base.h"

#include <map>

namespace engine {
class Camera;
class Canvas;
class Raycaster;
class ScrollView;
} // namespace engine

namespace velmora {

struct BasePacket_s2c;
class CaptureAndBlurUI;
class ui_sub_top;

/// Opens and closes every window. It owns the window table, the canvas layers (its object's children) and the two
/// stacks, and keeps the layers and the 3-D view in step with what is open. It also offers the standard dialogs,
/// queues popups until their moment comes, and applies the input lock to the windows.
class UIManager : public Component {
public:
    using Condition = std::function<bool()>;

    static inline Handle<UIManager> Instance;

    std::map<std::string, UIResourceInfo, std::less<>> uiResourceInfoDic;
    /// The main stack and the modal stack, oldest first.
    std::vector<Handle<ui_base>> uiList;
    std::vector<Handle<ui_base>> modalPopupList;
    /// While a battle is shown the 3-D view is never switched off.
    bool battleOnlyMode = false;

    /// Opens the window of that class: `UIManager::Open<ui_skill_info>()->SetUnit(unit)`.
    template <std::derived_from<ui_base> T> static Handle<T> Open() {
        return Instance->OpenUI(TypeName(typeid(T))).template As<T>();
    }
    /// The newest open main window or modal popup of that class, if there is one.
    template <std::derived_from<ui_base> T> static Handle<T> Latest() {
        return Instance ? Instance->GetLatestUI(TypeName(typeid(T))).template As<T>() : nullptr;
    }
    template <std::derived_from<ui_base> T> static Handle<T> LatestSub() {
        return Instance ? Instance->GetLatestSubUI(TypeName(typeid(T))).template As<T>() : nullptr;
    }

    void OnCreate() override;
    void Init();
    void CleanUp() { CloseUiUntil(""); }
    void SetBattleOnlyMode(bool on) { battleOnlyMode = on; }

    /// Throws for an unknown name or a broken template; gives none when the descriptor's rules open nothing.
    Handle<ui_base> OpenUI(const std::string& uiName, bool forceNoTransition = false, Handle<ui_base> parentUI = {},
                           const UIWindowInfo* forceWindowInfo = nullptr);
    /// Closing a window twice does nothing more.
    void CloseUI(Handle<ui_base> ui);
    /// Makes the main stack equal to a path such as "ui_main/ui_inventory", keeping what the two share.
    void OpenUiWithPath(const std::string& path, bool noTransition);
    /// Closes main windows until the named one is on top; all of them for an empty name.
    void CloseUiUntil(const std::string& uiName);
    void OpenUILogin();
    void OpenMainUI(bool top = false, bool left = false, bool right = false);

    /// The window that the player faces: a toast does not count.
    Handle<ui_base> GetLatestUI() const;
    Handle<ui_base> GetLatestUI(std::string_view name) const;
    Handle<ui_base> GetLatestSubUI(std::string_view subName) const;
    Handle<ui_base> GetLatestSubUI(std::string_view name, std::string_view subName) const;
    /// The top bar of a window, or the newest one. There may be none.
    Handle<ui_sub_top> GetTopUI(Handle<ui_base> ui = {}) const;
    std::vector<std::string> GetCurrentPath() const;
    /// None for an overlay layer.
    Handle<Camera> GetUICamera(UIParentCanvasType canvasType) const;
    /// The blur whose picture later blurred windows share.
    Handle<CaptureAndBlurUI> GetFirstBlur() const;
    const UIWindowInfo* GetUIWindowInfo(std::string_view uiName) const;
    bool IsMainUIOpenedOnly() const;
    bool CanPlayLocalAudio() const;

    void RefreshUIResourceInfo(Handle<ui_base> ui = {}) const;
    /// Gives the lobby's top bar another layout.
    void SetUIResourceInfo(UIResourceShowType showType, std::string_view uiName) const;
    const UIResourceInfo& GetUIResourceInfo(std::string_view layoutName) const;
    void RefreshCanvas();
    void RefreshCameraCullMask() const;
    void RefreshByTutorial(bool callInTutorial, bool callInTutorialAction);

    /// The dialogs take texts, not keys.
    void OpenConfirmPopup_Ok(const std::string& title, const std::string& text, Action onClickOk = {});
    void OpenConfirmPopup_OkCancel(const std::string& title, const std::string& text, Action onClickOk,
                                   Action onClickCancel = {});
    void OpenConfirmPopup_YesNo(const std::string& title, const std::string& text, Action onClickYes,
                                Action onClickNo = {});
    void OpenConfirmPopup_OkCancel_SetBtnText(const std::string& title, const std::string& text,
                                              const std::string& okBtnText, const std::string& cancelBtnText,
                                              Action onClickYes, Action onClickNo = {});
    void OpenConfirmNetFailPopup_Ok(const std::string& title, const std::string& text, Action onClickOk = {});
    void OpenToastPopup(const std::string& text, float duration);

    /// Queues `onOpen` for the first frame in which `onCheck` holds or is empty.
    void AddSuddenPopup(std::shared_ptr<const BasePacket_s2c> basePacket, Condition onCheck, Action onOpen);
    void OpenSuddenPopup();
    bool IsOpenSuddenPopup() const;
    /// A second queue of the same kind, which holds each name once.
    void AddDoubleTimeEvent(const std::string& eventName, Condition onCheck, Action onOpen);
    void OpenDoubleTimeEvent();

    /// While locked, only one object takes touches: `lockTrans`, or the one that `inputLockUI` names as
    /// "window/object".
    void InputLock(bool inputLock, ObjectHandle lockTrans, const std::string& inputLockUI);
    void OnBackKeyDown();

    void OpenUIWithTransition(const std::string& uiName);
    void OpenUIWithTransition(Action action);
    void OpenChatUI();
    void HideAllUI();
    void ShowAllUI();
    bool IsUIHidden() const { return isUIHidden_; }
    void ForceSetLastUI(Handle<ui_base> ui);
    void SetSuddenPopupType(const std::string& uiName);
    void AddAutoOpenChild(const std::string& uiName, const std::string& childUiName);

private:
    struct Layer {
        ObjectHandle canvas;
        ObjectHandle safeArea;
        Handle<Camera> camera;
    };

    struct QueuedPopup {
        std::shared_ptr<const BasePacket_s2c> basePacket;
        std::string eventName;
        Condition onCheck;
        Action onOpen;
    };
    using PopupQueue = std::vector<std::shared_ptr<QueuedPopup>>;

    void FindLayers();
    void PreloadTemplates();
    Routine StartOffline();
    UIWindowInfo& TableRow(const std::string& uiName);
    Handle<ui_base> CreateWindow(const UIWindowInfo& info);
    bool Stack(Handle<ui_base> ui, Handle<ui_base> parentUI);
    void Unstack(std::vector<Handle<ui_base>>& stack, Handle<ui_base> ui);
    void AttachTopBar(Handle<ui_base> ui);
    void FollowPath(const std::string& path, bool noTransition);
    /// Refreshes the canvases once, after several windows have opened or closed, also when that fails.
    void WithOneCanvasRefresh(const Action& operation);
    static void OpenDue(PopupQueue& queue);
    ObjectHandle FindLockException(const std::string& path) const;
    void MakeLockException(ObjectHandle object);

    std::map<std::string, UIWindowInfo, std::less<>> uiWindowInfoDic_;
    std::array<Layer, ToInt(UIParentCanvasType::Count)> layers_;
    bool preventRefreshCanvas_ = false;
    bool isUIHidden_ = false;
    PopupQueue suddenPopupEvents_;
    PopupQueue doubleTimeEvents_;

    bool inputLock_ = false;
    std::string inputLockUI_;
    ObjectHandle lockExceptObj_;
    /// Set only when they were added for the lock, and removed with it.
    Handle<Canvas> lockExceptGraphicCanvas_;
    Handle<Raycaster> lockExceptGraphicRaycaster_;
    /// The list that holds the exception, held still while the lock lasts.
    Handle<ScrollView> lockHeldList_;
};

} // namespace velmora
