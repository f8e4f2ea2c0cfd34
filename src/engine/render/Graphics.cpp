/*
 * Hands drawing and reading back to the current FramePainter, once Painter() has checked that
 * there is one.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/gl/FramePainter.h"

namespace engine {
namespace {

FramePainter& Painter() {
    if (!Graphics::CanDraw())
        Fail("There is no display to take a picture of");
    return *FramePainter::Current();
}

} // namespace

bool Graphics::CanDraw() {
    return FramePainter::Current() != nullptr;
}

void Graphics::Gather() {
    Painter().Gather();
}

void Graphics::Paint() {
    Painter().Paint();
}

std::shared_ptr<Texture> Graphics::PaintedPicture() {
    return Painter().ReadBack();
}

std::shared_ptr<Texture> Graphics::Screenshot() {
    // Must come first, as the read-back takes the picture painted last.
    Paint();
    return PaintedPicture();
}

// Restores the three settings to the header's defaults; collectLists stays as it was.
void Graphics::Reset() {
    qualityLevel = 2;
    leavesOutWhatCannotShow = true;
    renderScale = 1;
}

} // namespace engine
