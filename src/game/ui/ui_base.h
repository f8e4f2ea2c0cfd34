#pragma once

#include "game/ui/ControlSet.h"
#include "game/ui/UIWindowInfo.h"

namespace velmora {

class TweenPosition;
class TweenScale;

/// The base of every window: the component on the root of the window's template. It holds the window's descriptor,
/// its sub windows and the windows it hid, and prepares the backdrop, the fonts and the controls before Init runs.
/// A closed window lasts to the end of the frame, so a handler may close its own window and go on.
class ui_base : public Component, public ControlSet {
public:
    UIWindowInfo uiWindowInfo;
    std::vector<Handle<ui_base>> children;
    std::vector<Handle<ui_base>> hideBeforeList;
    /// What the back key does when the descriptor says DoAction.
    Action onBackKey;

    void OnCreate() override;
    /// Run by the manager before the window is stacked.
    void PreInit(const UIWindowInfo& info);
    /// Run by the manager once the window is stacked. The descriptor is stored and the controls are bound by then,
    /// so an override need not call this.
    virtual void Init(const UIWindowInfo& info);
    virtual void AddChild(Handle<ui_base> child);
    virtual void RemoveChild(Handle<ui_base> child);
    virtual void Show(bool on);
    virtual void OnClosed();
    virtual void OnClickOK() {}
    virtual void OnTransitionAction();
    virtual void RefreshByTutorial(bool callInTutorial, bool callInTutorialAction);
    virtual void SetOpenUIParam(const std::string& /*param*/) {}

    /// Asks the manager to close this window.
    void Close();
    void OnBackKey();
    void SetTransitionAction(Action action) { transitionAction_ = std::move(action); }
    bool IsTweenEnd() const;

    /// Hides a window that is showing and remembers it.
    void AddHideBeforeUI(Handle<ui_base> ui);
    void UnHideAllBeforeUI();

    ObjectHandle FindTransByName(std::string_view name) const { return FindTransByName(Object(), name); }
    static ObjectHandle FindTransByName(ObjectHandle root, std::string_view name);

    static void OnPlaySound(const std::string& uiName, const std::string& buttonName);
    static void OnPlayEffect(const std::string& uiName, ObjectHandle button);

    /// Templates are made with the Korean font; these put in the font of the player's language.
    void ChangeLanguage() { FindAndChangeLanguage(Object()); }
    static void ChangeLanguage(Handle<Text> text);
    static void FindAndChangeLanguage(ObjectHandle root);

private:
    friend class UIManager;

    void PrepareBlurredBackdrop();
    void PrepareBackgroundTouch();

    Action transitionAction_;
    std::vector<Handle<TweenPosition>> tweenPosition_;
    std::vector<Handle<TweenScale>> tweenScale_;
    /// The owner of a sub window.
    Handle<ui_base> parentWindow_;
    bool closed_ = false;
};

} // namespace velmora
