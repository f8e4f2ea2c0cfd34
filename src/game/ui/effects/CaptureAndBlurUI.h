#pragma once

#include "engine/ui/Image.h"
#include "game/utility/Prelude.h"

namespace engine {
class Texture;
}

namespace velmora {

/// Fades a blurred picture of the 3-D view into an image. The picture is tiny, which does half of the blurring and
/// lets the processor do the rest within a frame.
class CaptureAndBlurUI : public Component {
public:
    Handle<Image> blurImage;
    float duration = 0.3f;
    int radius = 2;
    int iterations = 2;
    /// The picture's size against the screen's.
    static constexpr float kResolutionScale = 0.06f;
    float resolutionScale = kResolutionScale;

    ENGINE_FIELDS(blurImage, duration, radius, iterations, resolutionScale);

    /// The first picture of the 3-D view at a size costs the graphics driver some frames' time; taking one as the
    /// lobby first opens keeps that out of the first blurred window.
    static void PrepareCapture();
    void StartCaptureAndBlur(bool isDark);
    void OnUpdate() override;

    std::shared_ptr<Texture> GetCaptureImage() const { return Capture(resolutionScale); }
    /// Box blurs across and then down, so many times. The result is opaque.
    static std::shared_ptr<Texture> Blur(std::shared_ptr<Texture> image, int radius, int iterations);
    static std::shared_ptr<Texture> OneDimensialBlur(const Texture& image, int radius, bool horizontal);

private:
    static std::shared_ptr<Texture> Capture(float scale);

    /// None until a capture starts the fade.
    std::optional<float> playedTime_;
};

} // namespace velmora
