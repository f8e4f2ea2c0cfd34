/*
 * Draws a texture over the whole box, tinted by the graphic's colour, and prefers the texture's
 * own size, or zero without one.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Painter.h"

namespace engine {

ENGINE_COMPONENT(RawImage);

float RawImage::PreferredLength(int axis, float) {
    return texture ? static_cast<float>(texture->Size()[axis]) : 0;
}

void RawImage::Paint(Painter& painter, const Area& area) {
    painter.Use(texture.get());
    painter.Box(area, {{0, 0}, {1, 1}}, color);
}

} // namespace engine
