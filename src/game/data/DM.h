#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/TableArchive.h"

namespace velmora {

class AbilityDataContainer;
class AbilityMemberDataContainer;
class BattleActionCCDataContainer;
class BattleActionDataContainer;
class BattleInteractGroupDataContainer;
class BattleInteractableDataContainer;
class BattlePickUpDataContainer;
class BattlePickUpLevelDataContainer;
class BattlePowerCoefDataContainer;
class BattleTypeDataContainer;
class ClassBattlePowerModDataContainer;
class ClearRewardConditionDataContainer;
class CommonDirectingDataContainer;
class ConfigDataContainer;
class CouponDataContainer;
class DefaultHpDataContainer;
class EquipmentDataContainer;
class EquipmentLevelUpExpData;
class EquipmentLvUpExpDataContainer;
class GradeBaseDataContainer;
class InvenItemDataContainer;
class LevelUpExpDataContainer;
class LocaleDataContainer;
class MonsterSetDataContainer;
class NetResultDataContainer;
class OutFieldWaveDataContainer;
class RandomBoxGroupDataContainer;
class RandomBoxItemDataContainer;
class RemoteConfigDataContainer;
class ResourceTypeDataContainer;
class RewardDataContainer;
class RewardRareDataContainer;
class SkillDataContainer;
class SkillLevelPowerCoefDataContainer;
class SoundFileDataContainer;
class SoundReferenceDataContainer;
class SoundUseDataContainer;
class StageDataContainer;
class StageWaveDataContainer;
class StarBaseDataContainer;
class StringDataContainer;
class TableVersionContainer;
class TopUIResourceInfoDataContainer;
class TutorialAbilityDataContainer;
class TutorialDataContainer;
class TutorialMiniDialogDataContainer;
class UnitDataContainer;
class UnitDirectingDataContainer;
class UnitLevelStatDataContainer;
class UnitLvUpDataContainer;
class UnitPassiveDataContainer;
class UnitPrivateSkillValueContainer;
class UnitSkillValueContainer;
class UnitStarStatDataContainer;
class UnitTypeDataContainer;
class VoiceDataContainer;
struct UnitBaseStatData;

/// The table manager: all of the game's content that is rows. Include the header of a table's family, such as
/// UnitTables.h, to use its container; Tables.h has them all.
///
/// Rows are pointed at plainly all over the game, so a manager that is replaced is retired and never freed.
class DM : public Handled {
    // First, since the members below refer into it.
    std::vector<std::shared_ptr<const void>> storage_;

public:
    static constexpr int MaxTier = 10;
    static constexpr int MaxCraftTier = 10;
    static constexpr int MinNicknameLength = 2;
    static constexpr int MaxNicknameLength = 16;
    static constexpr int ChangeNicknameGem = 300;
    static constexpr char DefenseSep = '&';
    static constexpr char DataPath[] = "TableData";
    static constexpr char StringDataName[] = "StringData";
    static constexpr char CommonUnitSetSkillName[] = "000_common";
    static constexpr char PrivateEquipStarUpStone[] = "privateEquipStarUpStone";

    static inline Handle<DM> Instance;

    /// Builds the manager from the built-in archives and makes it `Instance`. Throws, leaving none, when an archive
    /// or a table is missing or damaged, and when there already is one.
    static void Create();
    static void Create(const TableSet& tables);
    static void Destroy() { Instance = nullptr; }
    static TableSet LoadTableData();

    /// A manager that stands apart from `Instance`.
    explicit DM(const TableSet& tables);

    /// The first byte of each checksum, for the version label.
    std::string GetCheckSumFirstChar() const;
    bool CheckNeedToDownload(int excelVersion, std::span<const uint8_t> serverDataCheckSum,
                             std::span<const uint8_t> serverStrCheckSum) const;
    static std::filesystem::path SaveFilePath();
    /// Keeps a downloaded pair of archives. A failure is logged and gives false.
    static bool SaveTableFile(int excelVer, int dataUploadVer, int strUploadVer, std::span<const uint8_t> gameData,
                              std::span<const uint8_t> strData);

    /// Logs every hero that lacks a normal attack or an ultimate.
    void CheckHeroData() const;
    static int GetPreviewUnitLevel() { return 140; }
    int GetPreviewUnitSkillLevel() const;

    // In load order: a container may be built from those above it.
    const TableVersionContainer& tableVersion;
    const ConfigDataContainer& configData;
    const StringDataContainer& stringData;
    const RemoteConfigDataContainer& remoteConfig;
    const BattleActionDataContainer& battleActionData;
    const BattleActionCCDataContainer& battleActionCCData;
    const UnitTypeDataContainer& unitTypeData;
    const UnitDataContainer& unitData;
    const UnitDirectingDataContainer& unitDirectingData;
    const CommonDirectingDataContainer& commonDirectingData;
    const SkillDataContainer& skillData;
    const BattleTypeDataContainer& battleTypeData;
    const StarBaseDataContainer& starBaseData;
    const BattlePowerCoefDataContainer& battlePowerCoefData;
    const GradeBaseDataContainer& gradeBaseData;
    const UnitBaseStatData& unitBaseStat;
    const DefaultHpDataContainer& defaultHpData;
    const UnitLevelStatDataContainer& unitLevelStatData;
    const UnitStarStatDataContainer& unitStarStatData;
    const UnitSkillValueContainer& unitSkillValue;
    const UnitPrivateSkillValueContainer& unitPrivateSkillValueData;
    const UnitPassiveDataContainer& unitPassiveData;
    const SkillLevelPowerCoefDataContainer& skillLevelPowerCoefData;
    const ClassBattlePowerModDataContainer& classBattlePowerMod;
    const SoundFileDataContainer& soundFileData;
    const SoundUseDataContainer& soundUseData;
    const SoundReferenceDataContainer& soundRef;
    const VoiceDataContainer& voice;
    const TopUIResourceInfoDataContainer& topUIResourceInfoData;
    const ResourceTypeDataContainer& resourceTypeData;
    const LocaleDataContainer& localeImageData;
    const StageDataContainer& stageData;
    const InvenItemDataContainer& itemData;
    const RandomBoxGroupDataContainer& randomBoxGroupData;
    const RandomBoxItemDataContainer& randomBoxItemData;
    const TutorialMiniDialogDataContainer& tutorialMiniDialogData;
    const TutorialDataContainer& tutorialData;
    const RewardDataContainer& rewardData;
    const CouponDataContainer& couponData;
    const StageWaveDataContainer& stageWaveData;
    const OutFieldWaveDataContainer& outFieldWaveData;
    const MonsterSetDataContainer& monsterSetData;
    const AbilityDataContainer& abilityData;
    const AbilityMemberDataContainer& abilityMemberData;
    const LevelUpExpDataContainer& levelUpExpData;
    const BattlePickUpDataContainer& battlePickUpData;
    const BattlePickUpLevelDataContainer& battlePickUpByLevelData;
    const RewardRareDataContainer& rewardRareData;
    const UnitLvUpDataContainer& unitLvUpData;
    const BattleInteractableDataContainer& battleInteractableData;
    const BattleInteractGroupDataContainer& battleInteractGroupData;
    const EquipmentLvUpExpDataContainer& equipmentLvUpExpDataDontUseDirectly;
    const EquipmentDataContainer& equipmentData;
    const EquipmentLevelUpExpData& equipmentLevelUpExpData;
    const TutorialAbilityDataContainer& tutorialAbilityData;
    const ClearRewardConditionDataContainer& clearRewardConditionData;
    /// No archive carries this table, so it has no rows.
    const NetResultDataContainer& netResultData;

    const int clientTableVersionAtBuildTime;
    const int excelVer;
    const int dataUploadVer = 0;
    const int strUploadVer = 0;
    const TableCheckSum dataCheckSum;
    const TableCheckSum strCheckSum;

private:
    template <class T, class... Args> const T& Keep(Args&&... args);
    template <class Container, class... Args> const Container& Load(const TableSet& tables, const Args&... args);
};

} // namespace velmora
