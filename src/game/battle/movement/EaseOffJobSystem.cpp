#include "game/battle/movement/EaseOffJobSystem.h"

#include "engine/core/Jobs.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

/// Below this many units a batch, waking another thread costs more than it saves.
constexpr size_t kEaseOffBatch = 256;
constexpr float kSlowestSpeed = 0.01f;
/// Units whose squared distance is less stand on the same spot.
constexpr float kSameSpot = 0.01f;
constexpr float kGapBetweenKinds = 0.6f;

/// Cells truncate toward zero, so those on the axes are twice as wide. Keys may collide, which the test
/// of distance makes harmless.
int32_t CellKey(Vec3 position) {
    const auto cell = [](float coordinate) {
        return static_cast<uint32_t>(
            static_cast<int32_t>(Clamp(coordinate / EaseOffJobSystem::kCellSize, -1e9f, 1e9f)));
    };
    return static_cast<int32_t>(cell(position.x) * 73856093u ^ cell(position.y) * 19349663u ^
                                cell(position.z) * 83492791u);
}

Vec2 RandomDiagonal() {
    const auto sign = [] { return VLRandom::Range(0, 2) == 0 ? -1.f : 1.f; };
    return Normalized(Vec2{sign(), sign()});
}

/// How far one unit gives way to another, on the ground plane.
Vec2 PushFrom(const EaseOffJobSystem::Body& self, const EaseOffJobSystem::Body& other) {
    if (other.size < self.size)
        return {};
    Vec2 away(self.position.x - other.position.x, self.position.z - other.position.z);
    float sqrDistance = SqrLength(away);
    if (sqrDistance < kSameSpot) {
        away = RandomDiagonal();
        sqrDistance = 1;
    }
    const float gap = (self.radius + other.radius) * (self.unitType == other.unitType ? 1 : kGapBetweenKinds);
    if (gap <= 0 || sqrDistance >= gap * gap)
        return {};

    // Of two team mates that both give way, the faster gives more.
    float share = 1;
    if (other.isMoving && other.team == self.team) {
        const float speed = std::max(self.moveSpeed, kSlowestSpeed);
        share = speed / (speed + (other.moveSpeed > 0 ? other.moveSpeed : kSlowestSpeed));
    }
    const float distance = std::sqrt(sqrDistance);
    return away * ((gap - distance) * share / distance);
}

} // namespace

void EaseOffJobSystem::Run(std::span<Unit* const> units, std::span<Unit* const> moveUnits) {
    bodies.clear();
    auto nextMoving = moveUnits.begin();
    for (const Unit* unit : units) {
        const bool isMoving = nextMoving != moveUnits.end() && *nextMoving == unit;
        nextMoving += isMoving;
        bodies.push_back({unit->Postion(), unit->unitStatus->sizeRadius, unit->unitStatus->moveSpeed,
                          unit->unitData->id, unit->teamType, unit->unitData->unitSizeType, isMoving});
    }
    Resolve();

    // Going only half the way keeps a dense crowd from shaking.
    for (size_t i = 0; i < units.size(); ++i) {
        const Vec3 start = bodies[i].position;
        const std::optional<Vec3> ground =
            Navigation::Sample(start + offsets[i], kGroundReach, units[i]->pathFindInfo.navMeshLayer);
        if (SceneObject* body = units[i]->Body(); body && ground && *ground != start)
            body->SetPosition(start + (*ground - start) * 0.5f);
    }
}

void EaseOffJobSystem::Resolve() {
    grid_.Reset(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i)
        grid_.Add(CellKey(bodies[i].position), static_cast<uint32_t>(i));
    offsets.resize(bodies.size());
    Jobs::ParallelFor(bodies.size(), kEaseOffBatch, [this](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            offsets[i] = Execute(i);
    });
}

Vec3 EaseOffJobSystem::Execute(size_t index) const {
    const Body& self = bodies[index];
    if (!self.isMoving)
        return kZero;
    // Next to an axis two of the nine look-ups land in one cell, whose units then push twice.
    Vec2 push;
    for (const float dz : {-kCellSize, 0.f, kCellSize})
        for (const float dx : {-kCellSize, 0.f, kCellSize})
            grid_.ForEach(CellKey(self.position + Vec3(dx, 0, dz)), [&](uint32_t other) {
                if (other != index)
                    push += PushFrom(self, bodies[other]);
            });
    return {push.x, 0, push.y};
}

} // namespace velmora
