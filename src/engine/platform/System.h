#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Facts about the device, and the services of the operating system.
class System {
public:
    /// Where the player's files live.
    static inline std::filesystem::path dataFolder;
    /// The user's language and region as "ko_KR", empty where the device names none; read from the environment,
    /// and free to be replaced.
    static std::string locale;
    /// False when no person is there: links, the clipboard and messages then stay inside the process.
    static inline bool attended = false;
    /// Raised for each address that OpenUrl accepts.
    static inline Event<const std::string&> urlOpened;
    /// Raised once as the engine shuts down, while the scene still stands.
    static inline Event<> quitting;

    /// "$XDG_DATA_HOME/<name>", or its usual default.
    static std::filesystem::path DefaultDataFolder(std::string_view applicationName);
    /// The culture that LC_ALL, LC_MESSAGES or LANG names, without its encoding; empty for none, "C" and "POSIX".
    static std::string LocaleOfEnvironment();
    /// "ko" and "KR"; either may be empty.
    static std::string LanguageCode();
    static std::string CountryCode();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static int MemoryMegabytes();

    /// Opens web, mail and store addresses only, and never through a shell. False when it refuses.
    static bool OpenUrl(const std::string& url);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Tells the player something when the game's own interface cannot.
    static void ShowMessage(const std::string& title, const std::string& message);
    /// Keeps the display from dimming or locking while the game runs, since play can go on without input.
    static void KeepScreenAwake();

    /// The program ends after this frame.
    static void Quit(int status = 0);
    static bool QuitRequested();
    static int ExitStatus();
    static void Reset();
};

} // namespace engine
