/*
 * Gathers the children that take part in a layout and works out where aligned content starts.
 */
#include "engine/ui/Layout.h"

namespace engine {

std::vector<Rectangle*> Layout::Items() const {
    std::vector<Rectangle*> items;
    for (const ObjectHandle& child : Owner().Children())
        if (Rectangle* item = child->IsActive() ? Rectangle::On(*child) : nullptr; item && !item->ignoreLayout)
            items.push_back(item);
    return items;
}

// With a length of 100, padding of 10 at both ends, content of 40 and a leading share of one half,
// this gives 10 + 40 * 0.5 = 30.
float Layout::StartOffset(int axis, const Area& area, float contentLength) const {
    const float spare = area.Size()[axis] - padding.Total()[axis] - contentLength;
    return padding.Leading()[axis] + spare * LeadingShare(alignment)[axis];
}

} // namespace engine
