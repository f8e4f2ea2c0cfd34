/*
 * Turns one row of action data into an effect on the target, such as damage, healing, a record or
 * crowd control. The constructor resolves values, length and multipliers; Init then tests for a
 * miss, a dead target and immunity before ExecuteBattleAction branches on the buff style. Update
 * counts time and runs the installed step, if there is one. Destroy ends what the style began, and
 * for delayed actions it is the place where the action happens.
 */
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"

#include "game/battle/Battle.h"
#include "game/battle/log/BL.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/skill/script/SkillScript.h"
#include "game/battle/unit/Unit.h"
#include "game/data/DM.h"
#include "game/data/SkillValueTables.h"
#include "game/data/UnitTables.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

// Update compares the length with exactly this value. Another negative length would end the node
// at its first update.
constexpr float kNeverEnds = -1;

template <class E> bool IsAnyOf(E value, std::initializer_list<E> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

bool StartsCrowdControl(BattleActionType kind) {
    using enum BattleActionType;
    return IsAnyOf(kind, {electric_shock, stun,  exile,       sleep,           freeze,     time_stop,    taunt,
                          confuse,        charm, silence,     blind,           snare,      runpush,      airborne,
                          dominate,       fear,  whirl_float, whirl_explosion, whirl_turn, whirl_attach, hide});
}

bool ForcesMovement(CCType type) {
    using enum CCType;
    return IsAnyOf(type, {knockback, pull, airborne, run_push, dominate, pull_center});
}

// Init uses the same test to decide which styles are checked for immunity.
bool NeedsCrowdControlRow(BuffStyle style) {
    return style == BuffStyle::CC || style == BuffStyle::NoneCCMove;
}

} // namespace

BattleSkillNode_BattleAction::BattleSkillNode_BattleAction(SkillNodeArgs args) : BattleSkillNodeOf(std::move(args)) {
    battleActionNodeData = &nodeData;
    battleAction = DM::Instance->battleActionData[nodeData.battleActionType];
    if (skill)
        skill->SetBattleActionUsed();
    if (battleAction->ccType != CCType::none)
        battleActionCC = DM::Instance->battleActionCCData[battleAction->ccType];
    else if (NeedsCrowdControlRow(battleAction->buffStyle))
        Log::Error("BattleAcionTdata.ccType is none");

    // Has to come first: the distance of pull_center and the fallback length below are taken from
    // the resolved values.
    ResolveValues();
    if (Kind() == BattleActionType::pull_center && value1 > 0)
        nodeData.distance = value1;
    playTimeLength = nodeData.playTimeType == SkillNodeData::PlayTimeType::RealInfinity
                         ? std::numeric_limits<float>::max()
                         : SenderLengthOr(playTimeLength);

    if (VelmoraManager::IsBattleLogOn() && skill && sendUnitBase)
        GetBattle().bl->OnBattleAction(*unitBase, skill->skillIndex, Kind(), *sendUnitBase);
    // The two factors multiply, so 1.5 and 2 give 3.
    multiplier =
        ResolveParam(nodeData.isValueMultiplierParam, nodeData.valueMultiplierParamName, nodeData.valueMultiplier) *
        ResolveParam(nodeData.isValueMultiplier2Param, nodeData.valueMultiplier2ParamName, nodeData.valueMultiplier2);
    distance = ResolveParam(nodeData.isValueDistanceParam, nodeData.valueDistanceParamName, nodeData.distance);
}

BattleActionType BattleSkillNode_BattleAction::Kind() const {
    return battleAction->battleActionType;
}

// Kind is part of the lookup, so damage and damage2 can have different values although both end in
// Strike.
SkillValueData BattleSkillNode_BattleAction::GetSkillValue() const {
    if (!skill)
        return {};
    const Packet_Unit& record = *unitBase->packetData;
    return DM::Instance->unitSkillValue.GetValueData(unitBase->unitData->strId, skill->skillData->skillName,
                                                     record.starType, Kind(), skill->skillLevel,
                                                     record.privateEquipStar > 0);
}

void BattleSkillNode_BattleAction::ResolveValues() {
    // The tuples hold references, so assigning to them writes the members. A given override wins,
    // then the caster's table values, and the defaults of the action row come last.
    auto values = std::tie(value1, value2, value3, playTimeLength);
    auto texts = std::tie(strValue1, strValue2, strValue3);
    if (const auto& given = nodeData.overrideSkillValue) {
        values = std::tuple(given->Value1(), given->Value2(), given->Value3(), given->Duration());
        texts = std::tie(given->value1, given->value2, given->value3);
        showSkillIcon = given->showSkillIcon;
    } else if (const auto [row, group] = GetSkillValue(); row || group) {
        const UnitSkillValue sum = UnitSkillValue::AddSkillValue(*skill->skillData, row, group).value();
        values = std::tie(sum.value1, sum.value2, sum.value3, sum.duration);
    } else {
        values =
            std::tuple(battleAction->Value1(), battleAction->Value2(), battleAction->Value3(), nodeData.playTimeLength);
        texts = std::tie(battleAction->defaultValue1, battleAction->defaultValue2, battleAction->defaultValue3);
    }
}

float BattleSkillNode_BattleAction::ResolveParam(bool useParam, const std::string& name, float literal) const {
    if (!useParam)
        return literal;
    // Without a skill there is no parameter to read. A factor that asks for one becomes 0 and
    // takes the whole multiplier to 0 with it.
    return skill ? skill->GetParamValue(name, literal) : 0;
}

bool BattleSkillNode_BattleAction::IsMiss() const {
    // Blindness affects the skill at index 0; other skills, and actions without a skill, still
    // land.
    return skill && skill->skillIndex == 0 && unitBase->unitStateInfo.blind;
}

bool BattleSkillNode_BattleAction::IsTargetImmune() const {
    const UnitTypeData& type = *sendUnitBase->unitTypeData;
    // The first test goes by style, the second by the type of movement. A knockback of style
    // NoneCCMove therefore gets past immuneAllCC but is stopped by immuneForceMovingCC.
    return (battleAction->buffStyle == BuffStyle::CC && (type.immuneAllCC || sendUnitBase->IsHavingImmuneCCBuff())) ||
           (type.immuneForceMovingCC && ForcesMovement(battleAction->ccType));
}

void BattleSkillNode_BattleAction::Fizzle() {
    // A length of 0 makes the time test in Update fail at once, and it also replaces an endless
    // length.
    playTimeLength = 0;
    resisted_ = true;
}

void BattleSkillNode_BattleAction::Init() {
    using enum BuffStyle;
    if (IsMiss())
        return;
    // What comes with a killing blow starts after the death that would have ended it.
    if (IsAnyOf(battleAction->buffStyle, {Buff, Debuff, CC}) && nodeData.destroyWithUnitDead &&
        !sendUnitBase->IsAlive())
        return Fizzle();
    if (NeedsCrowdControlRow(battleAction->buffStyle)) {
        // Comes before the immunity test, so the skill the target is using hears of the stun even
        // when the target resists it.
        if (Kind() == BattleActionType::stun && sendUnitBase->IsBoxBearWeakness() && sendUnitBase->usingSkill)
            sendUnitBase->usingSkill->OnTrigger({sendUnitBase, nullptr, "OnBoxBearStun", shared_from_this()});
        if (IsTargetImmune())
            return Fizzle();
    }

    // With excuteOnScript set, the script takes the place of ExecuteBattleAction, and without a
    // script the action isn't executed here.
    if (!nodeData.excuteOnScript)
        ExecuteBattleAction();
    else if (skill && skill->skillScript)
        skill->skillScript->ExecutedByBattleAction(*this);

    // Misses and resisted actions have returned by now, so they cause no flinch. Allies of the
    // caster don't flinch either.
    if (nodeData.forceHitAction && IsAnyOf(battleAction->buffStyle, {Debuff, CC, InstantAction, NoneCCMove}) &&
        sendUnitBase && sendUnitBase->teamType != unitBase->teamType)
        sendUnitBase->PlayHitAni();
}

void BattleSkillNode_BattleAction::ExecuteBattleAction() {
    StartEffectSkill();
    switch (battleAction->buffStyle) {
    case BuffStyle::Buff:
    case BuffStyle::Debuff: StartBuff(); break;
    case BuffStyle::ChangeState: AddRecord(); break;
    // The action waits for Destroy.
    case BuffStyle::Delay: break;
    default: Act();
    }

    if (Kind() == BattleActionType::sleep) {
        // Each hit counts up, and reaching value1 moves the time to its end. With a value1 of 2
        // the first hit leaves the target asleep, and after the second the next update ends the
        // node.
        onDamageAction = [this] {
            if (++hitCount_ >= value1)
                playTime = playTimeLength;
        };
    }
    if (nodeData.raiseTrigger.empty())
        return;
    // Raised last, so whatever listens finds the action already started.
    if (nodeData.raiseWithNewNode)
        skill->OnTrigger_WithNewNode({sendUnitBase, nullptr, nodeData.raiseTrigger, shared_from_this()});
    else
        Raise(nodeData.raiseTrigger, sendUnitBase);
}

bool BattleSkillNode_BattleAction::Update(float deltaTime) {
    if (battleAction->buffStyle == BuffStyle::InstantAction)
        return false;
    playTime += deltaTime;
    // Steps take no arguments, so the frame time must be stored before the step runs; Tick reads
    // it from here.
    stepTime_ = deltaTime;
    if (updateStep_)
        (this->*updateStep_)();
    return !needToEnd && (playTimeLength == kNeverEnds || playTime < playTimeLength);
}

void BattleSkillNode_BattleAction::Destroy() {
    // Makes a second call harmless: a record isn't undone twice and a delayed action doesn't
    // strike twice.
    if (std::exchange(destroyed, true))
        return;
    EndEffectSkill();
    switch (battleAction->buffStyle) {
    case BuffStyle::Buff:
    case BuffStyle::Debuff: EndBuff(); break;
    case BuffStyle::CC: EndCrowdControl(); break;
    case BuffStyle::ChangeState: sendUnitBase->RemoveChangeState(*this); break;
    // Act has no case for damage_delay, so that kind strikes directly, while other delayed kinds
    // go through Act.
    case BuffStyle::Delay: Kind() == BattleActionType::damage_delay ? Strike() : Act(); break;
    default: break;
    }
}

void BattleSkillNode_BattleAction::StartEffectSkill() {
    if (battleAction->effectKey.empty() || !Placement::Body(sendUnitBase))
        return;
    if (const BattleSkill* effect = FindSkill(*sendUnitBase, battleAction->effectKey)) {
        // The node runs and later ends its own clone, not the skill listed on the target.
        buffEffect_ = effect->Clone();
        buffEffect_->StartDirecting();
    }
}

void BattleSkillNode_BattleAction::EndEffectSkill() {
    const std::shared_ptr<BattleSkill> effect = std::exchange(buffEffect_, nullptr);
    if (!effect)
        return;
    // A fallen caster may never reach its end step again.
    if (unitBase->IsAlive())
        unitBase->reserveToEndSkillList.push_back(effect);
    else
        effect->EndSkill(false);
}

BattleSkill* BattleSkillNode_BattleAction::FindSkill(const Unit& unit, std::string_view name) {
    const int index = unit.FindSkillIndex(name);
    // A negative index means that the unit has no skill of that name.
    return index < 0 ? nullptr : unit.battleSkill[index].get();
}

void BattleSkillNode_BattleAction::Act() {
    using enum BattleActionType;
    Unit& target = *sendUnitBase;
    UnitStatus& status = *target.unitStatus;
    switch (Kind()) {
    case damage:
    case damage2:
    case damage3:
    case damage4:
    case damage5:
    case damage_dontKill: return Strike();
    // DealDamage multiplies the base by value1, which makes value1 a share of the health here: 0.1
    // of 1000 left is 100, before the multiplier.
    case damage_by_left_hp: return DealDamage(status.hp, DamageType::normal);
    case damage_by_max_hp: return DealDamage(status.maxHp, DamageType::normal);
    case single_raid_stigma_dmg: return DealDamage(status.hp, DamageType::signleRaidStigma);
    case heal:
    case heal2:
    case heal3:
    case heal4:
    case heal5: return BattleAction_heal(unitBase->unitStatus->atk * value1 * multiplier);
    case add_energy: return status.ChargeEnergy(value1, ChargeEnergyType::ByAlly);
    // The loss is a share of skillEnergy: a value1 of 0.5 with a skillEnergy of 100 takes 50.
    case energy_burn: return status.ChargeEnergy(-value1 * status.skillEnergy, ChargeEnergyType::ByEnergyBurn);
    case remove_debuff_one:
    case remove_debuff_all:
    case remove_buff_one: return RemoveRecords();
    case give_immortal_once: return GiveImmortalOnce();
    case box_bear_recover:
        // Both records go first, then the fall-through clears the change states as well.
        target.RemoveBuffByType(box_bear_get_more_dmg);
        target.RemoveBuffByType(stun);
        [[fallthrough]];
    case remove_all_change_state: return target.RemoveAllChangeState();
    case knockback:
    case pull_center: return StartMovement(&BattleSkillNode_BattleAction::Slide);
    default:
        // Kinds that are not listed above and start no crowd control do nothing here.
        if (StartsCrowdControl(Kind()))
            StartCrowdControl();
    }
}

float BattleSkillNode_BattleAction::GetDamage(const Unit& target, bool critical) const {
    const UnitStatus& caster = *unitBase->unitStatus;
    // The floor of 1 applies before the critical factor, so a computed 0.4 with a factor of 1.5
    // gives 1.5. DealDamage scales the result afterwards and can still take it below 1.
    return std::max(caster.CalculateDamage(*target.unitStatus), 1.f) * (critical ? caster.criticalDamageMul : 1);
}

float BattleSkillNode_BattleAction::GetShieldAmount() const {
    return unitBase->unitStatus->atk * value1 * multiplier;
}

void BattleSkillNode_BattleAction::Strike() {
    // criticalChance is a percentage: at 25, rolls below 0.25 are critical.
    const bool critical = VLRandom::Range(0.f, 1.f) < unitBase->unitStatus->criticalChance / 100;
    DealDamage(GetDamage(*sendUnitBase, critical), critical ? DamageType::critical : DamageType::normal);
}

void BattleSkillNode_BattleAction::DealDamage(float base, DamageType type) {
    Unit& target = *sendUnitBase;
    const bool takesOnlyOne =
        target.unitTypeData->singleRaidBoss && target.IsChangeStateOn(BattleActionType::single_raid_damage_only_1);
    // In the damage_only_1 state the 1 replaces the whole product, so neither value1 nor the
    // multiplier changes it. The sum adds up what OnDamage returns over all hits of this node.
    totalFinalApplyDamage += target.OnDamage(skill.Get(), takesOnlyOne ? 1 : base * value1 * multiplier, type, this);
}

void BattleSkillNode_BattleAction::BattleAction_heal(float amount) {
    sendUnitBase->OnHeal(unitBase.Get(), amount);
}

void BattleSkillNode_BattleAction::RemoveRecords() {
    // Works on a copy, so the unit's own list isn't the one being walked while records are
    // removed.
    auto records = sendUnitBase->buff;
    // The predicate names what to leave alone. Removing a buff looks at good records; removing
    // debuffs looks at bad ones of style Debuff, so crowd control stays on the target.
    std::erase_if(records, [&](const auto& record) {
        const BattleActionData& row = *record->battleAction;
        if (Kind() == BattleActionType::remove_buff_one)
            return row.affectType != BattleActionAffectType::good;
        return row.affectType != BattleActionAffectType::bad || row.buffStyle != BuffStyle::Debuff;
    });
    // Every kind but remove_debuff_all is cut down to one random record. The test for an empty
    // list protects the index.
    if (!records.empty() && Kind() != BattleActionType::remove_debuff_all)
        records = {records[VLRandom::Range(0, static_cast<int>(records.size()))]};
    for (const auto& record : records)
        sendUnitBase->RemoveBuff(*record);
}

void BattleSkillNode_BattleAction::GiveImmortalOnce() {
    // The flag belongs to the caster and is set by the first use, so while it stays set further
    // uses change nothing, whichever unit they target.
    if (!std::exchange(unitBase->unitStatus->giveImmortalOnceUsed, true))
        sendUnitBase->unitStatus->immortalOnceGiveUnit = unitBase;
}

bool BattleSkillNode_BattleAction::AddRecord() {
    // The target decides whether it takes the node as a record. The answer is kept because EndBuff
    // must undo nothing for a refused one.
    recorded_ =
        sendUnitBase->AddBattleAction(std::static_pointer_cast<BattleSkillNode_BattleAction>(shared_from_this()));
    return recorded_;
}

} // namespace velmora
