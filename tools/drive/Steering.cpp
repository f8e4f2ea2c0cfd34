/*
 * Scores spots on the ground and picks the cheapest way to step. The constructor gathers the
 * living foes, the enemy's marked areas and a goal from the battle. BestDirection() then compares
 * standing still with a ring of headings, by crowd, marks, distance to the goal and nearness of an
 * edge. Foes are kept as raw pointers, so the object must not be used once the battle's units are
 * gone.
 */
#include "drive/Steering.h"

#include "engine/navigation/Navigation.h"
#include "game/battle/Battle.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/interactable/BattleInteractable_contect.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/battle/unit/UnitStatus.h"

namespace velmora {
namespace {

constexpr int kDirectionCount = 16;
constexpr float kLookAhead = 2.5f;
/// The squad stands this far around its leader.
constexpr float kSquadRadius = 1.8f;
constexpr float kSight = 14;
/// A foe is felt as a threat within this share of the distance that the squad fights at.
constexpr float kElbowRoom = 0.75f;

constexpr float kCrowdCost = 4;
// At full depth a mark weighs as much as 60 units of distance to the goal, at 0.5 each.
constexpr float kMarkCost = 30;
constexpr float kEdgeCost = 3;
constexpr float kGoalCostPerUnit = 0.5f;
constexpr float kWalkingCost = 0.15f;

float GroundDistance(Vec3 a, Vec3 b) {
    return Distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

std::optional<Vec3> Nearest(const std::vector<Vec3>& points, Vec3 to) {
    const auto nearest = std::ranges::min_element(points, {}, [&](Vec3 point) { return GroundDistance(point, to); });
    return nearest == points.end() ? std::nullopt : std::optional(*nearest);
}

/// A squad of brawlers has to go in close.
float FightingRange(const std::vector<UnitPtr>& heroes) {
    float sum = 0;
    for (const UnitPtr& hero : heroes)
        sum += hero->unitStatus->attackRange;
    // A mean range of 5 gives 4.25, while 2 gives 1.7 and is raised to 3. An empty squad gets 3 as
    // well, without a division by zero.
    return Clamp(0.85f * sum / std::max<float>(heroes.size(), 1), 3.f, 6.f);
}

bool IsWorthWalkingTo(const BattleInteractable& thing) {
    const auto* priced = dynamic_cast<const BattleInteractable_contect*>(&thing);
    return !thing.IsFinished() && thing.gameObject && (!priced || priced->IsCanInteract());
}

} // namespace

Steering::Steering(const Battle& battle)
    : here_(battle.leader->Postion()), fightingRange_(FightingRange(battle.unitManager->allyUnitList)) {
    for (const UnitPtr& foe : battle.unitManager->enemyUnitList)
        if (foe->IsAlive())
            foes_.push_back(foe.get());
    for (const auto& node : battle.skillNodeManager->PlayingNodes())
        if (const auto* area = dynamic_cast<const BattleSkillNode_TargetArea*>(node.get());
            area && area->Marker() && area->unitBase && !area->unitBase->IsPlayerTeam())
            marks_.push_back(area->Marker());
    ChooseGoal(battle);
}

void Steering::ChooseGoal(const Battle& battle) {
    std::vector<Vec3> things, foes, bosses;
    for (const auto& thing : battle.interactAgent->BattleInteractableList())
        if (IsWorthWalkingTo(*thing) && GroundDistance(thing->gameObject->Position(), here_) < kSight)
            things.push_back(thing->gameObject->Position());
    for (const Unit* foe : foes_) {
        // On the outField only foes in sight count, and a boss further off is the goal when there
        // are none.
        if (battle.Type() != BattleType::outField || GroundDistance(foe->Postion(), here_) < kSight)
            foes.push_back(foe->Postion());
        if (foe->isBoss)
            bosses.push_back(foe->Postion());
    }

    goal_ = Nearest(things, here_);
    // Things come before foes, and are walked right up to, as `goalRange_` is still 0.
    if (goal_)
        return;
    goal_ = Nearest(foes.empty() ? bosses : foes, here_);
    goalRange_ = fightingRange_;
    // A path of more than two points bends, so its first corner becomes the goal and must itself
    // be reached, not just come within fighting range. Without a path the foe stays the goal.
    if (std::vector<Vec3> way; goal_ && Navigation::FindPath(here_, *goal_, kAllAreas, way) && way.size() > 2) {
        goal_ = way[1];
        goalRange_ = 0;
    }
}

Vec3 Steering::BestDirection() const {
    Vec3 best = kZero;
    // Standing still wins ties. A step has to save more than the walking cost of 0.15, which is
    // 0.3 units of the way to the goal.
    float lowest = CostAt(here_);
    for (int turn = 0; turn < kDirectionCount; ++turn) {
        const Vec3 direction = Euler(0, 360.f * static_cast<float>(turn) / kDirectionCount, 0) * kForward;
        // A goal that is close by must not be overshot.
        const float stride =
            goal_ && goalRange_ == 0 ? Clamp(GroundDistance(*goal_, here_), 1.f, kLookAhead) : kLookAhead;
        float cost = CostAt(here_ + direction * stride) + kWalkingCost;
        // The ray is twice the stride long. With a stride of 2.5, an edge 1 unit away costs 3 * (5
        // / 1 - 1) = 12, and one at the full 5 units nothing. The floor of 0.1 keeps the division
        // finite.
        if (const std::optional<Vec3> edge = Navigation::Raycast(here_, here_ + direction * (2 * stride), kAllAreas))
            cost += kEdgeCost * (2 * stride / std::max(GroundDistance(*edge, here_), 0.1f) - 1);
        if (cost < lowest) {
            lowest = cost;
            best = direction;
        }
    }
    return best;
}

float Steering::CostAt(Vec3 point) const {
    const float stillToGo = goal_ ? std::max(GroundDistance(*goal_, point) - goalRange_, 0.f) : 0;
    return kCrowdCost * CrowdAt(point) + kMarkCost * MarkedAt(point) + kGoalCostPerUnit * stillToGo;
}

float Steering::CrowdAt(Vec3 point) const {
    float crowd = 0;
    for (const Unit* foe : foes_) {
        // Rises from 0 at the threat distance to 1 at the foe's rim. A fighting range of 4 makes
        // that distance 3, so 1.5 units from the rim give 0.5, squared 0.25.
        const float nearness = InverseLerp(kElbowRoom * fightingRange_, 0,
                                           GroundDistance(foe->Postion(), point) - foe->unitStatus->sizeRadius);
        crowd += nearness * nearness;
    }
    return crowd;
}

float Steering::MarkedAt(Vec3 point) const {
    float depth = 0;
    for (const ObjectHandle& mark : marks_) {
        // A circle lies around its origin. Any other mark reaches forward from it, and is taken for a narrower circle.
        const bool isCircle = mark->name.find("circle") != std::string::npos;
        const float size = mark->WorldScale().z;
        const Vec3 centre = mark->Position() + mark->Forward() * (isCircle ? 0 : size / 2);
        // A circle of size 2 counts 1 at its centre, 0.5 at 1.9 units and 0 at 3.8. Another mark
        // of size 5 is centred 2.5 ahead and reaches 3 + 1.8 units.
        depth += InverseLerp((isCircle ? size : size * 0.6f) + kSquadRadius, 0, GroundDistance(centre, point));
    }
    return depth;
}

} // namespace velmora
