#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/utility/Prelude.h"

#include <array>
#include <utility>
#include <variant>

/// Declares members that are bound to the objects of the same names: UI_CONTROLS(code_text_title, code_obj_list).
/// The word after "code_" gives each its type (see ControlSlot). A button declared here only plays its click sound.
#define UI_CONTROLS(...) UI_FOR_EACH(UI_CONTROL, __VA_ARGS__) static_assert(true)
/// The same for buttons with a handler: UI_BUTTONS(code_btn_ok) also declares `void OnClick_code_btn_ok()`.
#define UI_BUTTONS(...) UI_FOR_EACH(UI_BUTTON, __VA_ARGS__) static_assert(true)

#define UI_CONTROL(name) ::velmora::ControlHandle<::velmora::ControlKind(#name)> name = Declare(#name, &name);
#define UI_BUTTON(name) \
    void OnClick_##name(); \
    ::velmora::ControlHandle<::velmora::ControlKind(#name)> name = Declare(#name, &name, [this] { OnClick_##name(); });

// Each rescan lets one more name through: 64 in one list.
#define UI_FOR_EACH(macro, ...) UI_RESCAN_64(UI_EACH(macro, __VA_ARGS__))
#define UI_EACH(macro, name, ...) macro(name) __VA_OPT__(UI_EACH_AGAIN UI_PARENTHESES(macro, __VA_ARGS__))
#define UI_EACH_AGAIN() UI_EACH
#define UI_PARENTHESES ()
#define UI_RESCAN_64(...) UI_RESCAN_16(UI_RESCAN_16(UI_RESCAN_16(UI_RESCAN_16(__VA_ARGS__))))
#define UI_RESCAN_16(...) UI_RESCAN_4(UI_RESCAN_4(UI_RESCAN_4(UI_RESCAN_4(__VA_ARGS__))))
#define UI_RESCAN_4(...) UI_RESCAN(UI_RESCAN(UI_RESCAN(UI_RESCAN(__VA_ARGS__))))
#define UI_RESCAN(...) __VA_ARGS__

namespace engine {
class InputField;
class ScrollView;
class Slider;
} // namespace engine

namespace velmora {

class icon_base;
class ui_base;
class UpgradeButton3;

/// The member that a control is bound to, one type for each of kControlPrefixes.
using ControlSlot = std::variant<ObjectHandle*, Handle<Text>*, Handle<Image>*, Handle<Button>*, Handle<UpgradeButton3>*,
                                 Handle<icon_base>*, Handle<Slider>*, Handle<InputField>*, Handle<ScrollView>*>;
inline constexpr std::array<std::string_view, std::variant_size_v<ControlSlot>> kControlPrefixes = {
    "code_obj_",  "code_text_",   "code_img_",        "code_btn_",       "code_upbtn_",
    "code_icon_", "code_slider_", "code_inputfield_", "code_scrollview_"};

/// Any other name, such as "code_trans_model", is a plain object.
constexpr size_t ControlKind(std::string_view name) {
    for (size_t kind = 0; kind < kControlPrefixes.size(); ++kind)
        if (name.starts_with(kControlPrefixes[kind]))
            return kind;
    return 0;
}

template <size_t kind> using ControlHandle = std::remove_pointer_t<std::variant_alternative_t<kind, ControlSlot>>;

/// Calls `visit` for an object and its descendants, depth first, leaving out every "[recursive_break]" subtree.
void WalkControls(ObjectHandle root, const std::function<void(SceneObject&)>& visit);

/// The controls that a window, a panel or a widget declared with UI_CONTROLS and UI_BUTTONS. Binding finds each by
/// name below a root, but not inside an icon or an upgrade button, whose parts are their own. Of several objects
/// with one name the member gets the last, and all of them react to a click. A missing control is an error.
class ControlSet : public std::enable_shared_from_this<ControlSet> {
public:
    ControlSet() = default;
    virtual ~ControlSet() = default;
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    /// The names of the declared controls that a tree lacks, or holds without the component of their kind.
    std::vector<std::string_view> MissingControls(ObjectHandle root) const;

protected:
    /// Binds what has been declared so far, and from now on each control as it is declared. Buttons lose their
    /// listeners and get their handler, followed by their click sound in `window`.
    void BindControls(ObjectHandle root, Handle<ui_base> window);

    /// The initialiser of a member, for the macros.
    template <class T> Handle<T> Declare(std::string_view name, Handle<T>* member, Action onClick = {}) {
        controls_.push_back({name, member, std::move(onClick)});
        Handle<T> bound;
        if (root_)
            Bind(controls_.back(), &bound);
        return bound;
    }

private:
    struct Declared {
        std::string_view name;
        ControlSlot member;
        Action onClick;
    };

    void Bind(const Declared& control, ControlSlot into);
    void Wire(Button& button, const Action& onClick);

    std::vector<Declared> controls_;
    ObjectHandle root_;
    Handle<ui_base> window_;
    /// Lets a button that outlives this set find out.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
