#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/gl/FramePainter.h"

namespace engine {

bool Graphics::CanDraw() {
    return FramePainter::Current() != nullptr;
}

std::shared_ptr<Texture> Graphics::Screenshot() {
    if (!CanDraw())
        Fail("There is no display to take a picture of");
    FramePainter::Current()->Paint();
    return FramePainter::Current()->ReadBack();
}

void Graphics::Reset() {
    qualityLevel = 2;
    renderScale = 1;
}

} // namespace engine
