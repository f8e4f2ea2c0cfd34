/*
 * Limits touches to one object while a lock lasts, and passes the back key to the newest window.
 * Each change of lock first undoes what the previous one added, then switches the raycasters, and
 * only then finds the exception and makes it touchable. The lock members carry what the next call
 * has to undo.
 */
#include "game/ui/UIManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollView.h"
#include "game/services/InputManager.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

void UIManager::InputLock(bool inputLock, ObjectHandle lockTrans, const std::string& inputLockUI) {
    // An exception found by path is kept in lockExceptObj_, so repeating that call with an empty
    // lockTrans runs through again and looks the object up afresh.
    if (inputLock == inputLock_ && inputLockUI == inputLockUI_ && lockTrans == lockExceptObj_)
        return;
    inputLock_ = inputLock;
    inputLockUI_ = inputLockUI;
    lockExceptObj_ = {};
    DestroyNow(std::exchange(lockExceptGraphicRaycaster_, {}));
    DestroyNow(std::exchange(lockExceptGraphicCanvas_, {}));
    if (const Handle<ScrollView> list = std::exchange(lockHeldList_, {}))
        list->SetEnabled(true);

    const ObjectHandle neverLocked = layers_[ToInt(UIParentCanvasType::OverlayPreventTouch)].canvas;
    for (const Handle<Raycaster>& raycaster : Owner().GetComponentsInChildren<Raycaster>(true))
        if (raycaster->Object() != neverLocked)
            raycaster->SetEnabled(!inputLock);
    if (!inputLock)
        return;
    // A path wins over lockTrans, which counts only when the path is empty.
    if (const ObjectHandle exception = inputLockUI.empty() && lockTrans ? lockTrans : FindLockException(inputLockUI))
        MakeLockException(exception);
}

ObjectHandle UIManager::FindLockException(const std::string& path) const {
    // Empty parts are dropped, so "a//b" gives two names, while "a/" gives one and fails. Names
    // after the second are ignored.
    const std::vector<std::string> names = StringExtensions::Split(path, '/', StringExtensions::EmptyParts::Drop);
    if (names.size() < 2)
        Fail("An input lock must name its exception as \"window/object\", not \"{}\"", path);
    const Handle<ui_base> window = GetLatestUI(names[0]);
    if (!window) {
        Log::Error("Can't find lock except  ui : {}", names[0]);
        return {};
    }
    const ObjectHandle object = window->FindTransByName(names[1]);
    if (!object)
        Log::Error("Can't find lock except name : {}/{}", names[0], names[1]);
    return object;
}

void UIManager::MakeLockException(ObjectHandle object) {
    // Only what is added here is remembered, so unlocking leaves the object's own canvas and
    // raycaster in place. This has to follow the raycaster loop in InputLock, which would
    // otherwise switch the exception off again.
    if (!object->GetComponent<Canvas>())
        lockExceptGraphicCanvas_ = object->AddComponent<Canvas>();
    if (const Handle<Raycaster> own = object->GetComponent<Raycaster>())
        own->SetEnabled(true);
    else
        lockExceptGraphicRaycaster_ = object->AddComponent<Raycaster>();
    lockExceptObj_ = object;
    // One that the player had scrolled away would be out of reach, and a drag that begins on the one control left
    // would scroll its list, and the control out of reach.
    if (const Handle<ScrollView> list = object->GetComponentInParent<ScrollView>(); list && list->IsEnabled()) {
        if (list->content)
            list->BringIntoView(*object);
        list->SetEnabled(false);
        // A list that was already disabled is not remembered, so unlocking does not turn it on.
        lockHeldList_ = list;
    }
}

void UIManager::OnBackKeyDown() {
    const std::vector<Handle<ui_base>>& stack = modalPopupList.empty() ? uiList : modalPopupList;
    if (InputManager::currentInputLock.inputLockType == InputLockType::None && !stack.empty())
        stack.back()->OnBackKey();
}

} // namespace velmora
