/*
 * Takes a small picture of the game camera's view, blurs it on the processor and fades it into an
 * image. StartCaptureAndBlur does the costly work at once and leaves the image transparent;
 * OnUpdate then raises its alpha in unscaled time.
 */
#include "game/ui/effects/CaptureAndBlurUI.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/services/CameraManager.h"

namespace velmora {

ENGINE_COMPONENT(CaptureAndBlurUI);

void CaptureAndBlurUI::StartCaptureAndBlur(bool isDark) {
    const float brightness = isDark ? 0.1f : 1;
    blurImage->sprite = Sprite::Create(Blur(GetCaptureImage(), radius, iterations));
    blurImage->color = {brightness, brightness, brightness, 0};
    playedTime_ = 0;
}

void CaptureAndBlurUI::OnUpdate() {
    if (!playedTime_ || *playedTime_ >= duration)
        return;
    *playedTime_ += Time::UnscaledDelta();
    // The clamp makes the frame that crosses the duration end at exactly 1; later frames return
    // above.
    blurImage->color.a = Clamp01(*playedTime_ / duration);
}

void CaptureAndBlurUI::PrepareCapture() {
    static bool prepared = false;
    // The flag is set before the camera is looked for, so only the first call can take a picture.
    if (!std::exchange(prepared, true) && CameraManager::Instance && CameraManager::Instance->gameCamera)
        Capture(kResolutionScale);
}

// Needs the camera manager and its game camera to exist. At a scale of 0.06 a 1920 by 1080 screen
// gives 115 by 64 pixels; the lower bound of 1 keeps a tiny screen from giving an empty picture.
std::shared_ptr<Texture> CaptureAndBlurUI::Capture(float scale) {
    return CameraManager::Instance->gameCamera->Capture(glm::max(Vec2i(Vec2(Screen::size) * scale), 1));
}

std::shared_ptr<Texture> CaptureAndBlurUI::Blur(std::shared_ptr<Texture> image, int radius, int iterations) {
    for (int i = 0; i < iterations; ++i)
        image = OneDimensialBlur(*OneDimensialBlur(*image, radius, true), radius, false);
    return image;
}

std::shared_ptr<Texture> CaptureAndBlurUI::OneDimensialBlur(const Texture& image, int radius, bool horizontal) {
    const auto blurred = std::make_shared<Texture>(image.Width(), image.Height());
    const int along = horizontal ? kHorizontal : kVertical;
    const int length = image.Size()[along];
    // A radius of 2 averages 5 pixels, so each counts for a fifth.
    const float share = 1 / static_cast<float>(2 * radius + 1);

    for (Vec2i at; at[1 - along] < image.Size()[1 - along]; ++at[1 - along]) {
        const auto pixel = [&](int position) {
            Vec2i source = at;
            // Past either end the edge pixel is repeated, so the window keeps its full count and
            // edges do not darken.
            source[along] = Clamp(position, 0, length - 1);
            return image.GetPixel(source.x, source.y);
        };
        // The window slides, so a pass costs the same at any radius.
        Color sum = kClear;
        for (int position = -radius; position <= radius; ++position)
            sum = sum + pixel(position);
        // At position 3 with radius 2 the sum covers 1 to 5; adding 6 and dropping 1 readies it
        // for position 4.
        for (at[along] = 0; at[along] < length; ++at[along]) {
            blurred->SetPixel(at.x, at.y, (sum * share).WithAlpha(1));
            sum = sum + pixel(at[along] + radius + 1) - pixel(at[along] - radius);
        }
    }
    return blurred;
}

} // namespace velmora
