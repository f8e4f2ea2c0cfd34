#pragma once

#include "game/battle/skill/SkillNodeData.h"
#include "game/battle/skill/SkillTriggerInfo.h"

namespace velmora {

class Battle;
class BattleSkill;
struct BattleActionCCData;
struct BattleActionData;
struct SkillNodeData_BattleAction;
enum class BattleType : int;

/// What every node is built from.
struct SkillNodeArgs {
    Handle<Unit> caster;
    Handle<BattleSkill> skill;
    SkillNodeDataPtr data;
    /// What started the node. Its unit, when there is one, becomes the node's target.
    SkillTriggerInfo cause;
};

/// One running step of a skill. The node manager calls Init once, Update every frame until it returns
/// false, and Destroy once. Nodes outlive uses and even units, so a node keeps its skill, caster and target
/// alive until the manager lets go of it; a unit that has died may have no model any more.
class BattleSkillNode : public Handled, public std::enable_shared_from_this<BattleSkillNode> {
public:
    /// Keys a map by buff record: equal for the same action between the same units, hashed by identity.
    struct IncreaseStackSkillNodeEquality {
        bool operator()(const BattleSkillNode* a, const BattleSkillNode* b) const;
        size_t operator()(const BattleSkillNode* node) const { return std::hash<const void*>{}(node); }
    };

    explicit BattleSkillNode(SkillNodeArgs args);

    virtual void Init() {}
    virtual bool Update(float) { return false; }
    virtual void Destroy() { destroyed = true; }
    virtual void UpdateUnitStateInfo() {}
    virtual float GetTimeScale() const { return 1; }

    Handle<Unit> GetTargetUnit() const;
    static std::vector<Handle<Unit>> GetTargetUnits(Handle<Unit> caster, Handle<Unit> sender,
                                                    const BattleObject* battleObject, BattleSkill& skill,
                                                    const SkillNodeData& data);
    void SetSkillEnd() { skillEnd = true; }
    /// Queues a trigger on the node's skill, with this node as its sender.
    void Raise(std::string name, Handle<Unit> sender, std::shared_ptr<BattleObject> object = {});
    Battle& GetBattle() const;
    BattleType GetBattleType() const;
    /// Enemies get no slow motion or spotlight in the battles of the developer tools.
    bool IsDirectingSkipped() const;

    /// The caster.
    Handle<Unit> unitBase;
    /// The target.
    Handle<Unit> sendUnitBase;
    std::shared_ptr<BattleObject> sendBattleObject;
    /// Unset for the records of cards.
    Handle<BattleSkill> skill;
    SkillNodeDataPtr baseNodeData;
    std::string trigger;
    BattleSkillNodePtr triggerSendNode;
    float playTime = 0;
    float playTimeLength = 0;
    int stackCount = 0;
    bool destroyed = false;
    /// The node has outlived its use.
    bool skillEnd = false;

    /// Set by battle-action nodes only.
    SkillNodeData_BattleAction* battleActionNodeData = nullptr;
    const BattleActionData* battleAction = nullptr;
    const BattleActionCCData* battleActionCC = nullptr;

protected:
    /// Adds the step to the play time and tells whether any time is left.
    bool Advance(float deltaTime) {
        playTime += deltaTime;
        return playTime < playTimeLength;
    }
    /// From 0 to 1. A node of no length is complete.
    float Progress() const { return playTimeLength > 0 ? Clamp01(playTime / playTimeLength) : 1; }
    /// `length`, unless the data takes its length from a skill parameter.
    float ParamLengthOr(float length) const;
    bool FollowsSenderTime() const;
    /// `length`, unless the data takes its length from the node that sent the trigger.
    float SenderLengthOr(float length) const { return FollowsSenderTime() ? triggerSendNode->playTimeLength : length; }

private:
    friend class BattleSkillNodeManager;

    /// Ends every strong link, so that nothing which still points at the node forms a cycle through it.
    void Release();

    bool playing_ = false;
    std::array<std::shared_ptr<Handled>, 3> keptAlive_;
};

/// A node with its data as the class that its type reads.
template <class DataClass> class BattleSkillNodeOf : public BattleSkillNode {
public:
    using Data = DataClass;

    explicit BattleSkillNodeOf(SkillNodeArgs args) : BattleSkillNode(std::move(args)), nodeData(CheckedData()) {}

    Data& nodeData;

private:
    Data& CheckedData() const {
        Data* data = dynamic_cast<Data*>(baseNodeData.get());
        if (!data)
            Fail("the node's data is no {}", TypeName(typeid(Data)));
        return *data;
    }
};

} // namespace velmora
