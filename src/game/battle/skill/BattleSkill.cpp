/*
 * Runs one skill of a unit, from binding its definition to ending a use. ResetSkill binds the
 * shared definition; UseSkill or StartDirecting copies its enabled nodes into a list for the run,
 * Update or UpdateDirecting moves the clock and passes over the nodes that are due by time, and
 * EndSkill clears the run. When its time is up a run does not end itself but asks the caster to
 * reserve the end. Cards change the parameter copies that ResetSkillParam makes, not the
 * definition, so those copies must be renewed before the nodes of a use start.
 */
#include "game/battle/skill/BattleSkill.h"

#include "game/battle/Battle.h"
#include "game/battle/log/BL.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/skill/script/SkillScript.h"
#include "game/battle/unit/Unit.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

constexpr float kLengthOfEmptySkill = 3;
constexpr float kPlannedActionLength = 0.1f;

// One empty definition stands in for a missing one, so skillSaveData is never null after
// ResetSkill and loops over its nodes simply do nothing. It is shared between skills: a write to
// it through one would show in the others.
std::shared_ptr<SkillSaveData> EmptyDefinition() {
    static const auto empty = std::make_shared<SkillSaveData>();
    return empty;
}

// A kind that is neither set nor add falls through to Mul, so callers must pass one of the three
// parameter kinds. A text that the parameter refuses is logged and the remaining cards still get
// their turn.
void ApplyParamBuff(SkillParamData& param, BattleActionType kind, const std::string& text) {
    const bool applied = kind == BattleActionType::set_skill_param   ? param.SetValue(text)
                         : kind == BattleActionType::add_skill_param ? param.Add(text)
                                                                     : param.Mul(text);
    if (!applied)
        Log::Warning("[Skill] {} skipped: '{}' is no {} for '{}'", EnumName(kind), text, EnumName(param.type),
                     param.name);
}

/// Of two parameters with one name the later counts.
template <class Params> auto* FindLastParam(Params& params, std::string_view name) {
    // With a=1, b=2, a=3 a search for a meets the 3 first. The pointer goes into the container
    // itself, so it is good until that container is refilled or grows.
    const auto found = std::ranges::find(params.rbegin(), params.rend(), name, &SkillParamData::name);
    return found == params.rend() ? nullptr : &*found;
}

} // namespace

// Members are initialised in the order of their declaration: cooldown comes before keptCooldown_,
// so kept is still full when its pointer is read and is moved from afterwards. With the two
// declarations swapped, cooldown would quietly point at ownCooldown_.
BattleSkill::BattleSkill(int skillIndex, Handle<Battle> battle, Handle<BattleSkillNodeManager> skillNodeManager,
                         Handle<Unit> unitBase, const SkillData* skillData, std::shared_ptr<SkillCooldown> kept)
    : battle(battle), skillNodeManager(skillNodeManager), skillData(&Require(skillData)), unitBase(unitBase),
      skillIndex(skillIndex), skillLevel(unitBase ? unitBase->packetData->skillLevel : 0),
      cooldown(kept ? kept.get() : &ownCooldown_), keptCooldown_(std::move(kept)) {
    cooldown->isLocked = skillData->lockOnStart;
    cooldown->isNormalAttack = skillData->skillName == "normalAttack";
    ResetSkill(ResourceManager::Instance->GetSkillNodes(skillData->skillSetName, skillData->skillName));
}

// Of several filters for a move target or a use target the last one counts, while sub-targets
// gather in the definition's order. The pointers lead into skillSaveData, so they are cleared and
// found again whenever another definition is bound.
void BattleSkill::ResetSkill(std::shared_ptr<SkillSaveData> definition) {
    skillSaveData = definition ? std::move(definition) : EmptyDefinition();
    moveToUnitTargetFilter = useSkillTargetFilter = nullptr;
    subSkillTargetFilter.clear();
    for (BattleTargetFilter& filter : skillSaveData->battleTargetFilters) {
        switch (filter.targetType) {
        case BattleTargetType::findMoveTarget: moveToUnitTargetFilter = &filter; break;
        case BattleTargetType::findUseSkillTarget: useSkillTargetFilter = &filter; break;
        case BattleTargetType::findSkillSubTarget: subSkillTargetFilter.push_back(&filter); break;
        }
    }
    isInUse = critical = false;
    playTime = 0;
    nodesInSkillUse.clear();
    skillScript = nullptr;
    if (!skillData->canUseSkillOnStart)
        ResetCooldownTime();
}

// The copy gets no kept cooldown and so counts on its own, apart from the unit's. It is built from
// the row again, with cooltimeDown and cooltimeDownMul back at 0 and 1.
std::shared_ptr<BattleSkill> BattleSkill::Clone() const {
    return std::make_shared<BattleSkill>(skillIndex, battle, skillNodeManager, unitBase, skillData);
}

float BattleSkill::CooldownTimeLength() const {
    // The flat change comes before the factor: a row of 10 with cooltimeDown -2 and a factor of
    // 0.5 gives (10 - 2) * 0.5 = 4.
    const float length = (skillData->cooldown + cooltimeDown) * cooltimeDownMul;
    if (skillIndex != 0 || !unitBase || length == 0)
        return length;
    // Attack speed shortens the normal attack alone: a length of 1 with a base speed of 1 and a
    // unit speed of 2 becomes 0.5.
    return length / (DM::Instance->unitBaseStat.attackSpeed * unitBase->unitStatus->attackSpeed);
}

// Without a caster the energy counts as 0, so a row that asks for energy is refused.
bool BattleSkill::CheckCooldownEnergy() const {
    return CheckCooldownEnergy(*cooldown, *skillData, unitBase ? unitBase->unitStatus->skillEnergy : 0);
}

bool BattleSkill::CantUseByCC() const {
    return CantUseByCC(skillIndex, unitBase->unitStateInfo);
}

bool BattleSkill::CantUseByCC(int skillIndex, const UnitStateInfo& caster) {
    return skillIndex == 0 ? caster.cantAttack : caster.cantSkill;
}

// The chance is a percentage: 25 makes the draw succeed below 0.25. The result stays in critical
// until the next draw or ResetSkill.
void BattleSkill::SetCritical() {
    critical = VLRandom::Range(0.f, 1.f) < unitBase->unitStatus->criticalChance / 100;
}

void BattleSkill::ResetSkillParam() {
    using enum BattleActionType;
    paramDict = skillSaveData->paramDatas;
    if (paramDict.empty())
        return;
    // The kinds form the outer loop, so sets come before adds and adds before factors, whatever
    // the order of the cards. A stored 10 with a set to 20 and an add of 5 gives 25; were the add
    // applied first, the set would wipe it out.
    for (const BattleActionType kind : {set_skill_param, add_skill_param, mul_skill_param})
        for (const auto& buff : unitBase->GetVaildBuff())
            if (buff->battleAction->battleActionType == kind && buff->strValue1 == skillData->skillName)
                if (SkillParamData* param = FindLastParam(paramDict, buff->strValue2))
                    ApplyParamBuff(*param, kind, buff->strValue3);
}

const SkillParamData* BattleSkill::FindParam(std::string_view name) const {
    return FindLastParam(paramDict, name);
}

// Reads paramDict, which stays empty until ResetSkillParam has run; before that a lookup ends in
// the warning and the fallback. An empty name counts as missing.
template <class T> T BattleSkill::GetParamValue(std::string_view name, T fallback) const {
    const SkillParamData* param = name.empty() ? nullptr : FindParam(name);
    if (!param) {
        Log::Warning("[Skill] 파라미터 '{}' 를 찾을 수 없습니다", name);
        return fallback;
    }
    const std::optional<T> value = param->As<T>();
    if (!value)
        Log::Warning("[Skill] 파라미터 '{}' 타입 불일치 또는 변환 실패", name);
    return value.value_or(fallback);
}

// The template's body is in this source file, so other files can link just to the types
// instantiated here. A further type needs its own line.
template bool BattleSkill::GetParamValue(std::string_view, bool) const;
template int BattleSkill::GetParamValue(std::string_view, int) const;
template float BattleSkill::GetParamValue(std::string_view, float) const;

// A stored 10 that cards bring to 15 gives 5, and a lowered value gives a negative amount. The
// stored value is also the fallback, so a failed conversion comes out as 0.
float BattleSkill::AddedFloatAmount(std::string_view name) const {
    const SkillParamData* stored = skillSaveData->FindParam(name);
    return stored ? GetParamValue(name, stored->f) - stored->f : 0;
}

// Parameters are renewed first, so that the script and the starting nodes read values with this
// use's cards in them. The script knows its skill before the nodes start, but gets its unit and
// its StartSkill call after them.
void BattleSkill::UseSkill(Handle<Unit> target) {
    ResetSkillParam();
    battleActionExecuted_controlAdventure = false;
    ResetCooldownTime();
    unitBase->unitStatus->OnUseSkill(*this);
    skillScript = SkillScript::CreateScript(*skillData);
    if (skillScript)
        skillScript->skill = this;
    StartRun(target);
    if (skillScript) {
        skillScript->SetUnit(unitBase);
        skillScript->StartSkill();
    }
    battle->bl->OnUseSkill(*unitBase, skillIndex, target.Get());
}

void BattleSkill::StartDirecting() {
    skillScript = nullptr;
    StartRun(nullptr);
}

void BattleSkill::StartRun(Handle<Unit> target) {
    targetUnitBase = target;
    isInUse = true;
    playTime = 0;
    nodesInSkillUse = skillSaveData->nodes;
    // The list holds shared pointers, so dropping disabled nodes here leaves the definition whole
    // for the next use.
    std::erase_if(nodesInSkillUse, [](const SkillNodeDataPtr& node) { return !node->enable; });
    SetSkillTimeLength();
    PlayNodes(nodesInSkillUse, SkillNodeData::TriggerType::SkillStarting, {});
}

bool BattleSkill::MayRunForCaster(const SkillNodeData& node) const {
    return !node.privateWeapon || unitBase->packetData->privateEquipStar > 0;
}

// Finds the latest end among the enabled nodes: one at 1.5 that plays for 2 ends at 3.5, a battle
// action at 4 counts until 4.1, so the result is 4.1. Nodes that wait for a trigger have no known
// start and are left out. It also sets existSkillEndNode, which Advance reads, so it is more than
// a query.
float BattleSkill::GetExpectedSkillTimeLength() {
    using enum SkillNodeData::TriggerType;
    existSkillEndNode = false;
    float length = 0;
    for (const SkillNodeDataPtr& node : skillSaveData->nodes) {
        if (!node->enable)
            continue;
        existSkillEndNode |= node->nodeType == SkillNodeType::SkillEnd;
        const float start = node->triggerType == AtTime ? node->startTime : 0;
        if (node->nodeType == SkillNodeType::BattleAction) {
            if (node->triggerType == AtTime && MayRunForCaster(*node))
                length = std::max(length, start + kPlannedActionLength);
        } else if (node->triggerType != OnTrigger) {
            length = std::max(length, start + node->GetPlayTimeLength(*unitBase));
        }
    }
    return length > 0 ? length : kLengthOfEmptySkill;
}

bool BattleSkill::Advance(float deltaTime) {
    if (!isInUse)
        return false;
    playTime += deltaTime;
    PlayNodes(nodesInSkillUse, SkillNodeData::TriggerType::AtTime, {});
    // With an end node the clock alone does not finish the run. Without one this stays true on
    // each later step until EndSkill clears isInUse, so the request to the caster is repeated.
    return !existSkillEndNode && playTime >= playTimeLength;
}

void BattleSkill::Update(float deltaTime) {
    if (Advance(deltaTime))
        unitBase->ReserveToEndSkill(false, false);
}

void BattleSkill::UpdateDirecting(float deltaTime) {
    if (Advance(deltaTime))
        RequestDirectingEnd();
}

void BattleSkill::RequestEnd() {
    // A directing that a card makes a hero use runs in the place of its skills, and has to end from there.
    if (skillData->skillType == SkillType::skill || unitBase->usingSkill.get() == this)
        unitBase->ReserveToEndSkill(false, false);
    else
        RequestDirectingEnd();
}

void BattleSkill::RequestDirectingEnd() {
    if (skillData->skillType == SkillType::passiveDirecting)
        unitBase->ReserveToEndPassiveDirecting();
    else
        unitBase->ReserveToEndDirecting();
}

// Does nothing for a run that has already ended. isInUse is cleared before nodes and script are
// told, so a call that comes back here from one of them stops at the check.
void BattleSkill::EndSkill(bool aborted) {
    if (!isInUse)
        return;
    // The nodes that end here may be the last owners of this skill.
    const auto self = shared_from_this();
    battleActionExecuted_controlAdventure = isInUse = false;
    isAborted = aborted;
    playTime = 0;

    std::vector<Handle<BattleSkillNode>> lingering = skillNodeManager->EndSkill(*this);
    for (const Handle<BattleSkillNode>& node : lingering)
        node->SetSkillEnd();
    // What lingers takes a copy of the run's nodes along, because its later triggers may still
    // start some of them. The copy has to be made before the list is cleared below.
    if (!lingering.empty())
        remainSkillNodes.push_back({.nodes = std::move(lingering), .nodesInSkillUse = nodesInSkillUse});
    nodesInSkillUse.clear();
    // The field is emptied before the call, and the local pointer keeps the script alive until its
    // EndSkill returns.
    if (const auto script = std::exchange(skillScript, nullptr))
        script->EndSkill();
}

} // namespace velmora
