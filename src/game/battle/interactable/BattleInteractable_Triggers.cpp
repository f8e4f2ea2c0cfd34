/*
 * Turns an object's data rows into effects. InvokeTrigger picks the rows of one trigger, in the
 * order they were added, and Run chooses the effect by the row's type. The three value fields are
 * text whose meaning depends on that type, and amounts that do not parse as numbers make gold,
 * experience and spawn rows do nothing. Spawned objects arrive through a routine that outlasts the
 * call and may outlast the object that started it.
 */
#include "game/battle/interactable/BattleInteractable.h"

#include "engine/animation/Animator.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/interactable/BattleInteractable_magnet.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/services/effects/TweenRotation.h"
#include "game/utility/Format.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

constexpr float kSpawnGap = 0.1f;

void OfferCards(Battle& battle, const BattleInteractGroupData& row) {
    const BattlePickUpData* pickUp = DM::Instance->battlePickUpData[row.value1];
    if (!pickUp || battle.destroyed)
        return;
    SelectCardInfo request{.battlePickUpData = pickUp, .unitList = battle.unitManager->allyUnitList};
    // Only the giving types roll a count, between value2 and value3, so a pick_random row needs
    // neither.
    if (row.interactType != OnInteractType::pick_random) {
        request.isGive = true;
        request.pickCount = VLRandom::Range(Parse<int>(row.value2), Parse<int>(row.value3));
    }
    if (row.interactType == OnInteractType::give_roulette)
        BattleScreens::StartRoulette(battle, std::move(request));
    else
        BattleScreens::QueueCardPick(battle, std::move(request));
}

} // namespace

// Rows and callbacks are taken by value because the routine resumes after its caller has returned;
// the data row is only pointed to and must live on. The wait comes before each spawn, so a count
// of 3 spawns at about 0.1, 0.2 and 0.3 seconds. A count of zero goes straight to onFinish, while
// a battle that ends midway skips it.
Routine BattleInteractable::SpawnInteractableRoutine(Handle<Battle> battle, const BattleInteractableData* data,
                                                     Rows rows, Vec3 pos, int count, Action onFinish,
                                                     SpawnCallback onSpawn) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(kSpawnGap);
        if (IsOver(battle))
            co_return;
        BattleInteractable& spawned = battle->interactAgent->AddInteractable(*data, rows, pos);
        // By now the object has been placed and its onSpawn rows have run, so the callback can
        // only adjust what comes after.
        if (onSpawn)
            onSpawn(spawned);
    }
    if (onFinish)
        onFinish();
}

BattleInteractable::Rows BattleInteractable::RowsOf(std::string_view groupId) {
    Rows rows;
    for (const BattleInteractGroupData* row : DM::Instance->battleInteractGroupData.GetInteractionGroup(groupId))
        rows.push_back(*row);
    return rows;
}

void BattleInteractable::AddInteractionData(const BattleInteractGroupData& row) {
    rows_.push_back(row);
}

void BattleInteractable::InvokeTrigger(InteractTriggerType triggerType) {
    for (const BattleInteractGroupData& row : rows_)
        if (row.triggerType == triggerType)
            Guarded([&] { Run(row); });
    // This waits until all the rows have run, because an object of the immediate kind is given
    // back to its pool inside this call. The onDestory rows then run nested in it.
    if (triggerType == InteractTriggerType::onFinish)
        FinishAndDestroy(true);
}

void BattleInteractable::Run(const BattleInteractGroupData& row) {
    switch (row.interactType) {
    case OnInteractType::add_gold:
        if (const std::optional<float> amount = TryParse<float>(row.value1))
            battle_->AddGold(*amount);
        break;
    case OnInteractType::add_exp:
        if (const std::optional<float> amount = TryParse<float>(row.value1)) {
            battle_->AddExp(*amount);
            BattleScreens::OnEarnResourceChange(*battle_);
        }
        break;
    case OnInteractType::give_roulette:
    case OnInteractType::give_random:
    case OnInteractType::pick_random: OfferCards(*battle_, row); break;
    case OnInteractType::spawn_Interactable: SpawnOthers(row); break;
    case OnInteractType::play_sound: SoundManager::Instance->PlaySound(row.value1); break;
    case OnInteractType::play_shake:
        // A prefab without the component simply ignores the row, as with play_ani below.
        if (const Handle<TweenRotation> wobble = gameObject->GetComponentInChildren<TweenRotation>()) {
            wobble->Stop();
            wobble->Play();
        }
        break;
    case OnInteractType::play_ani:
        if (const Handle<Animator> animator = gameObject->GetComponentInChildren<Animator>())
            animator->Play(row.value1);
        break;
    }
}

void BattleInteractable::SpawnOthers(const BattleInteractGroupData& row) {
    const BattleInteractableData* kind = DM::Instance->battleInteractableData.Find(row.value1);
    const std::optional<int> count = TryParse<int>(row.value2);
    if (!kind || !count || battle_->destroyed)
        return;
    // A missing or unreadable value3 counts as 0, so the spread is at least this object's own
    // radius: 1.5 in the row and a radius of 0.5 give 2.
    const float spread = TryParse<float>(row.value3).value_or(0) + data->sizeRadius;
    // The spread is captured by value, as the callback runs after this method has returned. Kinds
    // other than magnet are left where they spawn.
    const auto scatter = [spread](BattleInteractable& spawned) {
        if (auto* pickUp = dynamic_cast<BattleInteractable_magnet*>(&spawned))
            pickUp->SetSizeRadius(spread);
    };
    // The position is read now, because this object may be back in its pool before the first
    // spawn.
    VelmoraManager::Instance->StartRoutine(SpawnInteractableRoutine(battle_, kind, RowsOf(kind->interactGroupId),
                                                                    gameObject->Position(), *count, {}, scatter));
}

} // namespace velmora
