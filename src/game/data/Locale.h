#pragma once

#include "engine/scene/Templates.h"
#include "game/utility/DeviceLanguage.h"
#include "game/utility/Format.h"
#include "game/utility/Prelude.h"

namespace velmora {

struct LocaleData;
struct StringData;

/// Player-facing texts and localised resources by key, in the player's language. A text's arguments fill its format
/// items. A key without a row shows as "[key]"; a lookup that fails logs why and shows the bare key.
class Locale {
public:
    /// What a resource of type T is held by; T is SceneObject for a template.
    template <class T>
    using Loaded = std::conditional_t<std::is_same_v<T, SceneObject>, ObjectHandle, std::shared_ptr<T>>;

    static constexpr std::array availableLanguage{DeviceLanguage::Korean, DeviceLanguage::English};
    static constexpr std::array availableVoiceLanguages{DeviceLanguage::Korean, DeviceLanguage::Japanese,
                                                        DeviceLanguage::Unknown};

    /// The text language of the local settings; defined by the application, which can see the settings in force.
    static DeviceLanguage CurrentLanguage();
    /// The text and voice languages of a new player on this device.
    static DeviceLanguage GetSystemLanguage();
    static DeviceLanguage GetSystemVoiceLanguage();
    /// Nothing listens: texts are looked up anew whenever they are shown.
    static void SendLanguageChangeEvent() {}

    static std::string Get(std::string_view key, const auto&... args) { return Get(CurrentLanguage(), key, args...); }
    static std::string Get(DeviceLanguage language, std::string_view key, const auto&... args) {
        return GetList(language, key, PackArguments(args...));
    }
    /// The text of a given row. These let errors through.
    static std::string Get(const StringData& stringData, const auto&... args) {
        return Get(CurrentLanguage(), stringData, args...);
    }
    static std::string Get(DeviceLanguage language, const StringData& stringData, const auto&... args) {
        return GetList(language, stringData, PackArguments(args...));
    }
    /// The same for arguments that are only known at run time.
    static std::string GetList(DeviceLanguage language, std::string_view key, FormatArguments args);
    static std::string GetList(DeviceLanguage language, const StringData& stringData, FormatArguments args);

    static bool IsExist(std::string_view key);
    /// Bots have ids of 0 and below; a player's id gives the empty text.
    static std::string GetArenaBotName(int64_t userSid);

    /// None when nothing is found. The default row serves while there are no tables, and when the lookup fails.
    template <class T>
    static Loaded<T> GetResource(std::string_view key, const LocaleData* defaultValue = nullptr,
                                 FormatArguments args = {}) {
        return GetResource<T>(CurrentLanguage(), key, defaultValue, args);
    }
    template <class T>
    static Loaded<T> GetResource(DeviceLanguage language, std::string_view key,
                                 const LocaleData* defaultValue = nullptr, FormatArguments args = {}) {
        Loaded<T> resource;
        LoadByKey(language, key, defaultValue, args, LoaderInto<T>(resource));
        return resource;
    }
    template <class T>
    static Loaded<T> GetResource(DeviceLanguage language, const LocaleData& localeData, FormatArguments args = {}) {
        Loaded<T> resource;
        LoadByRow(language, &localeData, args, LoaderInto<T>(resource));
        return resource;
    }

    /// Loads the two word lists. Until then, and while filtering is on, every text counts as bad.
    static void InitBadWordRegex();
    static bool CheckHaveBadWord(std::string_view word);
    static bool CheckHaveBadName(std::string_view word);

    /// Adds the operating system's fonts for other scripts to the text engine's fallbacks.
    static void LoadSystemFont();

    static inline std::string badWordPattern;
    static inline std::string badNamePattern;

private:
    /// Tries a path and tells whether something was there.
    using Loader = std::function<bool(const std::string& path)>;

    template <class T> static Loader LoaderInto(Loaded<T>& resource) {
        return [&resource](const std::string& path) {
            if constexpr (std::is_same_v<T, SceneObject>)
                resource = Templates::Load(path);
            else
                resource = Resources::Load<T>(path);
            return static_cast<bool>(resource);
        };
    }

    static void LoadByKey(DeviceLanguage language, std::string_view key, const LocaleData* defaultValue,
                          FormatArguments args, const Loader& load);
    static void LoadByRow(DeviceLanguage language, const LocaleData* row, FormatArguments args, const Loader& load);
};

} // namespace velmora
