#pragma once

#include "engine/ui/Graphic.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// A surface that takes touches for a button on its object, and costs nothing to draw.
class StandaloneButton final : public Graphic {
public:
    float PreferredLength(int, float) override { return 0; }
    void Paint(Painter&, const Area&) override {}
};

} // namespace velmora
