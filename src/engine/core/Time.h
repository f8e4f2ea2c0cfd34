#pragma once

#include <cstdint>

namespace engine {

/// The time of the frame loop, in seconds. It moves only when a frame is run, so whoever runs the
/// frames owns it: a test plays an hour in a moment.
class Time {
public:
    /// The scaled length of this frame, or the step's length inside a fixed step.
    static float Delta() { return inFixedStep_ ? fixedStep_ : delta_; }
    /// The real length of this frame, or the real time that a fixed step stands for.
    static float UnscaledDelta() { return inFixedStep_ && scale_ > 0 ? fixedStep_ / scale_ : unscaledDelta_; }
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }
    static int64_t FrameCount() { return frameCount_; }

    static float Scale() { return scale_; }
    /// The scale changes the number of fixed steps, not their length; there are none at 0.
    static void SetScale(float scale);
    static float FixedStep() { return fixedStep_; }
    static void SetFixedStep(float seconds);
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond);
    /// How many refreshes of the monitor a shown frame waits for; at 0 the target frame rate sets the pace.
    static int VerticalSyncCount() { return verticalSyncCount_; }
    static void SetVerticalSyncCount(int count);

    static void Reset();
    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step of this frame; false when none is left.
    static bool NextFixedStep();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double now_ = 0;
    static inline double unscaledNow_ = 0;
    static inline double fixedNow_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline float scale_ = 1;
    static inline float fixedStep_ = 0.02f;
    static inline int targetFrameRate_ = 60;
    static inline int verticalSyncCount_ = 1;
    static inline bool inFixedStep_ = false;
};

} // namespace engine
