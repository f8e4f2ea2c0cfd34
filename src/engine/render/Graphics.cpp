#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/gl/FramePainter.h"

namespace engine {

bool Graphics::CanDraw() {
    return FramePainter::Current() != nullptr;
}

void Graphics::Paint() {
    if (!CanDraw())
        Fail("There is no display to take a picture of");
    FramePainter::Current()->Paint();
}

std::shared_ptr<Texture> Graphics::PaintedPicture() {
    if (!CanDraw())
        Fail("There is no display to take a picture of");
    return FramePainter::Current()->ReadBack();
}

std::shared_ptr<Texture> Graphics::Screenshot() {
    Paint();
    return PaintedPicture();
}

void Graphics::Reset() {
    qualityLevel = 2;
    renderScale = 1;
}

} // namespace engine
