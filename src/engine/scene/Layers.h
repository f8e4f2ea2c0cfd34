#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The 32 layers by which cameras and casts choose objects. The resource "Layers" lists their names;
/// layer 0 is where objects start.
class Layers {
public:
    /// -1 for an unknown name.
    static int Find(std::string_view name);
    /// The bit of layer -1 is bit 31.
    static constexpr LayerMask Bit(int layer) { return LayerMask{1} << (layer & 31); }
    /// Unknown names add nothing.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
};

} // namespace engine
