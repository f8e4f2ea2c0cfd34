#pragma once

#include "game/record/Packet_User.h"

namespace velmora {

/// The asset that holds a new player's record.
struct GameConfigOfflineUserData {
    /// Outside release mode, start straight into the game with this record.
    bool isDemoMode = false;
    bool isPlayTest = false;
    Packet_User userData;

    ENGINE_FIELDS(isDemoMode, isPlayTest, userData);

    /// A fresh copy of the asset that the game configuration names. Throws when it names none that exists.
    static GameConfigOfflineUserData Load();
};

} // namespace velmora
