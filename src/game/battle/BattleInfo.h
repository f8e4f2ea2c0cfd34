#pragma once

#include "game/battle/BattleFwd.h"
#include "game/record/Packet_Unit.h"

namespace velmora {

/// How one unit enters a battle, and what it leaves behind when it is killed.
struct BattleUnitInfo {
    /// An ally's seat; -1 while one that joins in mid-battle waits for its own.
    int positionIndex = 0;
    std::shared_ptr<Packet_Unit> unitPacket;
    Vec3 pos;
    float rotY = 0;
    bool isBoss = false;
    int expDropAmount = 0;
    float expPerDrop = 0;
    int coinDropAmount = 0;
    float coinDropChance = 0;
    ENGINE_FIELDS(positionIndex, unitPacket, pos, rotY, isBoss, expDropAmount, expPerDrop, coinDropAmount,
                  coinDropChance);

    void Init(std::shared_ptr<Packet_Unit> record, int seat, Vec3 position, float yaw, int expDrops = 0,
              float expEach = 0, int coinDrops = 0, float coinChance = 0);

    /// Takes the drops from a wave row of either kind.
    template <class WaveRow>
    requires std::is_class_v<WaveRow>
    void Init(std::shared_ptr<Packet_Unit> record, int seat, Vec3 position, float yaw, const WaveRow& wave) {
        Init(std::move(record), seat, position, yaw, wave.expDropAmount, wave.expPerDrop, wave.coinDropAmount,
             wave.coinDropChance);
    }
};

/// What a battle is made from.
struct BattleInfo {
    const StageData* stageData = nullptr;
    std::vector<BattleUnitInfo> allyUnits;
    std::vector<const StageWaveData*> stageWaveDataList;
};

} // namespace velmora
