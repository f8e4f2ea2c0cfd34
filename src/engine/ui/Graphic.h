#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Rectangle.h"

namespace engine {

class Painter;

/// Something drawn in its object's rectangle; one to an object. Its fields may be changed at any time.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether its rectangle catches pointers, however transparent it is.
    bool raycastTarget = true;

    ENGINE_FIELDS(color, raycastTarget);

    Rectangle& GetRectangle() const { return *Owner().GetOrAddComponent<Rectangle>(); }

    /// The width or height that would suit it. Its height may depend on the width it has.
    virtual float PreferredLength(int axis, float width) = 0;
    virtual void Paint(Painter& painter, const Area& area) = 0;

    void OnCreate() override { GetRectangle(); }
};

} // namespace engine
