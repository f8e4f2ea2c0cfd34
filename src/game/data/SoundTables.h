#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

/// One file of a sound group. Playing a group plays one of its files at random.
struct SoundFileData : DataTable {
    std::string fileName, soundGroupId;
    SoundType category = SoundType::SFX;
    float volume = 1;
    bool loop = false, battleUseOnly = false, useOptimization = false;

    ENGINE_DERIVED_FIELDS(DataTable, fileName, soundGroupId, category, volume, loop, battleUseOnly, useOptimization);

    std::string MakeStrId() const { return soundGroupId + "/" + fileName; }
};

/// The sound files by group and by name. Every lookup logs a miss and gives an empty answer.
class SoundFileDataContainer : public TableDataContainer<SoundFileData> {
public:
    explicit SoundFileDataContainer(std::vector<SoundFileData> rows);

    const RowList<SoundFileData>& GetSoundsByGroupId(std::string_view groupId) const;
    std::string GetSoundGroupIdByFileName(std::string_view fileName) const;
    const SoundFileData* GetSoundFileData(std::string_view fileName) const;
    /// The category of a file drawn from the group with the shared generator.
    SoundType GetSoundTypeFromGroupId(std::string_view soundGroupId) const;

    TextMap<RowList<SoundFileData>> groupIdDataDic;
    TextMap<const SoundFileData*> fileNameDataDic;
};

/// The sound and effect of a button. "[Default]" and "[Any]" stand for windows and buttons without a row.
struct SoundUseData : DataTable {
    std::string uiName, buttonName, soundGroupId, fxNameInChildren;

    ENGINE_DERIVED_FIELDS(DataTable, uiName, buttonName, soundGroupId, fxNameInChildren);

    std::string MakeStrId() const { return uiName + "/" + buttonName; }
};

class SoundUseDataContainer : public TableDataContainer<SoundUseData> {
public:
    using TableDataContainer::TableDataContainer;

    /// The button's own group, else the default one; empty, and logged, without either.
    std::string GetSoundGroupId(std::string_view uiName, std::string_view buttonName) const;
    /// The button's own row, else that of its name in any window, else the default row. Never null.
    const SoundUseData* GetSoundUseData(std::string_view uiName, std::string_view buttonName) const;
};

struct SoundReferenceData : DataTable {
    std::string soundName, referenceGroupId;

    ENGINE_DERIVED_FIELDS(DataTable, soundName, referenceGroupId);

    std::string MakeStrId() const { return soundName; }
};

class SoundReferenceDataContainer : public TableDataContainer<SoundReferenceData> {
public:
    using TableDataContainer::TableDataContainer;
};

/// A line that heroes have a voice clip for.
struct VoiceData : DataTable {
    std::string clipName;
    bool useMultiple = true;

    ENGINE_DERIVED_FIELDS(DataTable, clipName, useMultiple);

    std::string MakeStrId() const { return clipName; }
};

class VoiceDataContainer : public TableDataContainer<VoiceData> {
public:
    explicit VoiceDataContainer(std::vector<VoiceData> rows);

    std::vector<std::string> clipNames;
};

} // namespace velmora
