#pragma once

#include "game/battle/skill/SkillCooldown.h"
#include "game/battle/skill/SkillParamData.h"
#include "game/battle/skill/SkillTriggerInfo.h"
#include "game/data/SkillTables.h"

namespace velmora {

class Battle;
class BattleSkillNodeManager;
class SkillScript;
struct BattleTargetFilter;
struct UnitStateInfo;
struct SkillSaveData;

/// An ended use whose missiles or thrown objects are still under way, and still raise triggers.
struct RemainSkillNodeData {
    std::vector<Handle<BattleSkillNode>> nodes;
    std::vector<SkillNodeDataPtr> nodesInSkillUse;
    std::vector<SkillTriggerInfo> skillTriggers;
    /// Counts down once the last object has landed, so that what it set off can still start nodes.
    float waitForRemove = -1;
    bool needRemove = false;
};

/// One skill of one unit. The unit's own object keeps the cooldown; each use runs on a Clone, which starts
/// the definition's nodes when they are due and delivers the triggers that they raise. Always make_shared.
class BattleSkill : public Handled, public std::enable_shared_from_this<BattleSkill> {
public:
    /// Without a cooldown `kept` by its unit, the skill keeps one of its own.
    BattleSkill(int skillIndex, Handle<Battle> battle, Handle<BattleSkillNodeManager> skillNodeManager,
                Handle<Unit> unitBase, const SkillData* skillData, std::shared_ptr<SkillCooldown> kept = nullptr);

    /// Binds a definition; none stands for the empty one.
    void ResetSkill(std::shared_ptr<SkillSaveData> definition);
    std::shared_ptr<BattleSkill> Clone() const;

    float CooldownTimeLength() const;
    void ResetCooldownTime() { cooldown->leftCooldownTime = CooldownTimeLength(); }
    /// A unit's own skills are counted down together, by their block; this is the same for one skill.
    void UpdateCooldown(float deltaTime) { cooldown->UpdateCooldown(deltaTime); }
    /// Whether the cooldown is over and the caster has the energy that the row asks.
    bool CheckCooldownEnergy() const;
    /// The same, from what a unit's choice of skill has at hand.
    static bool CheckCooldownEnergy(const SkillCooldown& cooldown, const SkillData& row, float casterEnergy) {
        return cooldown.IsOver(row.cooldown) && (row.needEnergy <= 0 || casterEnergy >= row.needEnergy);
    }
    bool CantUseByCC() const;
    /// The same, for the skill of that index of a caster at hand.
    static bool CantUseByCC(int skillIndex, const UnitStateInfo& caster);

    /// Takes the stored parameters anew and applies the caster's cards to them.
    void ResetSkillParam();
    const SkillParamData* FindParam(std::string_view name) const;
    /// For bool, int and float. Warns and gives `fallback` when the parameter is missing or does not convert.
    template <class T> T GetParamValue(std::string_view name, T fallback) const;
    template <class T> T GetParamValue(const ParamField<T>& field, T fallback) const {
        return field.useParam ? GetParamValue(field.paramName, fallback) : field.value;
    }
    template <class T> T GetParamValue(const ParamField<T>& field) const { return GetParamValue(field, field.value); }
    /// How far cards have raised a parameter above its stored value.
    float AddedFloatAmount(std::string_view name) const;

    void UseSkill(Handle<Unit> target);
    /// A run without target, cooldown, energy, parameters or script.
    void StartDirecting();
    void Update(float deltaTime);
    void UpdateDirecting(float deltaTime);
    void EndSkill(bool aborted);
    /// Asks the caster to end this run later in the frame, in the way that suits the skill's type.
    void RequestEnd();
    float GetExpectedSkillTimeLength();
    void SetSkillTimeLength() { playTimeLength = GetExpectedSkillTimeLength(); }
    bool IsDirectingEndForTown() const { return playTime >= playTimeLength; }
    void SetBattleActionUsed() { battleActionExecuted_controlAdventure = true; }
    void SetCritical();

    /// Queues a trigger for this use, or for what lingers of it.
    void OnTrigger(SkillTriggerInfo info);
    /// Queues a trigger that starts its nodes afresh, even those that have had their one run.
    void OnTrigger_WithNewNode(SkillTriggerInfo info) { skillTriggers_WithNewNode.push_back(std::move(info)); }
    void UpdateTrigger();
    void UpdateTriggerForRemainNode(float deltaTime);
    /// Starts the nodes of one trigger at once, outside any use.
    void ExcuteNodesByTrigger(const std::string& trigger, Handle<Unit> sender);
    void OnBattleObjectNodeEnd(const BattleSkillNode& node);
    /// The units that a sub-target filter selects, around `origin` when there is one. The list is the
    /// caller's own, so it stays good through further searches.
    std::vector<Handle<Unit>> FindSubTargets(int filterIndex, const BattleObject* origin = nullptr);

    Handle<Battle> battle;
    Handle<BattleSkillNodeManager> skillNodeManager;
    const SkillData* skillData;
    Handle<Unit> unitBase;
    Handle<Unit> targetUnitBase;
    std::shared_ptr<SkillSaveData> skillSaveData;
    /// These point into the definition.
    BattleTargetFilter* moveToUnitTargetFilter = nullptr;
    BattleTargetFilter* useSkillTargetFilter = nullptr;
    std::vector<BattleTargetFilter*> subSkillTargetFilter;
    /// 0 is the normal attack.
    int skillIndex;
    int skillLevel = 0;
    bool isInUse = false;
    bool isAborted = false;
    bool critical = false;
    /// Never null: the skill's own, or one that its unit keeps.
    SkillCooldown* cooldown;
    bool existSkillEndNode = false;
    /// Until this is set, a use that steering cuts short gets its energy back.
    bool battleActionExecuted_controlAdventure = false;
    float playTime = 0;
    float playTimeLength = 5;
    float chargeEnergy = 0;
    float cooltimeDown = 0;
    float cooltimeDownMul = 1;
    std::shared_ptr<SkillScript> skillScript;
    std::vector<SkillParamData> paramDict;
    /// The nodes of the current use that may still start.
    std::vector<SkillNodeDataPtr> nodesInSkillUse;
    /// Kept by the node manager, so that the end of a use need not search the whole battle.
    std::vector<Handle<BattleSkillNode>> startedNodes;
    std::vector<RemainSkillNodeData> remainSkillNodes;
    std::vector<SkillTriggerInfo> skillTriggers;
    std::vector<SkillTriggerInfo> skillTriggers_WithNewNode;

private:
    SkillCooldown ownCooldown_;
    std::shared_ptr<SkillCooldown> keptCooldown_;

    bool MayRunForCaster(const SkillNodeData& node) const;
    void RequestDirectingEnd();
    void StartRun(Handle<Unit> target);
    /// True once a run that has no end node has had its time.
    bool Advance(float deltaTime);
    bool IsDue(const SkillNodeData& node, SkillNodeData::TriggerType pass, const std::string& trigger) const;
    void PlayNodes(std::vector<SkillNodeDataPtr>& pool, SkillNodeData::TriggerType pass, const SkillTriggerInfo& info);
    void PlayFreshNodes(const SkillTriggerInfo& info);
    void StartNode(const SkillNodeDataPtr& node, const SkillTriggerInfo& info);
};

} // namespace velmora
