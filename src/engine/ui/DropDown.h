#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// A choice among texts. A click opens its list, which holds a copy of the item for each option.
class DropDown final : public Control, public ClickHandler {
public:
    std::vector<std::string> options;
    Handle<Text> caption;
    /// An inactive descendant. A click in it that no item takes closes it.
    ObjectHandle list;
    /// An inactive button with a text, inside the list.
    ObjectHandle item;
    Event<int> onValueChanged;

    ENGINE_DERIVED_FIELDS(Control, options, value_, caption, list, item);

    /// The index of the chosen option, or -1 for none.
    int Value() const { return value_; }
    /// Clamps the index. Tells the listeners when that is a change, unless asked not to.
    void SetValue(int value, bool notify = true);

    void OnLateUpdate() override;
    void OnClick(const PointerEvent&) override;

private:
    void Open();
    void Close();

    int value_ = 0;
    std::vector<ObjectHandle> items_;
};

} // namespace engine
