/*
 * Works out the length a fitter wants along one axis from what its object's layout or graphic
 * prefers, kept within the fitter's limits.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

ENGINE_COMPONENT(ContentFitter);

std::optional<float> ContentFitter::FittedLength(Rectangle& rectangle, int axis, const Area& parent) {
    // Asked of every rectangle that a layout arranges, most of which have no fitter.
    const ContentFitter* fitter = rectangle.EnabledFitter();
    if (!fitter || !(axis == kHorizontal ? fitter->horizontal : fitter->vertical))
        return std::nullopt;
    const Rectangle::Parts parts = rectangle.EnabledParts();
    const Area area = rectangle.AreaIn(parent);
    // A layout wins over a graphic. With neither, the preference is 0 and minSize decides. The
    // graphic is also given the current width, so that its height can depend on it.
    const float preferred = parts.layout    ? parts.layout->PreferredLength(axis, area)
                            : parts.graphic ? parts.graphic->PreferredLength(axis, area.Size().x)
                                            : 0;
    return Clamp(preferred, fitter->minSize[axis], fitter->maxSize[axis]);
}

} // namespace engine
