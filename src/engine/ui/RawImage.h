#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A whole texture stretched over the rectangle: a camera's target, say.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    ENGINE_DERIVED_FIELDS(Graphic, texture);

    float PreferredLength(int axis, float width) override;
    void Paint(Painter& painter, const Area& area) override;
};

} // namespace engine
