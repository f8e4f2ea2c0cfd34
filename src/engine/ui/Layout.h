#pragma once

#include "engine/ui/Rectangle.h"

namespace engine {

/// Places the active children of its object in every frame, the widths of a whole tree before its heights.
class Layout : public Component {
public:
    Padding padding;
    Alignment alignment = Alignment::TopLeft;

    ENGINE_FIELDS(padding, alignment);

    /// What its children need, with the padding. `area` is its own box.
    virtual float PreferredLength(int axis, const Area& area) const = 0;
    virtual void Arrange(int axis, const Area& area) = 0;

protected:
    std::vector<Rectangle*> Items() const;
    /// How far from the left or top edge content of this length starts.
    float StartOffset(int axis, const Area& area, float contentLength) const;
};

} // namespace engine
