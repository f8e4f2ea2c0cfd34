#pragma once

#include "game/battle/BattleInfo.h"
#include "game/utility/Bytes.h"

#include <filesystem>

namespace velmora {

/// The log of one battle, written to a file when the battle ends. A crowd makes a record for most of its
/// units every step, so records are kept in their stored form from the start. The lobby's endless battle
/// keeps none.
class BL {
public:
    ENGINE_NESTED_ENUM(BLType, useSkill, battleActionExecute, statusChanged, dying, dead, summon, battleEnd, pathChange,
                       positionChange);
    enum class StatusType { hp };

    struct BLUnit {
        TeamType team = TeamType::player;
        std::shared_ptr<Packet_Unit> unit;
        ENGINE_FIELDS(team, unit);
    };

    struct BLHeader {
        std::string ver = "0.0.1";
        /// Those that were there at the start.
        std::vector<BLUnit> units;
        std::string checkSum;
        BattleEndState result = BattleEndState::ready;
        float unscaledPlayTime = 0;
        float playTime = 0;
        int32_t frameCount = 0;
        uint8_t fps = 30;
    };

    /// One record; each kind stores only some of the fields. Units go by instance id.
    struct BLData {
        BLType type = BLType::battleEnd;
        float time = 0;
        int16_t unitIndex = 0;
        int16_t targetUnit = 0;
        uint8_t skillIndex = 0;
        BattleActionType battleActionType{};
        std::vector<Vec3> path{};
        float posX = 0;
        float posZ = 0;
        StatusType statusType = StatusType::hp;
        float changedValue = 0;
        float value = 0;
    };

    struct BLFile {
        BLHeader header;
        std::vector<BLData> dataList;
    };

    static std::filesystem::path filePath();
    /// Reads the bytes of a log file; throws when they end too early.
    static BLFile Deserialize(ByteView buff);
    /// "01시간 02분 03.004초".
    static std::string GetTimeSpanString(double sec);

    void OnBattleStart(Battle& battle);
    void OnUseSkill(const Unit& unit, int skillIndex, const Unit* targetUnit);
    void OnBattleAction(const Unit& unit, int skillIndex, BattleActionType battleActionType, const Unit& targetUnit);
    void OnStatusChanged(const Unit& unit, int skillIndex, const Unit* attacker, StatusType statusType,
                         float changedValue, float value);
    void OnDying(const Unit& unit);
    void OnDead(const Unit& unit);
    /// `position` is where the unit has been pushed to.
    void OnPositionChange(const Unit& unit, Vec3 position);
    void OnPathChange(const Unit& unit, std::vector<Vec3> path, const Unit* targetUnit);
    void OnBattleEnd();

    /// The compressed bytes of the file; none when they could not be made.
    std::optional<Bytes> Serialize() const;
    void SerializeBL() const;
    int RecordCount() const { return recordCount_; }

    BLHeader header;

private:
    void Append(BLData record);

    Battle* battle_ = nullptr;
    /// The stored records, in pieces.
    std::vector<std::string> records_;
    int32_t recordCount_ = 0;
};

} // namespace velmora
