#pragma once

namespace engine {

/// The sound output, which the engine opens and closes. While there is none, sources play in silence and keep time
/// by the engine's clock.
class AudioDevice {
public:
    /// Logs a warning when there is no device.
    static void Open();
    static void Close();
    static bool IsOpen() { return opening_ != 0; }
    /// Tells one opening from the next, since a buffer is good only in its own; 0 while closed.
    static int Opening() { return opening_; }

private:
    static inline int opening_ = 0;
};

} // namespace engine
