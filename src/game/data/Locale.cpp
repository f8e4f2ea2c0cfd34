/*
 * Chooses the player's language, turns text keys into finished text, finds the resource for a
 * language and runs the word filters. A text key leads to a row, perhaps to one of its random
 * variants, then to a language column, whose text is filled with the arguments. Resources take a
 * similar path, but the caller's loader does the loading and its answer decides whether the
 * default path is tried. InitBadWordRegex loads the patterns that the two word checks use, so it
 * has to run before them.
 */
#include "game/data/Locale.h"

#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/TextTables.h"
#include "game/utility/BuildInfo.h"
#include "game/utility/Regex.h"
#include "game/utility/VLRandom.h"
#include "game/utility/VLUtility.h"

namespace velmora {
namespace {

/// Null for a language without a column.
const std::optional<std::string>* ColumnOf(const LanguageColumns& row, DeviceLanguage language) {
    // Callers tell two cases apart: null means the language has no column at all, while an empty
    // optional means the column exists but this row has nothing in it.
    switch (language) {
    case DeviceLanguage::Korean: return &row.Korean;
    case DeviceLanguage::English: return &row.English;
    case DeviceLanguage::Japanese: return &row.Japanese;
    case DeviceLanguage::ChineseSimplified: return &row.ChineseSimplified;
    case DeviceLanguage::ChineseTraditional: return &row.ChineseTraditional;
    case DeviceLanguage::Russian: return &row.Russian;
    case DeviceLanguage::French: return &row.French;
    case DeviceLanguage::German: return &row.German;
    case DeviceLanguage::Spanish: return &row.Spanish;
    case DeviceLanguage::Portuguese: return &row.Portuguese;
    default: return nullptr;
    }
}

const StringData& DrawVariant(const StringData& row) {
    const auto& variants = row.randomString;
    // A row with variants is never drawn itself. The index stays valid because Range is given the
    // size as an upper bound it must exclude.
    return variants.empty() ? row : variants[VLRandom::Range(0, static_cast<int>(variants.size()))];
}

void LogFailedLookup(std::string_view function, std::string_view key, const std::exception& error) {
    Log::Error("Locale.{} throw an exception : {}\n{}", function, key, error.what());
    Log::Error("Check excel data is empty!");
}

void LoadWordPattern(std::string_view path, std::string& pattern) {
    const std::string words = Resources::ReadBytes(path, ".txt").value_or("");
    if (!words.empty())
        pattern = "\\b" + words + "\\b^ ";
}

bool IsFiltered(const std::string& pattern, std::string_view text) {
    if (!DM::Instance->configData.IsBadWordFilteringEnabled())
        return false;
    // A pattern that cannot be compiled or run is logged and counts as no match, so the caller
    // never sees the exception.
    try {
        return Regex(pattern).IsMatch(text);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace

DeviceLanguage Locale::GetSystemLanguage() {
    const DeviceLanguage language = CurrentDeviceLanguage();
    return std::ranges::count(availableLanguage, language) > 0 ? language : DeviceLanguage::English;
}

DeviceLanguage Locale::GetSystemVoiceLanguage() {
    // Traditional Chinese devices get Japanese voices. Languages without a case, English among
    // them, give Unknown, and the caller has to handle that.
    switch (CurrentDeviceLanguage()) {
    case DeviceLanguage::Japanese:
    case DeviceLanguage::ChineseTraditional: return DeviceLanguage::Japanese;
    case DeviceLanguage::Korean: return DeviceLanguage::Korean;
    default: return DeviceLanguage::Unknown;
    }
}

std::string Locale::GetList(DeviceLanguage language, std::string_view key, FormatArguments args) {
    // The two failures look different on screen: an exception gives the bare key, a missing row
    // gives the key in brackets.
    try {
        if (const StringData* row = DM::Instance->stringData.Find(key))
            return GetList(language, *row, args);
    } catch (const std::exception& error) {
        LogFailedLookup("Get", key, error);
        return std::string(key);
    }
    if (kIsDevelopmentBuild)
        Log::Warning("No exist locale key: {}", key);
    return Format("[{0}]", key);
}

std::string Locale::GetList(DeviceLanguage language, const StringData& stringData, FormatArguments args) {
    const StringData& row = DrawVariant(stringData);
    const auto* column = ColumnOf(row, language);
    // English stands in only for a language without a column. An empty cell in an existing column
    // throws instead; the overload that takes a key catches this, but direct callers must be ready
    // for it.
    const std::optional<std::string>& text = column ? *column : row.English;
    if (!text)
        Fail("There is no text for {}", EnumName(language));
    // Arguments go in first, so custom tags inside an argument are processed too.
    return VLUtility::FormatCustomTags(FormatList(*text, args));
}

bool Locale::IsExist(std::string_view key) {
    return DM::Instance->stringData.Find(key) != nullptr;
}

std::string Locale::GetArenaBotName(int64_t userSid) {
    // Bots have ids of zero or below, and a real user gets an empty name. The remainder keeps the
    // sign of the id, hence the minus: -3000012 gives -12 and so the key ui.arenaBotName.12.
    return userSid > 0 ? "" : Get(Format("ui.arenaBotName.{0}", -(userSid % 1'000'000)));
}

void Locale::LoadByKey(DeviceLanguage language, std::string_view key, const LocaleData* defaultValue,
                       FormatArguments args, const Loader& load) {
    try {
        if (!DM::Instance) {
            Log::Warning("Locale.GetResource : DM.Instance == null");
            return LoadByRow(language, defaultValue, args, load);
        }
        if (const LocaleData* row = DM::Instance->localeImageData.Find(key))
            return LoadByRow(language, row, args, load);
        if (kIsDevelopmentBuild)
            Log::Warning("No exist locale Image key: {}", key);
        // A missing key passes the bracketed key to the loader and ignores its answer.
        // defaultValue is used only when there is no DM instance or the lookup throws.
        load(Format("[{0}]", key));
    } catch (const std::exception& error) {
        LogFailedLookup("GetResource", key, error);
        // The exception may have come from the loader itself, so a loader can be called again
        // after it has thrown. A second exception reaches the caller.
        LoadByRow(language, defaultValue, args, load);
    }
}

void Locale::LoadByRow(DeviceLanguage language, const LocaleData* row, FormatArguments args, const Loader& load) {
    if (!row)
        return;
    const auto* column = ColumnOf(*row, language);
    const std::string path = column ? column->value_or("") : row->DefaultPath;
    // The loader must return false on failure, since that alone leads to the default path. An
    // empty path skips the first attempt.
    const bool loaded = (!path.empty() && load(FormatList(path, args))) || load(FormatList(row->DefaultPath, args));
    if (!loaded && kIsDevelopmentBuild)
        Log::Warning("Locale.GetResource() : ans null (lang: {} path: {})", EnumName(language), path);
}

void Locale::InitBadWordRegex() {
    LoadWordPattern("TableData/BadWord", badWordPattern);
    LoadWordPattern("TableData/BadName", badNamePattern);
}

bool Locale::CheckHaveBadWord(std::string_view word) {
    return IsFiltered(badWordPattern, word);
}
bool Locale::CheckHaveBadName(std::string_view word) {
    return IsFiltered(badNamePattern, word);
}

} // namespace velmora
