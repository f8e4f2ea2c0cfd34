/*
 * Animates the press of a control and swaps in its disabled sprite. The pointer hooks only set
 * held_; OnAnimate then drives the rectangle's drawScale towards pressedScale or back to 1, and
 * OnDisable resets both at once.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// A spring that is a little underdamped, so that a released control bounces once.
constexpr float kPressStiffness = 900;
// Critical damping would be 2 * sqrt(900) = 60, so 26 overshoots before it settles.
constexpr float kPressDamping = 26;
// A longer frame is cut to this step, since a large one would make the spring's integration blow
// up.
constexpr float kLongestSpringStep = 1 / 45.f;

} // namespace

void Control::OnAnimate() {
    if (Image* face = disabledSprite ? Owner().FindComponent<Image>() : nullptr)
        face->overrideSprite = interactable ? nullptr : disabledSprite;

    if (Rectangle* rectangle = pressedScale != 1 ? Rectangle::On(Owner()) : nullptr) {
        const float target = held_ && interactable ? pressedScale : 1;
        const float gap = target - rectangle->drawScale;
        const float seconds = std::min(Time::UnscaledDelta(), kLongestSpringStep);
        scaleSpeed_ += (gap * kPressStiffness - scaleSpeed_ * kPressDamping) * seconds;
        // Both must be small: in mid-bounce the gap passes through zero while the speed is still
        // high.
        const bool settled = std::abs(gap) < 1e-3f && std::abs(scaleSpeed_) < 1e-2f;
        rectangle->drawScale = settled ? target : rectangle->drawScale + scaleSpeed_ * seconds;
    }
}

void Control::OnDisable() {
    held_ = false;
    scaleSpeed_ = 0;
    if (Rectangle* rectangle = Rectangle::On(Owner()))
        rectangle->drawScale = 1;
}

} // namespace engine
