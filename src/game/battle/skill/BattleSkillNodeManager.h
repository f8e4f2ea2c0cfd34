#pragma once

#include "game/battle/skill/SkillNodeData.h"
#include "game/battle/skill/SkillTriggerInfo.h"

#include <deque>

namespace velmora {

class Battle;
class BattleSkill;
class BattleSkillNode_Collider;
struct SkillNodeArgs;

/// Owns and steps every running skill node of one battle. A node that throws is logged and dropped, and
/// the others go on. Nodes may be started and ended at any moment, also from inside another node: one that
/// is started during a pass is first stepped in the next.
class BattleSkillNodeManager : public Handled {
public:
    struct UnitDeltaTime {
        float deltaTime;
        bool isSkillDirecting;
        float normalAttackDeltaTime;
        float attackSpeedMul;
    };

    explicit BattleSkillNodeManager(Handle<Battle> battle) : battle(battle) {}
    ~BattleSkillNodeManager() override;

    /// Without a `sendUnit` the node finds its target by its data.
    void StartSkillNode(Handle<Unit> unit, Handle<Unit> sendUnit, std::shared_ptr<BattleObject> sendBattleObject,
                        Handle<BattleSkill> skill, SkillNodeDataPtr nodeData, std::string trigger = {},
                        BattleSkillNodePtr triggerSendNode = {});
    /// Builds the node now and starts it at the next Update. Cards reserve nodes that have no skill.
    void ReserveBattleSkillNode(Handle<Unit> unit, Handle<Unit> sendUnit,
                                std::shared_ptr<BattleObject> sendBattleObject, Handle<BattleSkill> skill,
                                SkillNodeDataPtr nodeData, std::string trigger = {},
                                BattleSkillNodePtr triggerSendNode = {});
    void RemoveReseverdSkillNode(const SkillNodeData* nodeData);

    void Update(float deltaTime);
    /// Rebuilds the crowd-control flags of every unit, or of one, from the running actions.
    void UpdateUnitState();
    void UpdateUnitState(Unit& unit);

    /// Ends the nodes that end with the skill, and returns its missile and object nodes that go on.
    std::vector<Handle<BattleSkillNode>> EndSkill(const BattleSkill& skill);
    void UnitIsDead(const Unit& unit);
    void OnEndWave();
    void Destroy();
    void RemoveNode(BattleSkillNode& node);
    void RemoveAllMissile();

    bool IsPlaying(const BattleSkillNode& node) const;
    std::vector<BattleSkillNodePtr> PlayingNodes() const;
    /// The nodes aimed at a unit.
    std::vector<BattleSkillNodePtr> GetNodes(const Unit& unit) const;
    std::vector<BattleSkillNodePtr> GetBattleActions(const Unit& unit) const;
    std::vector<BattleSkillNode_Collider*> GetColliderNode(const BattleSkill& skill,
                                                           std::string_view colliderName) const;
    bool AllMissileFinished(const BattleSkill& skill) const;
    /// The slowest time that a hero's skill asks for; never above 1.
    float GetSkillTimeScale() const;
    UnitDeltaTime GetUnitDeltaTime(const Unit& unit, float deltaTime, float unscaledDeltaTime) const;
    bool ExistSkillDirecting() const;
    bool ExistSkillDirecting(const Unit& unit) const;
    bool ExistSkillDirectingExceptOne(const BattleSkillNode& node) const;
    void SkillDirectingOnOff(const Unit& unit, bool on);
    void OnBattleObjectDestroyed(const BattleObject& battleObject);
    /// Whether a crowd control aimed at the unit moves it, by its flag or by the style of its action. Both names
    /// ask the same.
    bool IsForceMoving(const Unit& unit) const;
    bool IsSkillMoving(const Unit& unit) const;

    Handle<Battle> battle;

private:
    /// Calls `visit` for those of `nodes` that play now, skipping those that end meanwhile and those added meanwhile.
    template <class Nodes, class Visit> static void ForEachPlaying(const Nodes& nodes, Visit visit);
    /// The same for all the playing nodes.
    template <class Visit> void ForEachPlaying(Visit visit);
    template <class Test> void RemoveIf(Test test);
    template <class Test> bool AnyPlaying(Test test) const;
    template <class Test> std::vector<BattleSkillNodePtr> Select(Test test) const;
    /// None, after logging why, when the node cannot be built.
    static BattleSkillNodePtr Build(SkillNodeArgs args, bool reserved);
    void Start(const BattleSkillNodePtr& node);
    /// Adds a node to a short list, from which those that have ended are dropped.
    static void Enlist(std::vector<Handle<BattleSkillNode>>& list, BattleSkillNode& node);

    /// In the order they started. Ended nodes stay listed until the end of the next Update.
    std::vector<BattleSkillNodePtr> playingNodes_;
    std::deque<BattleSkillNodePtr> reserveNodes_;
    /// Every effect asks about these, so they are not searched for among all the others.
    std::vector<Handle<BattleSkillNode>> directings_;
    /// Those of playingNodes_ with a crowd control, in the same order: the units' state is made from these alone,
    /// several times a step.
    std::vector<BattleSkillNode*> controls_;
    /// The units whose state the last rebuild set, which the next clears before it sets them anew.
    std::vector<Handle<Unit>> controlled_;
    std::vector<BattleSkillNode*> finished_;
};

} // namespace velmora
