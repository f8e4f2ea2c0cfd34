#pragma once

#include "game/data/ScriptableSingleton.h"

namespace velmora {

/// Where the servers are, and the values that the game shares with them and with the game platform.
struct OnlineConfigData : ScriptableSingleton<OnlineConfigData> {
    std::string configServer, stagingServer, productionServer;
    /// Serves until the configuration server has named one.
    std::string loginServer;

    uint8_t headerKey = 0, bodyKey = 0, requestCheckSeed = 0, replyKey = 0, replyCheckSeed = 0;

    std::string platformAppId;
    /// Both the id and the token of the account that a store's reviewers use.
    std::string reviewAccount;

    ENGINE_FIELDS(configServer, stagingServer, productionServer, loginServer, headerKey, bodyKey, requestCheckSeed,
                  replyKey, replyCheckSeed, platformAppId, reviewAccount);
};

} // namespace velmora
