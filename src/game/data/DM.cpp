/*
 * Loads the game's tables from two built-in archives into one manager that owns the containers and
 * hands them out by reference. Create reads both archives into a TableSet, then the constructor
 * turns each table's JSON text into rows and the rows into a container, following the order of the
 * members, because some containers are built from earlier ones. Ownership sits in storage_, so the
 * references stay good as long as the manager does. The remaining methods compare the built-in
 * version and checksums with a server's, write downloaded archives to disk and check the hero
 * rows.
 */
#include "game/data/DM.h"

#include "engine/core/Files.h"
#include "engine/platform/System.h"
#include "engine/scene/Resources.h"
#include "game/data/GameConfigData.h"
#include "game/data/TableIndexes.h"
#include "game/data/TableRows.h"
#include "game/data/Tables.h"
#include "game/utility/VLSerializer.h"
#include "game/utility/VLUtility_Time.h"

namespace velmora {

namespace {

/// Every table is required, so one that is missing or damaged throws.
template <class Row> std::vector<Row> LoadData2(const TableSet& tables) {
    // The row type's own name is the key into the archive, so renaming a row struct without
    // renaming its table makes loading fail at startup.
    const std::string name = TypeName(typeid(Row));
    const std::string* text = FindEntry(tables.texts, name);
    // A missing table logs here and again below. Text that does not parse skips the return and
    // gets only the general message. Both paths end in Fail, which must not return, since no value
    // follows it.
    if (!text)
        Log::Error("The archives hold no table {}", name);
    else if (std::optional<std::vector<Row>> rows = LoadDataFromJsonString<Row>(*text))
        return std::move(*rows);
    Log::Error("Failed to load data file : {}", name);
    Fail("The table {} is required", name);
}

// Adds the archive's tables to `texts`, which both archives share, and gives back the checksum of
// this archive alone.
TableCheckSum AppendBuiltInArchive(TableTexts& texts, std::string_view resource) {
    const std::optional<std::string> archive = Resources::ReadBytes(resource, TableArchive::kExtension);
    if (!archive)
        Fail("The table archive {} is missing", resource);
    // Loaded outside the try, so an error raised here keeps its own message and is not reported as
    // a damaged archive.
    const auto secret = TableArchive::Secret::Load(Resources::Root());
    try {
        return TableArchive::AppendTableData(texts, *archive, secret);
    } catch (const std::exception& error) {
        // Rethrown with the resource's name, since the caught message alone need not say which of
        // the two archives failed.
        Fail("The table archive {} is damaged: {}", resource, error.what());
    }
}

} // namespace

// Builds a T on the heap and returns a reference to the object itself, not to its slot in
// storage_, so the reference survives when the vector grows.
template <class T, class... Args> const T& DM::Keep(Args&&... args) {
    const auto kept = std::make_shared<const T>(std::forward<Args>(args)...);
    // Stored as a pointer to const void, which lets unrelated container types share one list. The
    // shared_ptr still remembers how to destroy the real T.
    storage_.push_back(kept);
    return *kept;
}

// The rows go first to the container's constructor and `args` follow them. ConfigDataContainer,
// for example, receives its rows and then the latest table version.
template <class Container, class... Args> const Container& DM::Load(const TableSet& tables, const Args&... args) {
    return Keep<Container>(LoadData2<typename Container::Row>(tables), args...);
}

// C++ initializes members in the order the class declares them, whatever the order written here,
// so a dependency must be declared above its user. configData needs tableVersion, skillData needs
// commonDirectingData and battleActionData, and defaultHpData needs starBaseData and
// gradeBaseData. unitBaseStat refers to a row inside a container that only storage_ holds.
// netResultData is kept from an empty vector, because Load would throw for a table that no archive
// has.
DM::DM(const TableSet& tables)
    : tableVersion(Load<TableVersionContainer>(tables)),
      configData(Load<ConfigDataContainer>(tables, tableVersion.latest->ver)),
      stringData(Load<StringDataContainer>(tables)), remoteConfig(Load<RemoteConfigDataContainer>(tables)),
      battleActionData(Load<BattleActionDataContainer>(tables)),
      battleActionCCData(Load<BattleActionCCDataContainer>(tables)), unitTypeData(Load<UnitTypeDataContainer>(tables)),
      unitData(Load<UnitDataContainer>(tables)), unitDirectingData(Load<UnitDirectingDataContainer>(tables)),
      commonDirectingData(Load<CommonDirectingDataContainer>(tables)),
      skillData(Load<SkillDataContainer>(tables, commonDirectingData, battleActionData)),
      battleTypeData(Load<BattleTypeDataContainer>(tables)), starBaseData(Load<StarBaseDataContainer>(tables)),
      battlePowerCoefData(Load<BattlePowerCoefDataContainer>(tables)),
      gradeBaseData(Load<GradeBaseDataContainer>(tables)),
      unitBaseStat(FirstRow(Load<TableDataContainer_NoId<UnitBaseStatData>>(tables))),
      defaultHpData(Load<DefaultHpDataContainer>(tables, starBaseData, gradeBaseData)),
      unitLevelStatData(Load<UnitLevelStatDataContainer>(tables)),
      unitStarStatData(Load<UnitStarStatDataContainer>(tables)), unitSkillValue(Load<UnitSkillValueContainer>(tables)),
      unitPrivateSkillValueData(Load<UnitPrivateSkillValueContainer>(tables)),
      unitPassiveData(Load<UnitPassiveDataContainer>(tables)),
      skillLevelPowerCoefData(Load<SkillLevelPowerCoefDataContainer>(tables)),
      classBattlePowerMod(Load<ClassBattlePowerModDataContainer>(tables)),
      soundFileData(Load<SoundFileDataContainer>(tables)), soundUseData(Load<SoundUseDataContainer>(tables)),
      soundRef(Load<SoundReferenceDataContainer>(tables)), voice(Load<VoiceDataContainer>(tables)),
      topUIResourceInfoData(Load<TopUIResourceInfoDataContainer>(tables)),
      resourceTypeData(Load<ResourceTypeDataContainer>(tables)), localeImageData(Load<LocaleDataContainer>(tables)),
      stageData(Load<StageDataContainer>(tables)), itemData(Load<InvenItemDataContainer>(tables)),
      randomBoxGroupData(Load<RandomBoxGroupDataContainer>(tables)),
      randomBoxItemData(Load<RandomBoxItemDataContainer>(tables)),
      tutorialMiniDialogData(Load<TutorialMiniDialogDataContainer>(tables)),
      tutorialData(Load<TutorialDataContainer>(tables)), rewardData(Load<RewardDataContainer>(tables)),
      couponData(Load<CouponDataContainer>(tables)), stageWaveData(Load<StageWaveDataContainer>(tables)),
      outFieldWaveData(Load<OutFieldWaveDataContainer>(tables)), monsterSetData(Load<MonsterSetDataContainer>(tables)),
      abilityData(Load<AbilityDataContainer>(tables)), abilityMemberData(Load<AbilityMemberDataContainer>(tables)),
      levelUpExpData(Load<LevelUpExpDataContainer>(tables)), battlePickUpData(Load<BattlePickUpDataContainer>(tables)),
      battlePickUpByLevelData(Load<BattlePickUpLevelDataContainer>(tables)),
      rewardRareData(Load<RewardRareDataContainer>(tables)), unitLvUpData(Load<UnitLvUpDataContainer>(tables)),
      battleInteractableData(Load<BattleInteractableDataContainer>(tables)),
      battleInteractGroupData(Load<BattleInteractGroupDataContainer>(tables)),
      equipmentLvUpExpDataDontUseDirectly(Load<EquipmentLvUpExpDataContainer>(tables)),
      equipmentData(Load<EquipmentDataContainer>(tables)),
      equipmentLevelUpExpData(Keep<EquipmentLevelUpExpData>(equipmentLvUpExpDataDontUseDirectly)),
      tutorialAbilityData(Load<TutorialAbilityDataContainer>(tables)),
      clearRewardConditionData(Load<ClearRewardConditionDataContainer>(tables)),
      netResultData(Keep<NetResultDataContainer>(std::vector<NetResultData>{})),
      clientTableVersionAtBuildTime(tableVersion.latest->ver), excelVer(clientTableVersionAtBuildTime),
      dataCheckSum(tables.dataCheckSum), strCheckSum(tables.strCheckSum) {}

// The archives are read before the other overload checks for an existing manager, so a duplicate
// call does that work and then throws.
void DM::Create() {
    Create(LoadTableData());
}

void DM::Create(const TableSet& tables) {
    // Destroy clears Instance, so creating again after it passes this check and adds a second
    // manager to the list.
    if (Instance)
        Fail("Manager is duplicated!");
    // This list owns the managers, while Instance only points at one. Growing it moves the
    // unique_ptrs and not the managers, so older row pointers stay valid.
    static std::vector<std::unique_ptr<DM>> managers;
    // The manager is complete before Instance is assigned, so a table that throws while loading
    // leaves Instance null.
    Instance = managers.emplace_back(std::make_unique<DM>(tables)).get();
    // Has to come after the assignment, because the lambda reads the configuration through
    // Instance.
    Guarded([] { VLUtility::SetUseTimeZone(Instance->configData.UseTimeZone()); });
}

TableSet DM::LoadTableData() {
    TableSet tables;
    tables.dataCheckSum = AppendBuiltInArchive(tables.texts, TableArchive::kGameResource);
    tables.strCheckSum = AppendBuiltInArchive(tables.texts, TableArchive::kStringResource);
    return tables;
}

std::string DM::GetCheckSumFirstChar() const {
    return fmt::format("{}.{}", dataCheckSum[0], strCheckSum[0]);
}

// The version decides first. With a built-in excelVer of 7, a server at 8 gives true and a server
// at 6 gives false, even if the checksums differ. Only a server at 7 gets as far as the checksums.
bool DM::CheckNeedToDownload(int excelVersion, std::span<const uint8_t> serverDataCheckSum,
                             std::span<const uint8_t> serverStrCheckSum) const {
    if (excelVersion != excelVer)
        return excelVersion > excelVer;
    // One differing checksum is enough. Ranges of unequal length also count as different.
    return !std::ranges::equal(serverDataCheckSum, dataCheckSum) || !std::ranges::equal(serverStrCheckSum, strCheckSum);
}

// The server type's name starts the file name, so each type has a file of its own: a type named
// Stage gives "Stageetc.dat".
std::filesystem::path DM::SaveFilePath() {
    return System::dataFolder / (EnumName(GameConfigData::Instance().connectServerType) + "etc.dat");
}

// A static method, so `excelVer` is the parameter and not the manager's own built-in version.
bool DM::SaveTableFile(int excelVer, int dataUploadVer, int strUploadVer, std::span<const uint8_t> gameData,
                       std::span<const uint8_t> strData) {
    try {
        VLSerializer stream(512'000);
        // The order is the file's format: strings, game data, then the versions in reverse of the
        // parameters. Versions 3, 5 and 7 for excel, data and strings are written as 7, 5, 3, and
        // a reader has to match that.
        stream.WriteBytes(strData);
        stream.WriteBytes(gameData);
        for (const int version : {strUploadVer, dataUploadVer, excelVer})
            stream.WriteInt32(version);
        // The whole content is assembled in memory first, so a failure while serializing leaves an
        // earlier file untouched.
        WriteFile(SaveFilePath(), AsText(stream.ToArray()));
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

// Only reports: a faulty hero is logged and the loop goes on to the next one.
void DM::CheckHeroData() const {
    for (const UnitData& unit : unitData.dataList) {
        if (unit.unitType != UnitType::hero || unit.IsPlaceholder() ||
            unit.unitBattleType == UnitBattleType::cantBattle)
            continue;
        // A hero's skill set is found under the hero's strId. A set with one `skill` entry and one
        // `dieDirecting` entry counts as 1 and is logged, while two `skill` entries pass.
        const RowList<SkillData>* skills = FindEntry(skillData.groupBySkillSetName, unit.strId);
        // The entries that complete every set are not skills that a hero fights with.
        if (!skills)
            Log::Error("{} has no skillData!!!", unit.strId);
        else if (std::ranges::count(*skills, SkillType::skill, &SkillData::skillType) <= 1)
            Log::Error("{} has no attack or ultSkill!!!", unit.strId);
    }
}

int DM::GetPreviewUnitSkillLevel() const {
    return configData.MaxSkillLevel();
}

} // namespace velmora
