#pragma once

#include "engine/ui/Area.h"
#include "game/battle/BattleInfo.h"

#include <array>
#include <span>

namespace velmora {

class BattleSkillNode_TargetArea;
class BattleInteractAgent;
class BattlePhysics;
class BattleStateManager;
struct CameraFraming;
class BL;
class BL_ReplayManager;
class PathFindManager;
class ui_battle_main;
class VirtualCatMoveAgent;
class VirtualJoystick;

using UnitCallback = std::function<void(Unit&)>;

/// How often a card is in a list; the empty id counts them all.
int CountAbilities(const AbilityList& abilities, std::string_view strId);

/// One running battle: its managers, the switches that units and skills read, the level, gold and cards
/// earned in it, the squad's seats, and the frame that steps them all. Make it with std::make_shared.
/// Screens may go on reading it after Destroy; the managers marked so below are null by then.
class Battle : public Handled, public std::enable_shared_from_this<Battle> {
public:
    static constexpr int kSeatCount = 19;
    using Seats = std::array<std::shared_ptr<Packet_Unit>, kSeatCount>;
    using SeatOrder = std::array<int, kSeatCount>;

    static constexpr SeatOrder RangedAndHealerRecommendSeatOrderEven{0,  13, 11, 12, 15, 16, 17, 18, 1, 2,
                                                                     14, 5,  3,  4,  6,  7,  8,  9,  10};
    static constexpr SeatOrder RangedAndHealerRecommendSeatOrderOdd{0, 11, 12, 13, 14, 15, 16, 17, 18, 1,
                                                                    2, 3,  4,  5,  6,  7,  8,  9,  10};
    /// Lets enemy directings and time scales run in skill-editor and simulator battles.
    static inline bool enemySkillDirectingOnForEditor = true;

    Battle();
    ~Battle() override;

    void Init(const StageData* stageData, std::vector<BattleUnitInfo> allyUnits,
              std::vector<const StageWaveData*> enemyUnits);
    /// One battle frame.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Does its work once.
    void Destroy();

    const StageData& Stage() const { return Require(battleInfo.stageData); }
    BattleType Type() const { return type_; }
    bool IsInBattle() const;

    bool IsPause() const { return pause_; }
    void PauseBattle(bool isPause);
    void RefreshBattleSpeed();
    /// Ends the battle as a defeat at once. False, changing nothing, when its end is already decided.
    bool GiveUp();
    void ToggleAutoMoveAndBattle(bool isOn);
    void SetVirtualJoystick(Handle<VirtualJoystick> newJoystick);
    void StopMoving(Unit& unit);

    void UseFreeResurrection(Unit& unit);
    void OnUnitDead(Unit& deadUnit);
    void OnResurrection(Unit& unit);

    // Levels, gold and cards.
    void AddExp(float amount);
    void AddGold(float amount);
    /// Raises at most one level.
    bool CheckLevelUp();
    void OnLevelUp();
    void ShowPickUp(const BattlePickUpData* pickUpData, int pickCount);
    void GivePickUp(const BattlePickUpData* pickUpData, int pickCount);
    void AddAbilityList(const AbilityList& abilityDataList);
    void RemoveAbility(const AbilityData* abilityData);
    void MakeAvailableAbilityList();
    void UnitRenewAbility(Unit& unit);
    /// The empty name counts every card taken.
    int GetAbilityCount(std::string_view abilityName) const;

    // The squad.
    static Seats GetRecommendedPosition(const UnitRecords& selectedUnits);
    static void SetUnitByOrder(Seats& ans, const UnitRecords& unitList, const SeatOrder& order);
    void RenewAllyUnitPosition();
    /// A hero joins at the next order pass, unless every seat is taken.
    void AddAllyUnit(std::shared_ptr<Packet_Unit> packetUnit, UnitCallback onFinish = {});
    /// Points the camera at the squad's leader.
    void RefreshCameraTargets();
    /// The camera frames a living boss beside the squad, so that its blows are seen coming, and keeps the heroes on
    /// the screen.
    void FrameTheBoss();
    /// A boss about to appear there is framed from now on.
    void ExpectBoss(Vec3 spot, const UnitData& boss);
    /// The target areas that a boss has laid to warn of its blows. A ring on one of its own side marks what it strikes
    /// at, not where a blow will land, and is none of them.
    std::vector<std::shared_ptr<const BattleSkillNode_TargetArea>> WarningsOf(const Unit& boss) const;

    BattleInfo battleInfo;
    // Null after Destroy.
    std::unique_ptr<UnitManager> unitManager;
    std::unique_ptr<BattleSkillNodeManager> skillNodeManager;
    std::unique_ptr<BattlePhysics> battlePhysics;
    std::unique_ptr<PathFindManager> pathFindManager;
    std::unique_ptr<BL> bl;
    // Still there after Destroy.
    std::unique_ptr<BattleStateManager> battleStateManager;
    std::unique_ptr<BattleInteractAgent> interactAgent;
    std::unique_ptr<VirtualCatMoveAgent> moveAgent;
    /// While a replay drives the battle, damage is counted but not applied and no log is written.
    std::unique_ptr<BL_ReplayManager> replayManager;

    /// While off, units choose no skill and gain no energy over time.
    bool autoBattle = true;
    /// While off, ordinary heroes use only their normal attack.
    bool autoSkill = true;
    bool fillEnergy = true;
    /// While off, enemies get no paths.
    bool autoMoveOn = true;
    bool destroyed = false;
    int frameCount = 0;
    float unscaledPlayTime = 0;
    float skillSpeedBySetting = 1;

    Handle<VirtualJoystick> joystick;
    /// Set by the screen itself when it binds to the battle.
    Handle<ui_battle_main> uiBattleMain;
    /// The placeholder of seat 0; none while no hero lives.
    UnitPtr leader;
    /// What the camera keeps in view for this battle. Never null.
    std::shared_ptr<CameraFraming> cameraFraming;

    bool useLevelSystem = true;
    int level = 1;
    float exp = 0;
    float earnGold = 0;
    float earnHeroExp = 0;
    int freeResurrectionCount = 1;
    int freeRerollCount = 1;
    float awareRangeMul = 1;
    /// Every card taken, in order, and those of them that are in force.
    AbilityList addedAbilityDataList;
    AbilityList activeAbilityDataList;

    /// In pixels, where the screen shows the living heroes, and all that they cover as they walk on: the numbers over
    /// the units, which keep off them, find it once in the step `step`, for all the numbers that it strikes.
    struct SeenSquad {
        int step = -1;
        std::vector<Area> standing, walking;
    };
    SeenSquad seenSquad;

private:
    void Init(BattleInfo info);
    void MakeVirtualCat();
    /// Hands the camera the centres of the boss's warnings, to be seen with it.
    void MarkWarningsOf(const Unit& boss);
    void UpdatePresentationOnly(float deltaTime, float unscaledDeltaTime);
    void UpdateVirtualJoystick(float deltaTime);
    void AllyCatCancelSkill();

    void RunAbilityActions(const AbilityData& ability);
    void SetAwake(const AbilityData& ability, bool isAwake);
    void ChangeAwareRange(float amount);
    UnitPtr MakeSeatPlaceholder(const Unit& hero);
    void OnAllyJoined(Unit& hero);

    BattleType type_ = BattleType::count;
    /// The boss that the camera frames, from when it joins the fight until it dies.
    Handle<Unit> framedBoss_;
    bool pause_ = false;
    ObjectHandle virtualCatObj_;
};

/// For a routine that has waited: the battle may have been destroyed or freed meanwhile.
inline bool IsOver(Handle<Battle> battle) {
    return !battle || battle->destroyed;
}

} // namespace velmora
