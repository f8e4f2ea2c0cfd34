#include "game/battle/movement/EaseOffJobSystem.h"

#include "engine/core/Jobs.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"
#include "game/data/UnitTables.h"
#include "game/utility/VLRandom.h"

#include <cstring>

namespace velmora {
namespace {

/// Below this many units, waking other threads costs more than it saves.
constexpr size_t kSerialBelow = 256;
/// Above it, small batches keep every woken thread busy until the dense middle of the crowd is done.
constexpr size_t kEaseOffBatch = 32;
constexpr float kSlowestSpeed = 0.01f;
/// Units whose squared distance is less stand on the same spot.
constexpr float kSameSpot = 0.01f;
constexpr float kGapBetweenKinds = 0.6f;
/// Of the distance between two seats: a seated squad is never pushed.
constexpr float kSquadGapOfSeats = 0.8f;
/// Places compared at once.
constexpr size_t kLanes = 8;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));

/// Cells truncate toward zero, so those on the axes are twice as wide. Keys may collide, which the test
/// of distance makes harmless.
glm::uvec3 AxisKeys(Vec3 position) {
    const glm::ivec3 cell(glm::clamp(position / EaseOffJobSystem::kCellSize, -1e9f, 1e9f));
    return glm::uvec3(cell) * glm::uvec3(73856093, 19349663, 83492791);
}

int32_t CellKey(glm::uvec3 axisKeys) {
    return static_cast<int32_t>(axisKeys.x ^ axisKeys.y ^ axisKeys.z);
}

Vec2 PlaceOf(const EaseOffJobSystem::Body& body) {
    return {body.position.x, body.position.z};
}

/// Lists in `near`, in their order, those of `count` members that stand nearer to `place` than the square root of
/// `sqrReach`, but `self`, and returns how many. The places are compared several at a time; who is near is a coin
/// toss in a crowd, so they are listed without branching, each written and only the near counted. In a dense crowd
/// this is much of the parting, so it is also built for the wider registers of the processors that have them; the
/// lists are the same.
[[gnu::target_clones("avx2", "default")]] size_t ListNear(const float* x, const float* z, const uint32_t* body,
                                                          size_t count, Vec2 place, float sqrReach, uint32_t self,
                                                          uint32_t* near) {
    size_t listed = 0;
    for (size_t first = 0; first < count; first += kLanes) {
        Lanes xs, zs;
        std::memcpy(&xs, x + first, sizeof xs);
        std::memcpy(&zs, z + first, sizeof zs);
        const Lanes dx = place.x - xs, dz = place.y - zs;
        const auto within = dx * dx + dz * dz < sqrReach;
        const size_t lanes = std::min(count - first, kLanes);
        for (size_t lane = 0; lane < lanes; ++lane) {
            near[listed] = body[first + lane];
            listed += static_cast<size_t>(within[lane] & 1) & (near[listed] != self);
        }
    }
    return listed;
}

Vec2 RandomDiagonal() {
    const auto sign = [] { return VLRandom::Range(0, 2) == 0 ? -1.f : 1.f; };
    return Normalized(Vec2{sign(), sign()});
}

/// How near two units may stand before one gives way to the other; 0 when it never does. Heroes keep apart from one
/// another only: the monsters that crowd them must not shove them about.
float WantedGap(const EaseOffJobSystem::Body& self, const EaseOffJobSystem::Body& other, float squadGap) {
    const float touching = self.radius + other.radius;
    if (self.team == TeamType::player)
        return other.team == TeamType::player && !other.isCarried && !self.isCarried ? std::max(touching, squadGap) : 0;
    if (other.size < self.size)
        return 0;
    return touching * (self.unitType == other.unitType ? 1 : kGapBetweenKinds);
}

/// How far one unit gives way to another, on the ground plane. Two on one spot part along a drawn diagonal; none
/// when drawing is not allowed.
std::optional<Vec2> PushFrom(const EaseOffJobSystem::Body& self, const EaseOffJobSystem::Body& other, float squadGap,
                             bool mayDraw) {
    const float gap = WantedGap(self, other, squadGap);
    if (gap <= 0)
        return Vec2{};
    Vec2 away = PlaceOf(self) - PlaceOf(other);
    float sqrDistance = SqrLength(away);
    if (sqrDistance < kSameSpot) {
        if (!mayDraw)
            return std::nullopt;
        away = RandomDiagonal();
        sqrDistance = 1;
    }
    if (sqrDistance >= gap * gap)
        return Vec2{};

    // Of two team mates that both give way, the faster gives more.
    float share = 1;
    if (other.isMoving && other.team == self.team) {
        const float speed = std::max(self.moveSpeed, kSlowestSpeed);
        share = speed / (speed + (other.moveSpeed > 0 ? other.moveSpeed : kSlowestSpeed));
    }
    const float distance = std::sqrt(sqrDistance);
    return away * ((gap - distance) * share / distance);
}

/// What a body is copied from, for ForEachUnit to ask for ahead.
struct BodyCopyReads {
    static void Own(const Unit& unit) {
        AskFor(unit.unitStatus, unit.unitData, unit.teamType, unit.isCarried, unit.pathFindInfo.navMeshLayer);
    }
    static void Parts(const Unit& unit) {
        AskFor(unit.unitStatus->sizeRadius, unit.unitStatus->moveSpeed, unit.unitData->id, unit.unitData->unitSizeType);
    }
    static constexpr bool kBodyToo = true;
};

Vec3 StepOnGround(const EaseOffJobSystem::Body& body, Vec3 offset) {
    // Run moves only those with a step, so one without a body must get none.
    if (body.ground == 0)
        return kZero;
    const std::optional<Vec3> ground = Navigation::Sample(body.position + offset, kGroundReach, body.ground);
    return ground && *ground != body.position ? (*ground - body.position) * 0.5f : kZero;
}

} // namespace

void EaseOffJobSystem::Run(std::span<Unit* const> units, std::span<Unit* const> moveUnits,
                           const std::function<void()>& meanwhile) {
    // They wake while the units are copied and sorted.
    if (units.size() >= kSerialBelow)
        Jobs::WakeUp();
    bodies.clear();
    // The search for neighbours reaches one cell around.
    squadGap = std::min(BattleConfigData::Instance().controlBattleUnitDistance * kSquadGapOfSeats, kCellSize);
    auto nextMoving = moveUnits.begin();
    ForEachUnit<BodyCopyReads>(units, [&](const Unit& unit) {
        const bool isMoving = nextMoving != moveUnits.end() && *nextMoving == &unit;
        nextMoving += isMoving;
        bodies.push_back({unit.Postion(), unit.unitStatus->sizeRadius, unit.unitStatus->moveSpeed, unit.unitData->id,
                          unit.teamType, unit.unitData->unitSizeType, isMoving, unit.isCarried,
                          // One that has lost its body has no ground to go back to, and stays.
                          unit.Body() ? static_cast<AreaMask>(unit.pathFindInfo.navMeshLayer) : 0});
    });
    Resolve(meanwhile);
    const Body* body = bodies.data();
    const Vec3* step = steps.data();
    ForEachUnit<Unit::BodyReads>(units, [&](const Unit& unit) {
        if (*step != kZero)
            unit.Body()->SetPosition(body->position + *step);
        ++body;
        ++step;
    });
}

void EaseOffJobSystem::Resolve(const std::function<void()>& meanwhile) {
    SortIntoCells();
    offsets.resize(bodies.size());
    steps.resize(bodies.size());
    // Every entry is written by the jobs, which cover all members.
    deferred_.resize(bodies.size());
    // A crowd is parted on the other cores, from the copies, while this thread does the caller's other work.
    if (meanwhile && bodies.size() >= kSerialBelow) {
        BackgroundJob parting([this] { SettleSideBySide(); });
        meanwhile();
        parting.Join();
    } else {
        SettleSideBySide();
        if (meanwhile)
            meanwhile();
    }
    // Parting two units on one spot draws from the shared generator. Drawn by the jobs, the draws would come in
    // whatever order the threads ran, and a seeded battle would not play the same twice; so those few units wait,
    // and are worked out afterwards, in order.
    for (const uint32_t body : std::span(memberBody_).first(bodies.size()))
        if (deferred_[body])
            Settle(body, true);
}

void EaseOffJobSystem::SettleSideBySide() {
    const size_t count = bodies.size();
    Jobs::ParallelFor(count, count < kSerialBelow ? count : kEaseOffBatch, [this](size_t begin, size_t end) {
        for (const uint32_t body : std::span(memberBody_).subspan(begin, end - begin))
            deferred_[body] = !Settle(body, false);
    });
}

bool EaseOffJobSystem::Settle(uint32_t index, bool mayDraw) {
    const std::optional<Vec3> offset = Execute(index, mayDraw);
    if (!offset)
        return false;
    offsets[index] = *offset;
    steps[index] = StepOnGround(bodies[index], *offset);
    return true;
}

void EaseOffJobSystem::SortIntoCells() {
    grid_.Reset(bodies.size());
    cells_.clear();
    cellOfBody_.clear();
    for (const Body& body : bodies) {
        const int32_t key = CellKey(AxisKeys(body.position));
        auto index = static_cast<uint32_t>(cells_.size());
        grid_.ForEach(key, [&](uint32_t known) { index = known; });
        if (index == cells_.size()) {
            grid_.Add(key, index);
            cells_.emplace_back();
        }
        Cell& cell = cells_[index];
        ++cell.count;
        cell.min = glm::min(cell.min, PlaceOf(body));
        cell.max = glm::max(cell.max, PlaceOf(body));
        cell.radius = std::max(cell.radius, body.radius);
        cellOfBody_.push_back(index);
    }

    // Each run is filled from its end, which leaves `begin` at its start.
    uint32_t end = 0;
    for (Cell& cell : cells_)
        cell.begin = end += cell.count;
    memberX_.resize(bodies.size() + kLanes - 1);
    memberZ_.resize(bodies.size() + kLanes - 1);
    memberBody_.resize(bodies.size());
    for (uint32_t i = 0; i < bodies.size(); ++i) {
        const uint32_t member = --cells_[cellOfBody_[i]].begin;
        memberX_[member] = bodies[i].position.x;
        memberZ_[member] = bodies[i].position.z;
        memberBody_[member] = i;
    }
}

std::optional<Vec3> EaseOffJobSystem::Execute(uint32_t index, bool mayDraw) const {
    const Body& self = bodies[index];
    if (!self.isMoving)
        return kZero;
    const Vec3 diagonal(kCellSize, 0, kCellSize);
    const glm::uvec3 keys[] = {AxisKeys(self.position - diagonal), AxisKeys(self.position),
                               AxisKeys(self.position + diagonal)};
    // Next to an axis two of the nine look-ups land in one cell, whose units then push twice.
    Vec2 push;
    bool onOneSpot = false;
    for (const glm::uvec3& row : keys)
        for (const glm::uvec3& column : keys)
            grid_.ForEach(CellKey({column.x, column.y, row.z}), [&](uint32_t cell) {
                const std::optional<Vec2> fromCell = PushFromCell(index, cells_[cell], mayDraw);
                onOneSpot |= !fromCell;
                push += fromCell.value_or(Vec2{});
            });
    return onOneSpot ? std::nullopt : std::optional(Vec3(push.x, 0, push.y));
}

std::optional<Vec2> EaseOffJobSystem::PushFromCell(uint32_t index, const Cell& cell, bool mayDraw) const {
    const Body& self = bodies[index];
    const Vec2 place = PlaceOf(self);
    const float reach = std::max(self.radius + cell.radius, self.team == TeamType::player ? squadGap : 0);
    const float sqrReach = std::max(reach * reach, kSameSpot);
    Vec2 push;
    if (SqrLength(place - glm::clamp(place, cell.min, cell.max)) >= sqrReach)
        return push;

    std::array<uint32_t, 64> near;
    for (size_t first = cell.begin, end = cell.begin + cell.count; first < end; first += near.size()) {
        const size_t count = ListNear(memberX_.data() + first, memberZ_.data() + first, memberBody_.data() + first,
                                      std::min(end - first, near.size()), place, sqrReach, index, near.data());
        for (const uint32_t other : std::span(near).first(count)) {
            const std::optional<Vec2> from = PushFrom(self, bodies[other], squadGap, mayDraw);
            if (!from)
                return std::nullopt;
            push += *from;
        }
    }
    return push;
}

} // namespace velmora
