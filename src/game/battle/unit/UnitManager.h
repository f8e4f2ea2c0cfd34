#pragma once

#include "game/battle/Battle.h"
#include "game/battle/movement/EaseOffJobSystem.h"

#include <map>

namespace velmora {

class BattleObject;
class SpatialHashGrid;
class StageWaveInstance;

/// The registry of a battle's units. Creations, kills and revivals are queued as orders and applied at
/// one point of the frame, so no list changes while it is walked. It also runs the frame's passes over
/// the units, and the enemy waves.
class UnitManager {
public:
    enum UnitFilter : int {
        NONE = 0,
        Ally = 1,
        Enemy = 2,
        Npc = 4,
        AllyDead = 8,
        EnemyDead = 16,
        Dead = AllyDead | EnemyDead,
        AllyDying = 32,
        EnemyDying = 64,
        Dying = AllyDying | EnemyDying,
        /// Alone: the ally in the lowest seat.
        AllyOne = 256,
        /// The placeholder of seat 0.
        Leader = 512,
        ALL = 0x4fffffff
    };

    explicit UnitManager(Battle& battle);
    ~UnitManager();

    /// Creates the allies and takes the battle's waves.
    void Init();
    void Destroy();

    // Orders.
    /// `obj`, when given, becomes the unit's body in place of one from the pool.
    void ReserveToCreateUnit(BattleUnitInfo unitInfo, TeamType team, Handle<Unit> parent = {},
                             bool dieWithParent = false, ObjectHandle obj = {}, UnitCallback onCreated = {});
    /// The same with the unit's id, record and place given apart from its spawn info. Without a record the unit
    /// comes at level 1 with no stars.
    void ReserveToCreateUnit(BattleUnitInfo unitInfo, std::string unitStrId, PacketUnitPtr packetData, Vec3 pos,
                             float rotY, TeamType team, Handle<Unit> parent = {}, bool dieWithParent = false,
                             ObjectHandle obj = {}, UnitCallback onCreated = {});
    void ReserveToCreateUnits(TeamType team, const std::vector<BattleUnitInfo>& unitInfos);
    void ReserveToKillUnit(Unit& unit);
    void ReserveToKillUnitForSkillEditor(Unit& unit);
    void ReserveToResurrectionUnit(Unit& unit, float hpPercent);
    /// Returns the object to its pool at the order pass, and forgets it.
    void ReserveToKillBattleObject(std::shared_ptr<BattleObject> battleObject);
    /// Orders that are queued meanwhile wait for the next pass.
    void UpdateReservedOrder();

    // Queries.
    /// Takes UnitFilter flags.
    std::vector<UnitPtr> GetUnitList(int filter) const;
    /// The ordinary heroes that are registered or dead, but not the dying.
    std::vector<UnitPtr> GetAllyUnitIncludeDead() const;
    std::vector<UnitPtr> GetAllUnitForStatistics() const { return GetUnitList(Ally | Enemy | Dead | Dying); }
    /// The registered units of one team.
    std::vector<UnitPtr>& TeamList(TeamType team);
    /// Untargetable units do not count.
    bool ExistAliveTeam(TeamType team) const;
    bool ExistBoss() const;
    bool ExistUsingSkillUnit() const;

    // The passes of the frame.
    void SetDeltaTime(float baseDeltaTime, float baseUnscaledDeltaTime);
    void Update();
    void UpdateBattleDirectingOnly();
    void UpdateUseSkillTargetAndUse();
    void UpdateTriggers();
    void UpdateEndSkill();
    void UpdateInteraction();
    void UpdateAni();
    /// Pushes apart the given units, which must stand in the order of allUnitArray. `meanwhile` runs while the pushes
    /// are worked out, and may neither move a unit nor draw from the shared generator.
    void EaseOffUnitCollision(std::span<Unit* const> easeOffUnits, bool renewPath,
                              const std::function<void()>& meanwhile = {});
    /// Sorts the units into spatialHashGrid, which lasts until the next Update.
    void MakeSpatialHashGrid();

    void RecalculateAllStatus();
    void ResetAllHp();
    void StartAllyPassiveDirecting();
    void StartEnemyPassiveDirecting();
    void SelectSkillEditorUnit(Handle<Unit> unit) { skillEditorUnit = unit; }

    // Waves.
    void SetEnemyWaveData(std::vector<const StageWaveData*> waves);
    void UpdateWave();
    void StartWave(const StageWaveData& wave);
    bool IsWaveFinished() const { return waveLineContinueType == WaveLineContinueType::Finish; }

    /// The registered units: alive, or dying with their kill still queued.
    std::map<int, Unit*> allUnitDic;
    std::vector<UnitPtr> allUnitList;
    std::vector<UnitPtr> allyUnitList;
    std::vector<UnitPtr> enemyUnitList;
    std::vector<UnitPtr> npcUnitList;
    /// The same lists as they stood after the last order pass.
    std::vector<Unit*> allUnitArray;
    std::vector<Unit*> allyUnitArray;
    std::vector<Unit*> enemyUnitArray;
    std::vector<Unit*> npcUnitArray;
    /// The registered units and the heroes among them by instance id, the order in which the frame's passes go,
    /// so that a revived unit keeps its turn. As they stood after the last order pass.
    std::vector<Unit*> unitsById;
    std::vector<Unit*> alliesById;
    /// Killed units whose death still plays, and those for which it is over.
    std::vector<UnitPtr> dyingUnits;
    std::vector<UnitPtr> deadList;
    Handle<Unit> skillEditorUnit;
    /// Objects that go back to their pools with the registry.
    std::vector<std::shared_ptr<BattleObject>> battleObjectList;
    std::unique_ptr<SpatialHashGrid> spatialHashGrid;

    std::vector<const StageWaveData*> waveDataList;
    /// How many wave lines have been started.
    int waveCount = 0;
    /// The time left until the next line may start.
    float waveInterval = 0;
    /// What holds the next line back.
    WaveLineContinueType waveLineContinueType = WaveLineContinueType::None;
    std::shared_ptr<StageWaveInstance> lockWaveInstance;
    std::vector<std::shared_ptr<StageWaveInstance>> waveInstanceList;

private:
    struct ReservedOrder {
        enum class ReserveType {
            CreateUnit,
            KillUnit,
            ResurrectionUnit,
            CreateBattleObject,
            KillBattleObject,
            KillUnitForSkillEditor
        };

        /// An order made without a type does nothing.
        ReserveType reserveType = ReserveType::CreateBattleObject;
        UnitPtr unit{};
        float resurrectionHpPercent = 0;
        BattleUnitInfo battleUnitInfo{};
        Vec3 pos{};
        float rotY = 0;
        TeamType teamType = TeamType::player;
        std::string unitStrId{};
        PacketUnitPtr packetData{};
        Handle<Unit> parentUnitBase{};
        bool dieWithParent = true;
        ObjectHandle obj{};
        UnitCallback onCreated{};
        std::shared_ptr<BattleObject> battleObject{};
    };

    void Apply(const ReservedOrder& order);
    void CreateUnit(const ReservedOrder& order);
    void KillUnit(const UnitPtr& unit, bool playsDeath);
    void ResurrectionUnit(const UnitPtr& unit, float hpPercent);
    void AddUnit(const UnitPtr& unit);
    void NotifyUnitDead(Unit& unit);
    void KillBattleObject(const std::shared_ptr<BattleObject>& battleObject);
    static void DestroyBattleObject(BattleObject& battleObject);
    void ReturnBattleObjects();
    void RefreshUnits();
    void BuryFinishedDeaths();

    bool TryReleaseWaveLock();
    void StartDueWaves();

    Battle& battle_;
    int instanceIdSeedForUnit_ = 1;
    std::vector<ReservedOrder> reservedOrderList_;
    EaseOffJobSystem easeOff_;
    float deltaTime_ = 0;
};

} // namespace velmora
