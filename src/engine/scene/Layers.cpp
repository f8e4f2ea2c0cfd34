/*
 * Finds layer numbers by name in the "Layers" list and combines their bits, so layers 0 and 3 give
 * mask 9.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/NameList.h"

namespace engine {

int Layers::Find(std::string_view name) {
    return NameList::IndexIn("Layers", name);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names)
        if (const int layer = Find(name); layer >= 0)
            mask |= Bit(layer);
    return mask;
}

} // namespace engine
