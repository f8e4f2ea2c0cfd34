#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// A part of a window with controls of its own: a tab's page, a card, a list row. It is a plain object, and its
/// controls are bound by the time the body of its constructor runs. Held by std::shared_ptr, it survives a handler
/// that lets go of it, as a row's does when it rebuilds the list.
template <class Window = ui_base> class UIPanel : public Handled, public ControlSet {
public:
    UIPanel(ObjectHandle object, Handle<Window> window) : obj(object), parent(window) { BindControls(obj, parent); }

    const ObjectHandle obj;
    const Handle<Window> parent;
};

} // namespace velmora
