#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Main windows and modal popups each form a stack. A sub window belongs to another window; a unit window to nobody.
ENGINE_ENUM(UIType, Main, Sub, ModalPopup, Unit);
ENGINE_ENUM(UIParentCanvasType, OverlayW1, Overlay2, OverlayW3, Overlay11, Overlay21, OverlayPreventTouch, Camera0,
            Camera10, Camera20, World, UnitWorld, SelfCanvas, Count);
ENGINE_ENUM(UIParentType, InSafeArea, OutOfSafeArea);
ENGINE_ENUM(UICloseActionType, DontClose, Close, CloseAndJumpToUI);
ENGINE_ENUM(UIBackKeyActionType, CloseAppPopup, Close, Skip, DoAction, Ignore);
ENGINE_ENUM(UITransitionType, None, SizeTween, CloseTween, FadeIn, FadeOut, FadeWithCloud, MoveIn, MoveInBottom,
            BattleReady);
ENGINE_ENUM(UIBackgroundTouchActionType, PreventInput, Close, OkAction, Pass);
ENGINE_ENUM(UIHideBeforeUIType, Hide, BlurHide, Leave, BlurHideDark, HideAndCameraOff,
            BlurHideAndCameraOffOnlyMeForQuest, HideBeforeAll);
ENGINE_ENUM(LoadType, Normal, Preload);
/// Every value but `ignore` brings the top bar.
ENGINE_ENUM(UIResourceShowType, none = -1, ignore, normal);
ENGINE_ENUM(UIMultiOpenType, OnlyOne, Multi, None);

/// How one window opens and closes: its template, stack and layer, and what it does to the windows behind it.
/// The window table holds one for each name, and every open window has a copy that it may change.
struct UIWindowInfo {
    std::string templateFolder;
    /// Also the name of the template and of the window's class.
    std::string uiName;
    UIType uiType = UIType::Main;
    UIParentCanvasType parentCanvasType = UIParentCanvasType::Overlay2;
    UIParentType uiParentType = UIParentType::OutOfSafeArea;
    UICloseActionType closeActionType = UICloseActionType::Close;
    std::string closeAndJumpUIpath;
    UIBackKeyActionType backKeyActionType = UIBackKeyActionType::Close;
    bool preventUIUntilTransition = true;
    UITransitionType transitionType = UITransitionType::None;
    UIBackgroundTouchActionType backgroundTouchActionType = UIBackgroundTouchActionType::PreventInput;
    UIHideBeforeUIType hideBeforeUIType = UIHideBeforeUIType::Leave;
    LoadType loadType = LoadType::Normal;
    UIResourceShowType resourceShowType = UIResourceShowType::normal;
    UIMultiOpenType multiOpenType = UIMultiOpenType::None;
    std::vector<UIWindowInfo> autoOpenChildren;
    bool isSuddenPopup = false;

    /// What an opened window gets: everything but the rules for opening it.
    UIWindowInfo CopyForWindow() const;
    void SetMultiOpen(UIMultiOpenType type) { multiOpenType = type; }

    std::string TemplatePath() const;
    bool HidesPrevious() const;
    bool BlursBackdrop() const;
};

/// The descriptor of every window of the game.
std::vector<UIWindowInfo> MakeWindowTable();

} // namespace velmora
