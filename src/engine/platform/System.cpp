/*
 * Answers questions about the device and passes requests on to the desktop through SDL. Links, the
 * clipboard, message boxes and the screen saver depend on `attended`, and leave the desktop alone
 * while it is false. A request to quit ends nothing here: it is recorded as a status, which
 * QuitRequested and ExitStatus report until Reset.
 */
#include "engine/platform/System.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace engine {
namespace {

// Empty until someone asks to quit, which a plain 0 could not tell from a request to end with
// success.
std::optional<int> quitStatus;
std::string privateClipboard;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The scheme may be in capitals. Control characters are refused anywhere in the address; the
// unsigned type keeps bytes of UTF-8 text from turning negative and counting as such.
bool IsOpenableUrl(const std::string& url) {
    static constexpr std::array<std::string_view, 5> kSchemes{"http://", "https://", "mailto:", "market://",
                                                              "itms-apps://"};
    const auto startsWith = [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(kSchemes, startsWith) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace

// Ahead of other statics, which may ask for the language.
[[gnu::init_priority(1000)]] std::string System::locale = LocaleOfEnvironment();

std::string System::LocaleOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(name);
        // "ko_KR.UTF-8" becomes "ko_KR", and "C.UTF-8" becomes "C", which then gives the empty
        // locale.
        const std::string locale = value.substr(0, value.find_first_of(".@"));
        // The first that is set decides, even when it is the plain C library's, which is nobody's culture.
        if (!locale.empty())
            return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return "";
}

std::filesystem::path System::DefaultDataFolder(std::string_view applicationName) {
    // A relative path is passed over like an unset one.
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : std::filesystem::path(Environment("HOME")) / ".local/share") /
           applicationName;
}

std::string System::LanguageCode() {
    return locale.substr(0, locale.find('_'));
}

std::string System::CountryCode() {
    const size_t separator = locale.find('_');
    return separator != locale.npos ? locale.substr(separator + 1) : "";
}

std::string System::DeviceModel() {
    std::string model;
    // Where the file cannot be read, the text stays empty and "PC" is the answer.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string System::OperatingSystem() {
    utsname names{};
    return uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : SDL_GetPlatform();
}

int System::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool System::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open \"{}\": it is no web, mail or store address", url);
        return false;
    }
    // Listeners hear of the address before the desktop is tried, so also when that fails or nobody
    // attends.
    urlOpened.Invoke(url);
    if (!attended || SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("Could not open \"{}\": {}", url, SDL_GetError());
    return false;
}

std::string System::Clipboard() {
    if (!attended)
        return privateClipboard;
    // SDL hands over a buffer to be freed; the temporary owner does so after the returned string
    // has copied it.
    return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

void System::SetClipboard(const std::string& text) {
    if (attended)
        SDL_SetClipboardText(text.c_str());
    else
        privateClipboard = text;
}

void System::ShowMessage(const std::string& title, const std::string& message) {
    std::fputs((message + '\n').c_str(), stderr);
    if (attended)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void System::KeepScreenAwake() {
    if (attended)
        SDL_DisableScreenSaver();
}

void System::Quit(int status) {
    // The highest status wins: after Quit(2), a later Quit(0) still leaves 2.
    quitStatus = std::max(status, ExitStatus());
}

bool System::QuitRequested() {
    return quitStatus.has_value();
}

int System::ExitStatus() {
    return quitStatus.value_or(0);
}

void System::Reset() {
    quitStatus.reset();
    urlOpened.Clear();
    quitting.Clear();
}

} // namespace engine
