#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class Texture;

/// A texture on the device. Its colours are multiplied by their alpha there, so that filtering leaves no
/// dark fringe.
class TextureCopy : public GpuCopy {
public:
    /// Sends what has changed and binds it, to repeat or to clamp at its edges.
    static void Bind(const Texture& texture, bool repeat);

private:
    void Allocate(const Texture& texture);
    static void SendChanges(const Texture& texture);

    GlName name_{GlName::Kind::Texture};
    bool repeats_ = true;
};

} // namespace engine
