/*
 * Keeps the real, scaled and fixed clocks. BeginFrame moves the first two once a frame;
 * NextFixedStep is then called until it returns false, bringing the fixed clock up to the scaled
 * one. That last call also ends the state in which Delta reports the step's length.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// After a hitch the simulation slows down rather than spending ever longer frames catching up.
constexpr float kLongestSimulatedFrame = 0.1f;

} // namespace

void Time::SetScale(float scale) {
    scale_ = scale > 0 ? std::min(scale, 100.f) : 0;
}

void Time::SetFixedStep(float seconds) {
    // With the constant first, NaN gives the shortest step too.
    fixedStep_ = std::max(0.001f, seconds);
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 60;
}

void Time::SetVerticalSyncCount(int count) {
    verticalSyncCount_ = std::clamp(count, 0, 4);
}

void Time::Reset() {
    now_ = unscaledNow_ = fixedNow_ = 0;
    delta_ = unscaledDelta_ = 0;
    frameCount_ = 0;
    scale_ = 1;
    fixedStep_ = 0.02f;
    targetFrameRate_ = 60;
    verticalSyncCount_ = 1;
    inFixedStep_ = false;
}

void Time::BeginFrame(float realSeconds) {
    ++frameCount_;
    unscaledDelta_ = realSeconds;
    unscaledNow_ += realSeconds;
    delta_ = std::min(realSeconds, kLongestSimulatedFrame) * scale_;
    now_ += delta_;
}

bool Time::NextFixedStep() {
    // The tolerance keeps rounding from putting off a due step. From level clocks, 0.05 s with
    // steps of 0.02 gives two steps and leaves 0.01 for later frames.
    inFixedStep_ = scale_ > 0 && fixedNow_ + fixedStep_ <= now_ + 1e-6;
    if (inFixedStep_)
        fixedNow_ += fixedStep_;
    return inFixedStep_;
}

} // namespace engine
