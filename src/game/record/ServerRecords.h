#pragma once

#include "game/record/Packet_Reward.h"

namespace velmora {

/// Where the configuration server sends the game next.
struct Packet_ServerConnectInfo {
    ServerServiceType authServerServiceType = ServerServiceType::Production;
    std::string authServerUrl, downloadTableUrl;

    ENGINE_FIELDS(authServerServiceType, authServerUrl, downloadTableUrl);
};

/// The switches that the login server sends.
struct Packet_ServerConfig {
    std::string minVersion = "0.0.1", maxRecommendUpdateVersion = "0.0.0";
    bool useBattleLog = true;
    std::string openGuildFrom = "2023-01-01", openGuildRaidFrom = "2023-01-01";
    std::string openArenaFrom = "2023-01-01", openSngFrom = "2023-01-01";

    ENGINE_FIELDS(minVersion, maxRecommendUpdateVersion, useBattleLog, openGuildFrom, openGuildRaidFrom, openArenaFrom,
                  openSngFrom);
};

struct Packet_Mail {
    int mailSid = 0;
    std::string sender, title, text, arg1, arg2;
    int64_t sendTick = 0, expireTick = 0;
    std::optional<Packet_Reward> reward;

    ENGINE_FIELDS(mailSid, sender, title, text, arg1, arg2, sendTick, expireTick, reward);

    /// A mail sent now, by the server's clock.
    static Packet_Mail MakeMail(int mailSid, std::string sender, std::string title, std::string text, int expireDay,
                                std::string arg1, std::string arg2);
};

struct Packet_RandomPick {
    /// The kinds are the server's; the game knows only the absence of one.
    ENGINE_NESTED_ENUM(RandomPickType, None = 3);

    int id = 0;
    RandomPickType randomPickType = RandomPickType::None;
    int randomPickId = 0, level = 0, count = 0, extraCost = 0, value1 = 0, value2 = 0, value3 = 0;

    ENGINE_FIELDS(id, randomPickType, randomPickId, level, count, extraCost, value1, value2, value3);
};

struct Packet_UserUnitData {
    std::string unitStrId;
    int level = 0;
    StarType starType = StarType::none;

    ENGINE_FIELDS(unitStrId, level, starType);
};

} // namespace velmora
