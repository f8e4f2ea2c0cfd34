#include "engine/ui/ContentFitter.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

ENGINE_COMPONENT(ContentFitter);

std::optional<float> ContentFitter::FittedLength(Rectangle& rectangle, int axis, const Area& parent) {
    const Rectangle::Parts parts = rectangle.EnabledParts();
    if (!parts.fitter || !(axis == kHorizontal ? parts.fitter->horizontal : parts.fitter->vertical))
        return std::nullopt;
    const Area area = rectangle.AreaIn(parent);
    const float preferred = parts.layout    ? parts.layout->PreferredLength(axis, area)
                            : parts.graphic ? parts.graphic->PreferredLength(axis, area.Size().x)
                                            : 0;
    return Clamp(preferred, parts.fitter->minSize[axis], parts.fitter->maxSize[axis]);
}

} // namespace engine
