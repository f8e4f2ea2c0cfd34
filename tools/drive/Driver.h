#pragma once

#include "app/Application.h"

namespace velmora {

struct DriverOptions {
    /// Without one, nothing outlasts the run.
    std::filesystem::path dataFolder{};
    std::optional<uint64_t> seed{};
    Vec2i size{540, 960};
    /// "en" or "ko". Left empty it is what the player last chose, or English.
    std::string language{};
    bool tutorials = true;
    bool developer = false;
    /// JSON that becomes the record of an account that has none yet. Members it leaves out are a new player's.
    std::optional<std::string> record{};
    /// Screenshots need it, and it makes the start slower.
    bool canDraw = false;
    /// Where the device's clock starts, in ticks; 0 for a fixed Monday noon with a seed, and for now without.
    int64_t clock = 0;
};

/// The real game, from its title scene, with no display and on a clock of its own, played the way a player would:
/// by what is on the screen and through the real hit test. Whatever cannot be done throws, with the reason.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// No frame runs once the game has quit.
    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 60);
    void WaitFor(const std::string& window, float seconds = 60);
    /// Until the lobby is open and the title and loading screens have gone.
    void WaitForLobby();
    void SkipClock(double seconds);

    /// The centre of a control, named as ScreenReader describes, once it can be tapped. It may take up to a second to
    /// appear and come to rest.
    Vec2 Locate(const std::string& name);
    void Tap(const std::string& name) { TapAt(Locate(name)); }
    /// In screen pixels from the bottom left. Each runs one frame.
    void TapAt(Vec2 pixel);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Type(const std::string& text);

    void Screenshot(const std::filesystem::path& file);
    /// The player's record as it would be stored.
    static std::string Record();

    /// Raised after every frame.
    Event<> frameEnded;

private:
    void PrepareDevice(const DriverOptions& options);
    static void StoreFirstRecord(const std::string& json);

    Application game_;
    int64_t clockAtStart_;
    Vec2 pointer_;
};

} // namespace velmora
