/*
 * Finds sound files by group or file name, and the sound and effect row of a button. Button rows
 * are keyed by window and button name, and the lookups fall back step by step to a default row.
 */
#include "game/data/SoundTables.h"

#include "game/data/TableIndexes.h"
#include "game/utility/VLRandom.h"

namespace velmora {

namespace {

std::string ButtonSoundKey(std::string_view uiName, std::string_view buttonName) {
    // Two empty names give "[Default]/[Default]", the key of the default row. The shape has to
    // match SoundUseData::MakeStrId, or no row would be found.
    const auto orDefault = [](std::string_view name) { return name.empty() ? "[Default]" : name; };
    return fmt::format("{}/{}", orDefault(uiName), orDefault(buttonName));
}

} // namespace

SoundFileDataContainer::SoundFileDataContainer(std::vector<SoundFileData> rows) : TableDataContainer(std::move(rows)) {
    GroupRows(groupIdDataDic, dataList, &SoundFileData::soundGroupId);
    // emplace keeps the first row of a repeated file name, so lookups by name answer with that
    // one. The later row is still listed under its group.
    for (const SoundFileData& row : dataList)
        if (!fileNameDataDic.emplace(row.fileName, &row).second)
            Log::Warning("{} is duplicated!", row.fileName);
}

const RowList<SoundFileData>& SoundFileDataContainer::GetSoundsByGroupId(std::string_view groupId) const {
    const RowList<SoundFileData>& files = EntryOrEmpty(groupIdDataDic, groupId);
    if (files.empty())
        Log::Error("{} is not exist!", groupId);
    return files;
}

std::string SoundFileDataContainer::GetSoundGroupIdByFileName(std::string_view fileName) const {
    if (const SoundFileData* file = EntryOrEmpty(fileNameDataDic, fileName))
        return file->soundGroupId;
    Log::Warning("no groupId of {}", fileName);
    return "";
}

const SoundFileData* SoundFileDataContainer::GetSoundFileData(std::string_view fileName) const {
    const SoundFileData* file = EntryOrEmpty(fileNameDataDic, fileName);
    if (!file)
        Log::Warning("no data of {}", fileName);
    return file;
}

SoundType SoundFileDataContainer::GetSoundTypeFromGroupId(std::string_view soundGroupId) const {
    const RowList<SoundFileData>& files = GetSoundsByGroupId(soundGroupId);
    if (files.empty()) {
        Log::Error("no sound of {}", soundGroupId);
        return SoundType::None;
    }
    // The files of a group may differ in category, so repeated calls can give different answers,
    // and each draw advances the shared generator.
    return files.at(VLRandom::Range(0, static_cast<int>(files.size())))->category;
}

std::string SoundUseDataContainer::GetSoundGroupId(std::string_view uiName, std::string_view buttonName) const {
    const std::string key = ButtonSoundKey(uiName, buttonName);
    // The first row found ends the search, even if its soundGroupId is empty.
    for (const SoundUseData* row : {Find(key), Find(ButtonSoundKey("", ""))})
        if (row)
            return row->soundGroupId;
    Log::Error("{} is not valid!", key);
    return "";
}

const SoundUseData* SoundUseDataContainer::GetSoundUseData(std::string_view uiName, std::string_view buttonName) const {
    // For window "Shop" and button "Close" this tries "Shop/Close", then "[Any]/Close", then the
    // default row. GetSoundGroupId has no "[Any]" step, so the two can settle on different rows.
    for (const std::string_view window : {uiName, std::string_view("[Any]")})
        if (const SoundUseData* row = Find(ButtonSoundKey(window, buttonName)))
            return row;
    return RequireEntry(strIdDic, ButtonSoundKey("", ""), "SoundUseData");
}

VoiceDataContainer::VoiceDataContainer(std::vector<VoiceData> rows) : TableDataContainer(std::move(rows)) {
    for (const VoiceData& row : dataList)
        clipNames.push_back(row.clipName);
}

} // namespace velmora
