/*
 * Declares the messages exchanged with the servers as plain structures whose field lists drive the
 * JSON conversion. Each request builds on BasePacket_c2s and each reply on BasePacket_s2c, so
 * sequence number, login and result are handled alike for all of them. A derived list names its
 * base and then its own members, and a new member has to be added there as well as declared.
 * Because absent members keep their defaults, the initial values below also decide how an
 * incomplete reply is read.
 */
#pragma once

#include "engine/core/Json.h"
#include "game/data/Defines.h"
#include "game/record/Packet_User.h"
#include "game/record/ServerRecords.h"
#include "game/utility/DateTime.h"
#include "game/utility/OrderedMap.h"

namespace velmora {

// The requests (c2…) and replies (…2c) of the configuration, login (l) and game (g) servers. Requests are written with
// enumerations by name; a member that a reply lacks keeps its default.

inline constexpr int kAppVer = 52;

/// Bytes that travel as Base64 text.
struct PacketBytes : std::vector<uint8_t> {
    void ReadJson(const JsonReader& in);
    // Base64 turns three bytes into four characters, so 300 bytes travel as 400.
    void WriteJson(JsonWriter out) const;
};

// The auth code is fixed at construction, so a packet should be built after the login whose code
// it is to carry.
struct BasePacket_c2s {
    /// Takes the auth code of the current login.
    BasePacket_c2s();

    int seq = -1;
    std::string uid, authCode;

    ENGINE_FIELDS(seq, uid, authCode);
};

/// Turns a reply into an order to stop and act on `emergencyType`.
struct EmergencyPacket_s2c {
    // An order that arrives without a type is therefore read as Failed.
    NetResultType emergencyType = NetResultType::Failed;
    std::string noticeText;

    ENGINE_FIELDS(emergencyType, noticeText);
};

/// When a notice is shown, as date-time texts.
struct NoticePeriod {
    // Kept as text until needed: Packet_ImageNotice::IsValid parses both at each call.
    std::string startTime = "2024-06-18 12:00", endTime = "2024-06-18 12:30";

    ENGINE_FIELDS(startTime, endTime);
};

struct Packet_EmergencyNotice : NoticePeriod {
    int showCount = 5, showTimeInSec = 3, waitTimeInSec = 15;
    float showSpeed = 100;
    std::string notice;

    ENGINE_DERIVED_FIELDS(NoticePeriod, showCount, showTimeInSec, waitTimeInSec, showSpeed, notice);
};

/// A notice for one region that may link somewhere.
struct LinkedNotice : NoticePeriod {
    int id = 0;
    std::string region = "kr";
    // IsValid compares worlds for equality, so None is no wildcard: a notice that names no world
    // matches only a caller who passes None.
    ServerWorldType serverWorldType = ServerWorldType::None;
    std::string linkInternal, linkExternal;

    ENGINE_DERIVED_FIELDS(NoticePeriod, id, region, serverWorldType, linkInternal, linkExternal);
};

// Validity depends on the world and the period alone; a caller who cares about region has to
// compare it separately.
struct Packet_ImageNotice : LinkedNotice {
    std::string url = "https://notice.velmora.example/image.png";

    ENGINE_DERIVED_FIELDS(LinkedNotice, url);

    bool IsValid(ServerWorldType world, DateTime now) const;
};

// Shares the period and links with image notices but has no IsValid, so its user must test world
// and period.
struct Packet_Notice : LinkedNotice {
    std::string language;
    std::string mainBannerImageUrl = "https://notice.velmora.example/banner.png";
    std::string miniBannerImageUrl = "https://notice.velmora.example/banner_small.png";
    std::string title, desc;
    int priority = 0;

    ENGINE_DERIVED_FIELDS(LinkedNotice, language, mainBannerImageUrl, miniBannerImageUrl, title, desc, priority);
};

struct BasePacketEvent {
    // Optional, so that no notice at all can be told from one sent with default values.
    std::optional<Packet_EmergencyNotice> emergency;
    // Plain strings, unlike PacketBytes: reading the packet does not decode any Base64 in them.
    std::string dailyQuestBin, weeklyQuestBin;
    std::vector<std::string> showDoubleEventNames;
    std::vector<Packet_ImageNotice> imageNotices;
    std::vector<Packet_Notice> notices;

    ENGINE_FIELDS(emergency, dailyQuestBin, weeklyQuestBin, showDoubleEventNames, imageNotices, notices);
};

struct BasePacket_s2c {
    std::optional<EmergencyPacket_s2c> e;
    int seq = -1;
    int64_t tick = 0; ///< The server's time; 0 when it sent none.
    // Starts as an error, so a reply that leaves the result out does not pass for a success.
    NetResultType netResult = NetResultType::InternalError;
    int16_t errorCode = 0;
    std::optional<BasePacketEvent> l;

    ENGINE_FIELDS(e, seq, tick, netResult, errorCode, l);
};

struct CheckServerPacket_c2l : BasePacket_c2s {
    ServerServiceType serverServiceType = ServerServiceType::Production;
    std::string lang, country;
    bool download = false; ///< Whether the reply is to carry the tables too.
    int excelVersion = 0;
    MarketType marketType = MarketType::Google;
    int appVer = kAppVer;

    ENGINE_DERIVED_FIELDS(BasePacket_c2s, serverServiceType, lang, country, download, excelVersion, marketType, appVer);
};

// The checksums and tables are PacketBytes, so after reading they hold raw bytes and can be
// compared or unpacked without a further Base64 step.
struct CheckServerPacket_l2c : BasePacket_s2c {
    ServerServiceType serverServiceType = ServerServiceType::Production;
    int dataUploadVer = 0, strUploadVer = 0, tableVer = 0;
    float downloadSizeInMb = 0;
    PacketBytes gameDataCheckSum, strDataCheckSum, gameData, strData;
    // Empty when the reply names no connection; test it before use.
    std::optional<Packet_ServerConnectInfo> serverConnectInfo;

    ENGINE_DERIVED_FIELDS(BasePacket_s2c, serverServiceType, dataUploadVer, strUploadVer, tableVer, downloadSizeInMb,
                          gameDataCheckSum, strDataCheckSum, gameData, strData, serverConnectInfo);
};

struct AuthPacket_c2l : BasePacket_c2s {
    ServerServiceType serverServiceType = ServerServiceType::Production;
    int appVer = kAppVer;
    int dataVer = 0;
    std::string token;
    std::string systemLang = "Korean", gameLang = "Korean", country = "KR";
    MarketType marketType = MarketType::Google;

    ENGINE_DERIVED_FIELDS(BasePacket_c2s, serverServiceType, appVer, dataVer, token, systemLang, gameLang, country,
                          marketType);
};

struct AuthPacket_l2c : BasePacket_s2c {
    ServerServiceType serverServiceType = ServerServiceType::Production;
    std::string authCodeL, url, chatUrl, error;
    int dataVer = 0;
    // Strings here, whereas CheckServerPacket_l2c has PacketBytes under the same names, so the two
    // cannot be handled by the same code unchanged.
    std::string gameData, strData;
    std::optional<Packet_ServerConfig> config;

    ENGINE_DERIVED_FIELDS(BasePacket_s2c, serverServiceType, authCodeL, url, chatUrl, error, dataVer, gameData, strData,
                          config);
};

// Extends the login server's request, so token, versions, languages and market go to the game
// server as well.
struct AuthPacket_c2g : AuthPacket_c2l {
    std::string additional;

    ENGINE_DERIVED_FIELDS(AuthPacket_c2l, additional);
};

struct AuthPacket_g2c : BasePacket_s2c {
    // Named serverType here but serverServiceType in the login reply; the field list uses the
    // member's name, so renaming it changes what is read.
    ServerServiceType serverType = ServerServiceType::Production;

    ENGINE_DERIVED_FIELDS(BasePacket_s2c, serverType);
};

struct UserInfoPacket_c2g : BasePacket_c2s {
    int64_t otherUserSid = -1; ///< -1 asks for the player's own record.

    ENGINE_DERIVED_FIELDS(BasePacket_c2s, otherUserSid);
};

struct UserInfoPacket_g2c : BasePacket_s2c {
    // Stays empty when the reply brings no record, so it must be tested before it is read.
    std::optional<Packet_UserFullData> userData;

    ENGINE_DERIVED_FIELDS(BasePacket_s2c, userData);
};

/// One world of the configuration server's list.
struct ServerConfigData {
    ConnectServerType serverType = ConnectServerType::Production;
    ServerWorldType worldType = ServerWorldType::KR;
    // A world listed without a state counts as in service.
    ServerState state = ServerState::InService;
    // Text in UTC, so it has to be parsed, and converted before it is shown as local time.
    std::string maintenanceEndTimeUtc = "2024-12-01 15:00";
    // The order of entries matters: a map sorted by key could make another notice the fallback.
    OrderedMap<std::string, std::string> notice; ///< By language name; the first serves all others.
    int minAppVerAOS = 34, minAppVerIOS = 34;
    std::string serverUrl = Defines::ProductServerAddress;

    ENGINE_FIELDS(serverType, worldType, state, maintenanceEndTimeUtc, notice, minAppVerAOS, minAppVerIOS, serverUrl);

    // Gives the AOS minimum whatever the other holds: with 40 for AOS and 45 for IOS the result is
    // 40.
    int minAppVer() const { return minAppVerAOS; }
};

} // namespace velmora
