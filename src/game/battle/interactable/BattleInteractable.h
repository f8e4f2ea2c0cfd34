#pragma once

#include "game/battle/BattleFwd.h"

#include <span>

namespace velmora {

class BattleInteractAgent;
struct BattleInteractableData;
struct BattleInteractGroupData;

/// A thing on the field that is no fighter: a drop, a chest, a tree. A hidden unit stands for it wherever
/// a unit is needed. What it gives is data: the rows of its group, run at each of its triggers.
class BattleInteractable : public Handled, public std::enable_shared_from_this<BattleInteractable> {
public:
    using Rows = std::vector<BattleInteractGroupData>;
    using SpawnCallback = std::function<void(BattleInteractable&)>;

    /// Adds `count` interactables at one place, a tenth of a second apart, for as long as the battle lasts.
    static Routine SpawnInteractableRoutine(Handle<Battle> battle, const BattleInteractableData* data, Rows rows,
                                            Vec3 pos, int count, Action onFinish = {}, SpawnCallback onSpawn = {});
    static Rows RowsOf(std::string_view groupId);
    /// The first of the units that is nearer than `range`.
    static Unit* CheckNearBy(Vec3 objPos, std::span<const UnitPtr> toCheck, float range);

    ~BattleInteractable() override;

    /// Whether heroes have to walk up to it and hit it.
    virtual bool IsNeedInteractingUnit() const { return false; }
    virtual float CloseToHitDistance() const;
    virtual void ManualUpdate(float deltaTime);
    virtual void OnCollision(Unit&) {}
    /// One blow; the attacker may be unknown.
    virtual void OnHit(Unit*) {}
    virtual void StartHitDirecting(Unit&) {}

    void AddInteractionData(const BattleInteractGroupData& row);
    void InvokeTrigger(InteractTriggerType triggerType);
    void SetPosition(Vec3 pos) { gameObject->SetPosition(pos); }
    bool IsCloseToHit(const Unit& hero) const;
    /// The first of the units that stands on one of the object's colliders.
    Unit* CheckCollision(std::span<const UnitPtr> units) const;

    void AttachInteractUnit(Unit& hero);
    void DetachInteractUnit(Unit& hero);
    void DetachAllInteractUnit() { KeepInteractUnits(0); }
    void DetachAllUnitExceptOne() { KeepInteractUnits(1); }
    const std::vector<Handle<Unit>>& InteractUnitList() const { return interactUnitList_; }

    bool IsFinished() const { return isFinished_; }
    /// Runs the last trigger and gives the object back to its pool.
    void Destroy(bool isInteracted);

    const BattleInteractableData* data;
    ObjectHandle gameObject;
    UnitPtr unit;
    /// Counts only for a kind that has a lifetime.
    float sumTime = 0;

protected:
    BattleInteractable(Battle& battle, const BattleInteractableData& row);

    /// Shows the used look and finishes, with all that the onFinish rows give.
    void OnInteractionFinish();
    /// Takes off the object whatever the kind has put on it.
    virtual void OnRelease() {}

    Handle<Battle> battle_;
    /// Where labels go.
    ObjectHandle uiTop_;

private:
    void Run(const BattleInteractGroupData& row);
    void SpawnOthers(const BattleInteractGroupData& row);
    void ShowUsed(bool isUsed);
    void KeepInteractUnits(size_t count);
    void FinishAndDestroy(bool isInteracted);
    static Routine DestroyLater(std::shared_ptr<BattleInteractable> self, bool isInteracted);

    ObjectHandle idleLook_;
    ObjectHandle usedLook_;
    Rows rows_;
    std::vector<Handle<Unit>> interactUnitList_;
    bool isFinished_ = false;
};

} // namespace velmora
