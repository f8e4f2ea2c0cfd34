/*
 * Reads a part, then checks its points against what the shape needs and its counts against their
 * limits.
 */
#include "engine/render/MeshPart.h"

namespace engine {

void MeshPart::ReadJson(const JsonReader& in) {
    ReadFields(in, *this);
    const size_t needed = shape == Shape::Prism ? 3 : shape == Shape::Lathe || shape == Shape::Tube ? 2 : 0;
    if (points.size() < needed)
        in.Reject("a " + EnumName(shape) + " needs at least " + std::to_string(needed) + " points");
    // An `around` of 0 would make no copy at all, while 0 `facets` means smooth.
    if (around < 1 || around > 256 || facets < 0 || facets > 256)
        in.Reject("`around` runs from 1 to 256, and `facets` up to that");
}

} // namespace engine
