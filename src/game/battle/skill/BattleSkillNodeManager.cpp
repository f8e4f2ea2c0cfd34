/*
 * Keeps a battle's running skill nodes: it builds and starts them, steps them in Update and lets
 * go of those that are done. Started nodes enter playingNodes_, and side lists pick out those with
 * a crowd control, those of one skill and the directings. Removal has two stages: RemoveNode
 * clears playing_ and calls the node's Destroy at once, but the entry stays in the list until the
 * sweep that closes Update, so that loops under way keep their indexes. Searches therefore test
 * playing_ too. An exception from a node's Init, Update or Destroy is logged and does not stop the
 * others.
 */
#include "game/battle/skill/BattleSkillNodeManager.h"

#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/SkillNodeFactory.h"
#include "game/battle/skill/node/BattleSkillNode_Collider.h"
#include "game/battle/skill/node/BattleSkillNode_Effect.h"
#include "game/battle/skill/node/BattleSkillNode_Missile.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"

namespace velmora {
namespace {

void LogNodeError(std::string_view stage, Handle<BattleSkill> skill, const std::exception& error) {
    Log::Error("{} Error: {} {}", stage, skill ? skill->skillData->strId : "", error.what());
}

bool IsOfType(const BattleSkillNode& node, SkillNodeType type) {
    return node.baseNodeData->nodeType == type;
}

/// A node keeps its caster's pace, which is faster or slower during a normal attack at a changed speed.
float StepOf(const BattleSkillNode& node, float battleStep) {
    // A node without a caster falls back to the battle's own step.
    const Unit* caster = node.unitBase.Get();
    if (!caster)
        return battleStep;
    return caster->isChangedAttackSpeedNormalAttack ? caster->normalAttackDeltaTime : caster->deltaTime;
}

} // namespace

template <class Nodes, class Visit> void BattleSkillNodeManager::ForEachPlaying(const Nodes& nodes, Visit visit) {
    // A crowd's nodes lie apart in memory, so each is asked for a few visits ahead.
    constexpr size_t kNodesAhead = 8;
    // An index is used because a visit may start nodes and make the list reallocate. The count is
    // fixed at the outset, so of 10 nodes the loop visits up to index 9 even if a visit appends
    // two more; the second bound stops it when a visit empties the list.
    for (size_t i = 0, count = nodes.size(); i < std::min(count, nodes.size()); ++i) {
        if (i + kNodesAhead < nodes.size()) {
            const BattleSkillNode& ahead = *nodes[i + kNodesAhead];
            AskFor(ahead, ahead.playing_, ahead.unitBase);
        }
        if (BattleSkillNode& node = *nodes[i]; node.playing_)
            visit(node);
    }
}

template <class Visit> void BattleSkillNodeManager::ForEachPlaying(Visit visit) {
    ForEachPlaying(playingNodes_, visit);
}

// Removing inside the loop works because RemoveNode only marks the node and leaves its entry in
// place.
template <class Test> void BattleSkillNodeManager::RemoveIf(Test test) {
    ForEachPlaying([&](BattleSkillNode& node) {
        if (test(node))
            RemoveNode(node);
    });
}

// The search holds iterators into playingNodes_, unlike ForEachPlaying, so a test may look at
// nodes but must not start any.
template <class Test> bool BattleSkillNodeManager::AnyPlaying(Test test) const {
    return std::ranges::any_of(playingNodes_, [&](const auto& node) { return node->playing_ && test(*node); });
}

// The result shares ownership, so its nodes stay alive while the caller starts or ends others. One
// of them may have stopped playing by the time it is used.
template <class Test> std::vector<BattleSkillNodePtr> BattleSkillNodeManager::Select(Test test) const {
    std::vector<BattleSkillNodePtr> found;
    std::ranges::copy_if(playingNodes_, std::back_inserter(found),
                         [&](const auto& node) { return node->playing_ && test(*node); });
    return found;
}

// Releases the nodes without ending them; their own Destroy is called when the manager's Destroy
// runs beforehand.
BattleSkillNodeManager::~BattleSkillNodeManager() {
    for (const BattleSkillNodePtr& node : playingNodes_)
        node->Release();
}

// The node is initialised before this returns. When the call comes from inside the stepping loop
// of Update, the node gets its first step in the next Update.
void BattleSkillNodeManager::StartSkillNode(Handle<Unit> unit, Handle<Unit> sendUnit,
                                            std::shared_ptr<BattleObject> sendBattleObject, Handle<BattleSkill> skill,
                                            SkillNodeDataPtr nodeData, std::string trigger,
                                            BattleSkillNodePtr triggerSendNode) {
    SkillTriggerInfo cause{sendUnit, std::move(sendBattleObject), std::move(trigger), std::move(triggerSendNode)};
    if (const BattleSkillNodePtr node = Build({unit, skill, std::move(nodeData), std::move(cause)}, false))
        Start(node);
}

// The node is built now, so a failure to build shows here, but its Init waits for the start of the
// next Update.
void BattleSkillNodeManager::ReserveBattleSkillNode(Handle<Unit> unit, Handle<Unit> sendUnit,
                                                    std::shared_ptr<BattleObject> sendBattleObject,
                                                    Handle<BattleSkill> skill, SkillNodeDataPtr nodeData,
                                                    std::string trigger, BattleSkillNodePtr triggerSendNode) {
    SkillTriggerInfo cause{sendUnit, std::move(sendBattleObject), std::move(trigger), std::move(triggerSendNode)};
    if (BattleSkillNodePtr node = Build({unit, skill, std::move(nodeData), std::move(cause)}, true))
        reserveNodes_.push_back(std::move(node));
}

// Matches by definition node, so it drops the waiting nodes of any unit and skill that were built
// from this data. Those already playing go on.
void BattleSkillNodeManager::RemoveReseverdSkillNode(const SkillNodeData* nodeData) {
    std::erase_if(reserveNodes_, [&](const BattleSkillNodePtr& node) { return node->baseNodeData.get() == nodeData; });
}

BattleSkillNodePtr BattleSkillNodeManager::Build(SkillNodeArgs args, bool reserved) {
    // The handle is copied out first, since args has been moved from by the time the error is
    // logged.
    const Handle<BattleSkill> skill = args.skill;
    try {
        return MakeSkillNode(std::move(args), reserved);
    } catch (const std::exception& error) {
        LogNodeError("StartSkillNode", skill, error);
        return nullptr;
    }
}

void BattleSkillNodeManager::Start(const BattleSkillNodePtr& node) {
    try {
        // Init runs before the node is marked or listed, so one that throws leaves no trace in the
        // lists and just has to be released. Nodes that Init itself starts enter playingNodes_
        // ahead of this one.
        node->Init();
        node->playing_ = true;
        playingNodes_.push_back(node);
        // controls_ holds bare pointers and relies on playingNodes_ to keep the nodes alive.
        if (node->battleActionCC)
            controls_.push_back(node.get());
        if (node->skill)
            Enlist(node->skill->startedNodes, *node);
        if (IsOfType(*node, SkillNodeType::SkillDirecting))
            Enlist(directings_, *node);
    } catch (const std::exception& error) {
        LogNodeError("StartSkillNode", node->skill, error);
        node->Release();
    }
}

// Ended nodes are swept out when another is added, which keeps the list short without a pass of
// its own. Between additions it can still name ended nodes, so readers have to check both the
// handle and playing_.
void BattleSkillNodeManager::Enlist(std::vector<Handle<BattleSkillNode>>& list, BattleSkillNode& node) {
    std::erase_if(list, [](Handle<BattleSkillNode> listed) { return !listed || !listed->playing_; });
    list.push_back(&node);
}

void BattleSkillNodeManager::Update(float deltaTime) {
    // Starts as many nodes as were waiting at the outset: with three waiting, one that the first
    // reserves is left for the next Update. The check for an empty queue is needed because a start
    // may also withdraw reservations.
    for (size_t left = reserveNodes_.size(); left > 0 && !reserveNodes_.empty(); --left) {
        const BattleSkillNodePtr node = std::move(reserveNodes_.front());
        reserveNodes_.pop_front();
        Start(node);
    }

    // Finished nodes are gathered and removed after the loop, so those stepped later in the same
    // pass still find them playing. The bare pointers hold because playingNodes_ is not swept
    // until after they are used.
    finished_.clear();
    ForEachPlaying([&](BattleSkillNode& node) {
        try {
            // True means that the node goes on; false or an exception ends it.
            if (node.Update(StepOf(node, deltaTime)))
                return;
        } catch (const std::exception& error) {
            LogNodeError("UpdateSkillNode", node.skill, error);
        }
        finished_.push_back(&node);
    });
    for (BattleSkillNode* node : finished_)
        RemoveNode(*node);

    // Dropped first: the shared pointers below may be the last that keep the nodes.
    std::erase_if(controls_, [](const BattleSkillNode* node) { return !node->playing_; });
    // The survivors keep their order, so nodes are stepped in the order in which they started.
    std::erase_if(playingNodes_, [](const BattleSkillNodePtr& node) {
        if (!node->playing_)
            node->Release();
        return !node->playing_;
    });
}

// Clearing the flag first makes the removal happen once: if the node's Destroy leads back here, or
// a finished node was already removed by another, the second call returns. The flag stays cleared
// when Destroy throws, so the sweep still takes the node.
void BattleSkillNodeManager::RemoveNode(BattleSkillNode& node) {
    if (!std::exchange(node.playing_, false))
        return;
    try {
        node.Destroy();
    } catch (const std::exception& error) {
        LogNodeError("DestroySkillNode", node.skill, error);
    }
}

// Rebuilds the states from nothing: units reached last time are reset, then the playing controls
// write theirs anew. The resets must all come before the first write, or a unit under two controls
// could lose what one of them had set. Such a unit is listed twice, which merely resets it twice.
void BattleSkillNodeManager::UpdateUnitState() {
    // Only a unit that a crowd control has reached can have a state to clear: a crowd of a thousand has a few.
    for (const Handle<Unit>& unit : controlled_)
        if (unit)
            unit->unitStateInfo.Reset();
    controlled_.clear();
    ForEachPlaying(controls_, [this](BattleSkillNode& node) {
        node.UpdateUnitStateInfo();
        controlled_.push_back(node.sendUnitBase);
    });
}

// Brings a single unit up to date between the full passes. The unit is noted in controlled_, so
// that the next full pass clears what was written here.
void BattleSkillNodeManager::UpdateUnitState(Unit& unit) {
    unit.unitStateInfo.Reset();
    for (const BattleSkillNodePtr& node : GetBattleActions(unit))
        node->UpdateUnitStateInfo();
    controlled_.emplace_back(&unit);
}

std::vector<Handle<BattleSkillNode>> BattleSkillNodeManager::EndSkill(const BattleSkill& skill) {
    std::vector<Handle<BattleSkillNode>> lingering;
    // Loops over a copy, because a node's Destroy may start further nodes of the skill and so
    // change startedNodes.
    for (const Handle<BattleSkillNode>& node : std::vector(skill.startedNodes)) {
        if (!node || !node->playing_)
            continue;
        // There are three outcomes: flagged nodes are removed, battle objects and missiles are
        // handed back as lingering, and other kinds play on without being reported.
        if (node->baseNodeData->destroyWithSkillEnd)
            RemoveNode(*node);
        else if (IsOfType(*node, SkillNodeType::BattleObject) || IsOfType(*node, SkillNodeType::Missile))
            lingering.push_back(node);
    }
    return lingering;
}

// The match is on sendUnitBase, not on the caster in unitBase, so a dead caster's nodes stay if
// their sendUnitBase is another unit.
void BattleSkillNodeManager::UnitIsDead(const Unit& unit) {
    RemoveIf([&](const BattleSkillNode& node) {
        return node.sendUnitBase == &unit && node.baseNodeData->destroyWithUnitDead;
    });
}

void BattleSkillNodeManager::OnEndWave() {
    RemoveIf([](const BattleSkillNode& node) {
        using enum BuffStyle;
        // A node without a battle action counts as a Buff here and so outlasts the wave.
        const BuffStyle style = node.battleAction ? node.battleAction->buffStyle : Buff;
        return style == Debuff || style == CC || style == NoneCCMove;
    });
}

// Nodes are ended while the lists still stand, and the bare pointers in controls_ go before the
// owners do. The exchange empties playingNodes_ before the releases, so a call back from Release
// finds no nodes. Nodes started during the removal miss their own Destroy call but are released
// with the rest.
void BattleSkillNodeManager::Destroy() {
    RemoveIf([](const BattleSkillNode&) { return true; });
    reserveNodes_.clear();
    controls_.clear();
    controlled_.clear();
    for (const BattleSkillNodePtr& node : std::exchange(playingNodes_, {}))
        node->Release();
}

void BattleSkillNodeManager::RemoveAllMissile() {
    ForEachPlaying([](BattleSkillNode& node) {
        // The static_cast does not check anything: it depends on each node of type Missile being a
        // BattleSkillNode_Missile. The casts to BattleSkillNode_Effect below rest on the same
        // rule.
        if (IsOfType(node, SkillNodeType::Missile))
            static_cast<BattleSkillNode_Missile&>(node).RemoveAllMissile();
    });
}

bool BattleSkillNodeManager::IsPlaying(const BattleSkillNode& node) const {
    return node.playing_;
}

std::vector<BattleSkillNodePtr> BattleSkillNodeManager::PlayingNodes() const {
    return Select([](const BattleSkillNode&) { return true; });
}

std::vector<BattleSkillNodePtr> BattleSkillNodeManager::GetNodes(const Unit& unit) const {
    return Select([&](const BattleSkillNode& node) { return node.sendUnitBase == &unit; });
}

std::vector<BattleSkillNodePtr> BattleSkillNodeManager::GetBattleActions(const Unit& unit) const {
    return Select([&](const BattleSkillNode& node) { return node.battleAction && node.sendUnitBase == &unit; });
}

// Searches the skill's own list instead of the whole battle. The cast gives null for an empty
// handle as well as for another kind of node, so it has to come before playing_ is read. The
// pointers do not own their nodes and should not be kept past the next Update.
std::vector<BattleSkillNode_Collider*> BattleSkillNodeManager::GetColliderNode(const BattleSkill& skill,
                                                                               std::string_view colliderName) const {
    std::vector<BattleSkillNode_Collider*> found;
    for (const Handle<BattleSkillNode>& node : skill.startedNodes)
        if (auto* volume = dynamic_cast<BattleSkillNode_Collider*>(node.Get());
            volume && node->playing_ && volume->nodeData.colliderName == colliderName)
            found.push_back(volume);
    return found;
}

// Also true when the skill has no missile node playing.
bool BattleSkillNodeManager::AllMissileFinished(const BattleSkill& skill) const {
    return !AnyPlaying([&](const BattleSkillNode& node) {
        return node.skill == &skill && IsOfType(node, SkillNodeType::Missile) &&
               !static_cast<const BattleSkillNode_Missile&>(node).IsFinished();
    });
}

float BattleSkillNodeManager::GetSkillTimeScale() const {
    // The slowest scale wins and 1 is the ceiling: 0.5 and 0.2 give 0.2, while a lone 2 leaves 1.
    float scale = 1;
    for (const BattleSkillNodePtr& node : playingNodes_)
        if (node->playing_ && IsOfType(*node, SkillNodeType::TimeScale) && !node->IsDirectingSkipped())
            scale = std::min(scale, node->GetTimeScale());
    return scale;
}

BattleSkillNodeManager::UnitDeltaTime BattleSkillNodeManager::GetUnitDeltaTime(const Unit& unit, float deltaTime,
                                                                               float) const {
    const float attackSpeedMul = unit.GetAttackSpeedMul();
    // A step of 0.02 at an attack speed factor of 1.5 gives 0.02 for ordinary time and 0.03 for
    // the normal attack.
    return {deltaTime, false, deltaTime * attackSpeedMul, attackSpeedMul};
}

bool BattleSkillNodeManager::ExistSkillDirecting() const {
    return AnyPlaying([](const BattleSkillNode& node) { return IsOfType(node, SkillNodeType::SkillDirecting); });
}

// Goes through the short directings_ list, which can still name ended nodes, hence the checks on
// handle and flag.
bool BattleSkillNodeManager::ExistSkillDirecting(const Unit& unit) const {
    return std::ranges::any_of(
        directings_, [&](Handle<BattleSkillNode> node) { return node && node->playing_ && node->unitBase == &unit; });
}

// Lets a directing ask about the others while it is itself still playing.
bool BattleSkillNodeManager::ExistSkillDirectingExceptOne(const BattleSkillNode& node) const {
    return AnyPlaying([&](const BattleSkillNode& other) {
        return &other != &node && IsOfType(other, SkillNodeType::SkillDirecting);
    });
}

void BattleSkillNodeManager::SkillDirectingOnOff(const Unit& unit, bool on) {
    ForEachPlaying([&](BattleSkillNode& node) {
        if (node.unitBase == &unit && IsOfType(node, SkillNodeType::Effect))
            static_cast<BattleSkillNode_Effect&>(node).SkillDirectingOnOff(on);
    });
}

void BattleSkillNodeManager::OnBattleObjectDestroyed(const BattleObject& battleObject) {
    ForEachPlaying([&](BattleSkillNode& node) {
        // The object is compared by address alone, so nothing is read from it while it is being
        // destroyed.
        if (node.sendBattleObject.get() == &battleObject && IsOfType(node, SkillNodeType::Effect))
            static_cast<BattleSkillNode_Effect&>(node).OnBattleObjectDestroyed();
    });
}

// A node counts only if it has a crowd control: either that control forces movement, or the battle
// action beside it has the style MoveAction.
bool BattleSkillNodeManager::IsForceMoving(const Unit& unit) const {
    return AnyPlaying([&](const BattleSkillNode& node) {
        return node.battleActionCC && node.sendUnitBase == &unit &&
               (node.battleActionCC->isForceMoving ||
                (node.battleAction && node.battleAction->buffStyle == BuffStyle::MoveAction));
    });
}

bool BattleSkillNodeManager::IsSkillMoving(const Unit& unit) const {
    return IsForceMoving(unit);
}

} // namespace velmora
