#include "engine/scene/Layers.h"

#include "engine/scene/Resources.h"

#include <algorithm>

namespace engine {
namespace {

struct LayerNames : Resource {
    std::vector<std::string> layers;

    ENGINE_FIELDS(layers);
};

} // namespace

int Layers::Find(std::string_view name) {
    const auto names = Resources::Load<LayerNames>("Layers");
    if (!names)
        return -1;
    const auto found = std::ranges::find(names->layers, name);
    return found != names->layers.end() ? static_cast<int>(found - names->layers.begin()) : -1;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names)
        if (const int layer = Find(name); layer >= 0)
            mask |= Bit(layer);
    return mask;
}

} // namespace engine
