#pragma once

#include "game/record/EquipmentManager.h"
#include "game/record/Packet_GameProgress.h"
#include "game/record/Packet_Reward.h"
#include "game/record/Packet_Unit.h"

namespace velmora {

struct InvenItemData;

/// A stack of one inventory item or of one hero's soul stones.
struct Packet_Item {
    int sid = 0;
    std::string strId;
    int count = 0;

    ENGINE_FIELDS(sid, strId, count);

    /// Null, and logged, for an id without a row.
    const InvenItemData* Data() const;
    std::string ToString() const;
};

struct Packet_TeamSlot {
    std::string unitStrId;

    ENGINE_FIELDS(unitStrId);
};

struct Packet_Thumbnail {
    int frameNo = -1;

    ENGINE_FIELDS(frameNo);
};

/// The counters of the resources that have no field of their own, indexed by `UserAssetType`.
struct Packet_Asset {
    std::vector<int> assets = std::vector<int>(ToInt(UserAssetType::count));

    ENGINE_FIELDS(assets);

    /// Adds the counters that an older record lacks.
    void Migrate();
};

/// Everything the game knows about the player. It is saved as JSON with the fields in this order and under these names.
/// A plain copy shares its heroes and equipment with the source; `Clone` does not.
struct Packet_User {
    ENGINE_NESTED_ENUM(AuthenticationType, Guest, Goggle, Apple, Facebook);

    int64_t userSid = -1;
    std::string state = "y";
    std::optional<std::string> nickname;
    int16_t thumbnail = 0;
    Packet_Thumbnail thumbnail2;
    int userLevel = 0;
    double userExp = 0, gold = 0, heroExp = 0, equipExp = 0;
    int gem = 0, energy = 0, maxEnergy = 30;
    /// UTC ticks; 0 is never.
    int64_t lastGetEnergyTick = 0, lastGetPatrolRewardTick = 0, lastGetDailyRewardTick = 0;
    int savedPatrolRewradMinute = 0;
    Packet_Reward patrolReward;
    Packet_Asset asset;
    Packet_GameProgress gameProgress;
    std::vector<Packet_Item> itemList;
    std::vector<Packet_TeamSlot> userTeam;
    std::vector<PacketUnitPtr> userUnitData;
    std::vector<AuthenticationType> authType;
    std::vector<std::string> usedCoupon;
    EquipmentManager equipmentManager;

    ENGINE_FIELDS(userSid, state, nickname, thumbnail, thumbnail2, userLevel, userExp, gold, heroExp, equipExp, gem,
                  energy, maxEnergy, lastGetEnergyTick, lastGetPatrolRewardTick, lastGetDailyRewardTick,
                  savedPatrolRewradMinute, patrolReward, asset, gameProgress, itemList, userTeam, userUnitData,
                  authType, usedCoupon, equipmentManager);

    /// The stored form. `Parse` throws for a text that is not a record.
    static Packet_User Parse(std::string_view json);
    std::string ToJsonText() const;
    void AfterRead() const;
    /// Makes a record that has just been read ready for play. Throws when its equipment is damaged; a team seat that
    /// names no open hero is given an owned hero from outside the team, or dropped when there is none.
    void Unpack();
    Packet_User Clone() const { return Parse(ToJsonText()); }
    /// A summary for the developer panel.
    std::string ToString() const;

    int GetUserLevel() const;
    int GetInvenItemCount(std::string_view name) const;
    /// The listed hero of that id, owned or not; null when there is none.
    PacketUnitPtr FindUnit(std::string_view unitStrId) const;
    /// The heroes in the team's seats, in seat order, without the seats that hold none.
    std::vector<PacketUnitPtr> GetTeamUnits() const;
    bool IsInTeam(std::string_view unitStrId) const {
        return std::ranges::count(userTeam, unitStrId, &Packet_TeamSlot::unitStrId) > 0;
    }
    /// With `isAll`, lists one hero for every row of the unit table.
    void MakeArrangeDataList(bool isAll);

    /// Testing or spending a kind that cannot be a price throws.
    bool IsHaveResource(const GeneratedReward& cost) const {
        return IsHaveResource(cost.resourceType, cost.i, cost.d, cost.s);
    }
    bool IsHaveResource(ResourceType resourceType, int i, double d, std::string_view s) const;
    /// Pays all of the list or nothing. Each entry is tested on its own against what is held.
    bool UseResource(const RewardList& costList);
    /// Spends without testing.
    bool UseResource(ResourceType resourceType, int i, double d, std::string_view s);
    /// Takes one gain; a kind that the record does not keep is ignored.
    void Receive(const GeneratedReward& reward);
    /// Adds to the item's stack, which is made even for an amount of 0.
    void AddItem(const GeneratedReward& item);

private:
    void RepairTeam();
    void ReceiveHero(const GeneratedReward& hero);
};

/// The wrapper in which the game server sends a record.
struct Packet_UserFullData {
    std::optional<Packet_User> user;

    ENGINE_FIELDS(user);

    void AfterRead();
};

} // namespace velmora
