#pragma once

#include <memory>

namespace engine {

/// What the graphics device keeps for a texture or a mesh. It is made when its owner is first drawn, so
/// nothing else needs a device.
struct GpuCopy {
    virtual ~GpuCopy() = default;
};

} // namespace engine
