/*
 * Finds the scene objects for the declared controls by name and wires their buttons. BindControls
 * sets the root and the window, then sends each declaration through Bind, which searches with
 * FindControls, stores the result in the member and hands buttons to Wire. MissingControls runs
 * the same search without binding, so it names the controls that Bind would fail on.
 */
#include "game/ui/ControlSet.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/data/Defines.h"
#include "game/ui/UIUtility.h"
#include "game/ui/ui_base.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {
namespace {

bool OwnsItsParts(const SceneObject& object) {
    return object.name.starts_with("code_icon_") || object.name.starts_with("code_upbtn_");
}

void CollectControls(const SceneObject& parent, std::string_view name, std::vector<ObjectHandle>& found) {
    for (const ObjectHandle& child : parent.Children()) {
        if (child->name == name)
            found.push_back(child);
        // The child itself may match by name, but the search does not go below it. The root is not
        // put to this test, so an icon that binds its own parts still finds them.
        if (child->name != Defines::RecursiveBreakName && !OwnsItsParts(*child))
            CollectControls(*child, name, found);
    }
}

/// The objects of that name that can serve as a control of type T.
template <class T> std::vector<ObjectHandle> FindControls(ObjectHandle root, std::string_view name, Handle<T>*) {
    std::vector<ObjectHandle> found;
    if (root->name == name)
        found.push_back(root);
    CollectControls(*root, name, found);

    using Needed = std::conditional_t<std::is_same_v<T, UpgradeButton3>, Button, T>;
    // An upgrade button is recognised by its Button alone, since Bind adds the UpgradeButton3
    // where it is absent.
    if constexpr (!std::is_same_v<T, SceneObject>)
        std::erase_if(found, [](const ObjectHandle& object) { return !object->GetComponent<Needed>(); });
    return found;
}

} // namespace

void WalkControls(ObjectHandle root, const std::function<void(SceneObject&)>& visit) {
    visit(*root);
    for (const ObjectHandle& child : root->Children())
        if (child->name != Defines::RecursiveBreakName)
            WalkControls(child, visit);
}

std::vector<std::string_view> ControlSet::MissingControls(ObjectHandle root) const {
    std::vector<std::string_view> missing;
    for (const Declared& control : controls_)
        if (std::visit([&](auto* member) { return FindControls(root, control.name, member).empty(); }, control.member))
            missing.push_back(control.name);
    return missing;
}

void ControlSet::BindControls(ObjectHandle root, Handle<ui_base> window) {
    // Set before any Bind, which searches from root_. From here on Declare binds at once.
    root_ = root;
    window_ = window;
    ui_base::FindAndChangeLanguage(root);
    for (const Declared& control : controls_)
        Bind(control, control.member);
}

// `into` is separate from control.member because a late Declare binds a local handle and returns
// it: the member is still being initialised and takes its value from that.
void ControlSet::Bind(const Declared& control, ControlSlot into) {
    const auto bind = [&]<class T>(Handle<T>* member) {
        const std::vector<ObjectHandle> objects = FindControls(root_, control.name, member);
        if (objects.empty())
            Fail("\"{}\" lacks the control \"{}\"", root_->Path(), control.name);
        for (const ObjectHandle& object : objects) {
            if constexpr (std::is_same_v<T, SceneObject>)
                *member = object;
            else
                *member = object->GetOrAddComponent<T>();

            if constexpr (std::is_same_v<T, Button>) {
                Wire(**member, control.onClick);
            } else if constexpr (std::is_same_v<T, UpgradeButton3>) {
                (*member)->Init();
                // Wire clears the button's listeners, so the tween event has to be added after it.
                Wire(*(*member)->button, control.onClick);
                (*member)->AddOnClickTweenEvent();
            }
        }
    };
    std::visit(bind, into);
}

void ControlSet::Wire(Button& button, const Action& onClick) {
    button.onClick.Clear();
    VLUtility::AddListenerWithSound(button.onClick, window_, button.Object(),
                                    [this, alive = std::weak_ptr(alive_), onClick] {
                                        // Tested before `this` is used, which dangles once the set
                                        // is gone.
                                        if (!onClick || alive.expired())
                                            return;
                                        // The handler may drop the last owner of this set; this
                                        // reference keeps the set until the handler returns. It is
                                        // empty if no shared_ptr owns the set.
                                        const auto keptThroughHandler = weak_from_this().lock();
                                        onClick();
                                    });
}

} // namespace velmora
