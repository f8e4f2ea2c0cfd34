#pragma once

#include "drive/Driver.h"
#include "drive/ScreenReader.h"
#include "game/record/UserData.h"
#include "support/ExpectedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace velmora {

/// A test that begins in the lobby of the real game: seeded, headless, with a new player and no tutorials. A fixture
/// that wants otherwise changes `options` in its constructor, or overrides SetUp and calls Launch itself.
class GameTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    /// Starts the game at its title scene, ending the run before. What that run stored is still there.
    void Launch();
    /// The same, and on to the lobby.
    void Restart();
    static Packet_User& User() { return UserData::MyUserData->user; }

    TempFolder dataFolder;
    DriverOptions options{.dataFolder = dataFolder.Path(), .seed = 1, .tutorials = false};
    std::optional<Driver> game;
};

} // namespace velmora
