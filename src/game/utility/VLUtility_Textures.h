#pragma once

#include "engine/render/Texture.h"
#include "game/utility/Prelude.h"

namespace velmora::VLUtility {

enum class ImageFilterMode { Nearest, Bilinear, Average };

/// A square copy of a picture in linear colours, converted to gamma space.
std::shared_ptr<Texture> ResizeTexture(const Texture& source, ImageFilterMode filterMode, int size);
/// A square from the middle. Both forms throw for a part that is not inside the source.
std::shared_ptr<Texture> Crop(const Texture& source, int size);
std::shared_ptr<Texture> Crop(const Texture& source, int startX, int startY, int width, int height);

void ChangeColorSpaceToLinear(Texture& texture);
void ChangeColorSpaceToGamma(Texture& texture);

} // namespace velmora::VLUtility
