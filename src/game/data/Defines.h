#pragma once

#include <string>

namespace velmora {

/// The game's global constants: scene names, server addresses by role, store pages and navigation area masks.
struct Defines {
    static constexpr char MainSceneName[] = "main";
    static constexpr char RandomBoxSceneName[] = "randomBox_intro";
    /// The name of an object below which a window binds no controls.
    static constexpr char RecursiveBreakName[] = "[recursive_break]";

    /// These three are set in OnlineConfigData.
    static std::string StagingHostAddress();
    static std::string ProductUSAddress();
    static std::string ConfigServerAddress();
    static constexpr char ProductServerAddress[] = "https://kr.example.com:7443";
    static constexpr char ProductJPAddress[] = "https://jp.example.com:7443";
    static constexpr char ProductAsia1Address[] = "https://asia1.example.com:7443";

    static inline bool connectToStageServer = false;
    static inline std::string ServerAddressFromConfigServer;
    /// The game server in use: staging if asked for, else the configuration server's choice, else the built-in one.
    static std::string ServerAddress();

    static inline const std::string GoogleStoreLink = "https://store.velmora.example/android?id=example.velmora";
    static inline const std::string AppleStoreLink = "https://store.velmora.example/ios";

    /// The web site, without a slash at its end.
    static inline std::string WebAddress = "https://velmora.example.com";
    static inline std::string BugMail = "bugs@velmora.example.com";
    static inline std::string PaymentMail = "payments@velmora.example.com";
    static inline std::string SupportMail = "support@velmora.example.com";

    static inline int AllAreaMask = -1;
    static inline int DefaultAreaMask = 1;
    static inline int BattleAreaMask = -1, FacilityAreaMask = -1;
    static inline int BattleAreaMaskWave1 = -1, BattleAreaMaskWave2 = -1, BattleAreaMaskWave3 = -1;
    static inline int DefaultAndBattleAreaMask = -1, DefaultAndFacility = -1, FlyUnitMask = -1;

    /// Works out the area masks.
    static void Init();
};

} // namespace velmora
