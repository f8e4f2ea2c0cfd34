#pragma once

#include "game/battle/BattleInfo.h"
#include "game/battle/movement/PathFindInfo.h"
#include "game/battle/skill/SkillCooldown.h"
#include "game/battle/unit/DamageType.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/UnitBase.h"
#include "game/battle/unit/UnitStateInfo.h"
#include "game/battle/unit/UnitStatus.h"

#include "engine/core/Prefetch.h"

#include <map>
#include <span>

namespace engine {
class Collider;
}

namespace velmora {

struct SkillData;
struct SkillNodeData_BattleAction;
struct SkillSaveData;

ENGINE_ENUM(BattleAnimationType, DontChange, AniBySkill, Idle01, Idle02, Run, Walk, Hit, Stun);

/// One body in a battle: a hero, a monster, the hidden unit of an interactable or the placeholder of a
/// seat. It goes from alive through dying to dead, and back by a revival. The registry makes and ends
/// units; make one only with std::make_shared.
class alignas(kCacheLine) Unit final : public UnitBase, public std::enable_shared_from_this<Unit> {
public:
    using ActionNode = BattleSkillNode_BattleAction;
    using ActionList = std::vector<std::shared_ptr<ActionNode>>;

    /// The id of seat placeholders and hidden units, which are never registered.
    static constexpr int kNoInstanceId = -1;
    static constexpr std::string_view directingName_dungeon_battle_start = "dungeon_battle_start";
    static constexpr std::string_view directingName_dungeon_next_wave = "dungeon_next_wave";
    /// The animator state that plays each kind of animation.
    static const std::map<BattleAnimationType, std::string> aniNameDic;

    Unit(const BattleUnitInfo& info, Battle& owner, int id, TeamType team, Handle<Unit> parent, bool diesWithParent,
         std::shared_ptr<Packet_Unit> record, ObjectHandle obj, bool withUI);
    ~Unit() override;

    void Init();
    bool IsAlive() const { return unitState == UnitState::alive; }
    bool IsPlayerTeam() const { return teamType == TeamType::player; }
    /// False for the kinds that hits cannot kill.
    bool CanDie() const;
    /// The scene object, or null when the unit has lost it.
    SceneObject* Body() const { return body_.Get(); }
    /// Asks for the first step of the way to the body, ahead of a Body().
    void PrefetchBodySlot() const { body_.PrefetchSlot(); }
    /// Where the body is, or last was.
    Vec3 Postion() const {
        const SceneObject* body = Body();
        return body ? body->Position() : lastDeadPos_;
    }
    /// The scene wrapper, when it has an overlay.
    SceneUnitInfo* Overlay() const { return sceneInfo && sceneInfo->ui ? sceneInfo.get() : nullptr; }
    /// What a pass over the units reads of each, for ForEachUnit to ask for ahead: `Own` asks for lines of the
    /// unit itself and `Parts`, once those are in, for what they point to. A light pass that asked for the whole unit
    /// would spend its time on lines it never reads.
    struct AllReads {
        /// The lines that the step reads, which come first.
        static void Own(const Unit& unit) {
            const auto* begin = reinterpret_cast<const char*>(&unit);
            Prefetch(std::span(begin, reinterpret_cast<const char*>(&unit.pathFindInfo + 1)));
        }
        static void Parts(const Unit& unit) {
            Prefetch(unit.unitStatus.get());
            Prefetch(unit.sceneInfo.get());
            Prefetch(unit.cooldowns_);
        }
        /// The body as well, which lies behind the scene wrapper and a handle's slot.
        static constexpr bool kBodyToo = true;
    };
    /// The choice of a skill, which also looks at the unit's target.
    struct ChoiceReads {
        static void Own(const Unit& unit) {
            AskFor(unit.unitStatus, unit.unitStateInfo, unit.remainRenewTime_, unit.targetUnitBase, unit.usingSkill,
                   unit.choosableSkills_, unit.skillTargetCache_, unit.cooldowns_);
        }
        static void Parts(const Unit& unit) {
            Prefetch(unit.unitStatus.get());
            Prefetch(unit.cooldowns_);
            Prefetch(std::span(unit.choosableSkills_));
            if (!unit.skillTargetCache_.empty())
                __builtin_prefetch(unit.skillTargetCache_.data());
        }
        static constexpr bool kBodyToo = true;
    };
    struct DeltaTimeReads {
        static void Own(const Unit& unit) {
            AskFor(unit.battle, unit.usingSkill, unit.deltaTime, unit.buff, unit.isBuffLocked, unit.cacheClearTime_);
        }
        static void Parts(const Unit& unit) {
            if (!unit.buff.empty())
                __builtin_prefetch(unit.buff.data());
        }
    };
    struct TriggerReads {
        static void Own(const Unit& unit) {
            AskFor(unit.usingSkill, unit.usingDirecting, unit.usingPassiveDirecting, unit.usedSkill, unit.deltaTime);
        }
        static void Parts(const Unit& unit) {
            for (const SkillPtr* skill : {&unit.usingSkill, &unit.usingDirecting, &unit.usingPassiveDirecting})
                __builtin_prefetch(skill->get());
            if (!unit.usedSkill.empty())
                __builtin_prefetch(unit.usedSkill.data());
        }
    };
    struct EndSkillReads {
        static void Own(const Unit& unit) {
            AskFor(unit.usingSkill, unit.usingPassiveDirecting, unit.reservedToEndSkill);
        }
        static void Parts(const Unit&) {}
    };
    struct AnimationReads {
        static void Own(const Unit& unit) {
            AskFor(unit.unitStateInfo, unit.pathFindInfo.needToMove, unit.battleSkillNodeList_);
        }
        static void Parts(const Unit&) {}
    };
    /// The body alone.
    struct BodyReads {
        static void Own(const Unit& unit) { AskFor(unit.body_); }
        static void Parts(const Unit&) {}
        static constexpr bool kBodyToo = true;
    };
    /// A step along the path, which also reads the unit's speed and reach.
    struct PathReads {
        static void Own(const Unit& unit) {
            AskFor(unit.deltaTime, unit.body_, unit.unitStatus);
            Prefetch(&unit.pathFindInfo);
        }
        static void Parts(const Unit& unit) { AskFor(unit.unitStatus->attackRange, unit.unitStatus->moveSpeed); }
        static constexpr bool kBodyToo = true;
    };
    /// Whether a sphere of the unit's size, falling onto its place, would touch one of the colliders.
    bool StandsOn(std::span<const Handle<Collider>> colliders) const;
    float attackRangeForMove() const { return unitStatus->attackRange; }

    // The frame.
    void SetDeltaTime(float baseDeltaTime, float baseUnscaledDeltaTime);
    void Update();
    void UpdateByDeltaTime(float df);
    void UpdateSeparatedFrame(float dt);
    void RefreshTarget();
    void UpdateInteraction();
    void OnNotifyUnitDead(Unit& unit);

    Handle<BattleInteractable> NowInteractWith() const { return nowInteractWith_; }
    void SetInteractTarget(Handle<BattleInteractable> target) { interactTarget = target; }
    void SetControlTeamPosition(UnitPtr placeholder) { controlBattleTeamPosUnit = std::move(placeholder); }
    void SetTutorialImmortal(float safeHp);
    /// Remembers enemies only.
    void SetLatestTargetUnit(Unit* unit);
    Unit* GetLatestTargetUnit();
    void ShowLevelUpEffect();

    // Life and death.
    void SetDying();
    void Kill();
    bool IsEndDieDirecting() const;
    void SetDead();
    void Resurrection(float hpPercent);
    void OnChildDead();
    void KillBySkillEditor();
    void HideObjectByKill();
    void ShowObject();
    /// Gives the body back to its pool.
    void DestroyObject();
    /// Lets go of the body without pooling it, and counts as dead from then on.
    void Vanish();
    /// Drops whatever could keep this unit and others alive in a ring. For a unit that has left the battle.
    void ReleaseLinks();

    // Damage. The skill is null for the actions of cards; the attacker is then the caster of the node.
    float OnDamage(BattleSkill* skill, float damage, DamageType damageType, ActionNode* node);
    void OnHeal(Unit* healer, float amount);
    void OnUnitKilledBySkill(const BattleSkill* skill, Unit& killedUnit);
    float GetShieldAmount() const;
    void OnShieldChanged();
    /// Passes one kind of damage hook of each valid buff to `run`. Hooks may deal damage and end buffs, so
    /// the list and each hook are copied first.
    template <class Hook, class Node> void RunHooks(Hook Node::*member, auto run) const {
        for (const std::shared_ptr<Node>& action : ActionList(GetVaildBuff()))
            if (const Hook hook = (*action).*member)
                run(hook);
    }

    // Choosing and using skills.
    /// The index of the first skill so named, or -1.
    int FindSkillIndex(std::string_view skillName) const;
    int GetUltimateSkillIndex() const { return FindSkillIndex("ultimateSkill"); }
    void UpdateUseSkillTargetAndUse();
    int GetBestUseableSkill();
    SkillUseableType IsSkillUseable(int skillIndex);
    Unit* GetUseSkillTarget(int skillIndex, SkillUseableType& cantFindTargetReason);
    void ReserveToUseSkill(int index);
    void UseSkill();
    void ReserveToUseSkillByEditor(std::string_view skillName, std::shared_ptr<SkillSaveData> skillsaveData);
    void UseSkillByEditor(std::shared_ptr<SkillSaveData> skillsaveData);
    void ReserveToEndSkill(bool isAbort, bool removeAllMissile);
    void ReserveToEndSkillForControlMove();
    void UpdateReservedEndSkill();
    void UpdateTriggers();

    // Directings: skills that play as a scripted sequence. An unknown name does nothing.
    void StartDieDirecting();
    void StartPassiveDirecting();
    void StartDirecting(std::string_view directingName);
    void StartDirectingSkill(std::string_view directingName);
    void StartDungeonWaveDirecting(std::string_view directingName);
    void ReserveToEndDirecting();
    void ReserveToEndPassiveDirecting();
    void UpdateDirecting();
    void UpdatePassiveDirecting();

    // Buffs and change states.
    /// Copy the list before running anything that may add or remove a buff.
    const ActionList& GetVaildBuff() const { return isBuffLocked ? UnlockedBuffs() : buff; }
    /// True when the action was added, rather than refused or merged into an earlier one.
    bool AddBattleAction(const std::shared_ptr<ActionNode>& action);
    bool RemoveBuff(ActionNode& action);
    void RemoveBuffByType(BattleActionType battleActionType);
    void RemoveAllBuffDebuff();
    void RemoveChangeState(ActionNode& action);
    void RemoveAllChangeState();
    bool IsChangeStateOn(BattleActionType changeStateType) const;
    bool IsBoxBearWeakness() const { return IsChangeStateOn(BattleActionType::box_bear_weakness); }
    bool IsCantUseSkillTargetByAlly() const { return IsChangeStateOn(BattleActionType::cant_useskill_target_by_ally); }
    bool IsHavingBattleActionTypeOnBuff(BattleActionType battleActionType) const;
    bool IsHavingImmuneCCBuff() const { return IsHavingBattleActionTypeOnBuff(BattleActionType::cc_immune); }
    /// While set, every stun that lands lasts 99 s.
    void SetBoxBearWeakness(bool isSet) { stunsLinger_ = isSet; }
    float GetAttackSpeedMul() const;

    // The abilities of cards.
    bool IsAvailableAbilityTarget(const AbilityData& abilityData) const;
    void RenewAbilityDataList(const AbilityList& abilityDataList);
    void AddBattleActionAbility(const AbilityData& abilityData);
    void RemoveAllAbility();
    int GetAbilityLevel() const { return GetAbilityCount("") + 1; }
    /// Counts the unit's own abilities of that id; the empty name counts them all.
    int GetAbilityCount(std::string_view abilityName) const;
    bool IsAbilityAwaked() const { return isAwake; }

    // Animation and facing.
    void InitAnimation();
    void UpdateAnimation();
    BattleAnimationType GetRecommendedAni() const;
    void PlayAni(BattleAnimationType aniType, float transitionTime);
    /// The node holds the body until it is destroyed.
    void PlayAniBySkill(std::shared_ptr<BattleSkillNode> skillNode, std::string_view aniName, float transitionTime,
                        bool playSubAni);
    void PlayHitAni();
    void SetOverrideHitLayerWeight(float weight) { overrideHitLayerWeight_ = weight; }
    void SetNoIdleHitAni(bool isOn) { noIdleHitAni_ = isOn; }
    void UpdateLookAt(float step);
    void SetLookAtTargetUnitInSkillTime(Handle<Unit> unit) { lookAtTargetInSkillTimeBase = unit; }

private:
    struct CachedTarget {
        int skillIndex;
        Handle<Unit> target;
        SkillUseableType reason;
    };
    struct Contact {
        Handle<Unit> hero;
        float time;
    };
    /// One of the skills that a unit may choose, with what tells whether it is ready: a crowd asks each step, and its
    /// skills' own objects are seldom in the cache.
    struct Choosable {
        const SkillCooldown* cooldown;
        const SkillData* row;
        int index;
    };

    // What the passes of a step read comes first, public and private, packed into as few lines of memory as it fits
    // (the class keeps to lines). In a crowd of a thousand every pass finds the units gone from the nearer caches, and
    // a field among cold ones brings a line of its own. A field that the step does not read goes further down.
public:
    TeamType teamType;
    UnitState unitState = UnitState::alive;
    float deltaTime = 0;
    float normalAttackDeltaTime = 0;
    float attackSpeedMul = 1;
    int reservedToUseSkillIndex = 0;
    int instanceId;
    bool isBoss;
    bool isSkillDirecting = false;
    /// The normal attack is in use, and runs on normalAttackDeltaTime.
    bool isChangedAttackSpeedNormalAttack = false;
    /// Slid by an action since the push-apart last ran: the other heroes do not give way to it.
    bool isCarried = false;
    bool reservedToEndSkill = false;
    bool reservedToEndSkill_isAbort = false;
    bool reservedToEndSkill_controlAdventureMove = false;
    bool reservedToEndDirecting = false;
    bool reservedToEndPassiveDirecting = false;
    bool reservedToUseSkill = false;
    /// While set, heals and the entries of style Buff do not count.
    bool isBuffLocked = false;
    /// Skips one choice of skill, so that renewed abilities are in force before the next use.
    bool renewAbilitySafe = false;

private:
    float remainRenewTime_ = 0;
    float cacheClearTime_ = 1;
    float aliveTime_ = 0;
    BattleAnimationType currentBattleAni_ = BattleAnimationType::DontChange;

public:
    UnitStateInfo unitStateInfo;
    Handle<Unit> targetUnitBase;
    Handle<Unit> moveTargetUnitBase;
    Handle<Unit> lookAtTargetInSkillTimeBase;
    /// The interactable that a hero has been sent to.
    Handle<BattleInteractable> interactTarget;
    /// The placeholder on a hero's seat.
    UnitPtr controlBattleTeamPosUnit;
    ActionList buff;

private:
    /// Those of battleSkill, in its order, which keeps them alive.
    std::span<SkillCooldown> cooldowns_;
    /// Highest index first. No other skill has a cooldown that matters.
    std::vector<Choosable> choosableSkills_;
    std::vector<CachedTarget> skillTargetCache_;
    std::vector<std::shared_ptr<BattleSkillNode>> battleSkillNodeList_;

public:
    /// The effect skills of buffs that have run out.
    std::vector<SkillPtr> reserveToEndSkillList;
    PathFindInfo pathFindInfo;

    // What the step does not read.
    bool isUseUI;
    bool dieWithParent;
    Handle<Unit> parentUnitBase;
    BattleUnitInfo battleUnitInfo;
    /// Set on the hidden unit of an interactable.
    Handle<BattleInteractable> interactable;

    bool isTutorialImmortal = false;
    float tutorialSafeHp = 0;

    SkillPtr ultimateSkill;
    SkillPtr dyingSkill;
    SkillPtr passiveSkill;
    std::shared_ptr<SkillSaveData> reservedTouseSkillForEditorSaveData;

    ActionList changeState;

    AbilityList allAbilityDataList;
    AbilityList unitAbilityDataList;
    AbilityList commonAbilityDataList;
    bool isAwake = false;

private:
    void InitForDead();
    void DropTarget();
    void RefreshBossDisplay();
    void UpdateBodyContact();
    void Strike(Unit& hero);
    void DropLoot(const BattleSkill* skill, const Unit& killedUnit);

    void SortSkills();
    SkillPtr FindSkill(std::string_view skillName) const;
    Unit* SearchSkillTarget(int skillIndex, SkillUseableType& reason);
    void EndUse(SkillPtr& slot);
    /// For one of the unit's own skills, from what the choice has at hand and the unit itself.
    SkillUseableType IsSkillUseable(const Choosable& skill);

    const ActionList& UnlockedBuffs() const;
    bool ResistsRepeatedCC(const ActionNode& action) const;
    void OnActionApplied(ActionNode& action);
    /// Wraps `body` as the unit's scene object.
    void SetScene(ObjectHandle body);
    /// Lets go of the wrapper and its object, handing the wrapper to the caller.
    std::shared_ptr<SceneUnitInfo> TakeScene();

    /// Read only by a monster that touches a hero.
    std::vector<Contact> alreadyHitUnits_;
    Vec3 lastDeadPos_;
    Handle<Unit> latestTarget_;
    Handle<BattleInteractable> nowInteractWith_;

    mutable ActionList unlockedBuffs_;
    bool stunsLinger_ = false;
    /// When each skill, by row id, last landed each kind of crowd control.
    std::map<std::pair<int, CCType>, double> recentAppliedCCs_;
    std::vector<std::shared_ptr<SkillNodeData_BattleAction>> abilityActions_;

    bool noIdleHitAni_ = false;
    std::optional<float> overrideHitLayerWeight_;
};

/// Runs `pass` on each of `units` in order. A battle's units and their parts lie apart in memory, and a pass over
/// hundreds of them would wait on each in turn; the walk asks for what `Reads` names a few places ahead meanwhile.
template <class Reads = Unit::AllReads, class Units, class Pass> void ForEachUnit(const Units& units, Pass&& pass) {
    // Far enough ahead for a crowd of a thousand, whose state comes from the third level of cache.
    constexpr size_t kUnitsAhead = 16;
    constexpr size_t kPartsAhead = kUnitsAhead / 2;
    constexpr size_t kSlotAhead = kPartsAhead - 1;
    constexpr size_t kBodyAhead = kSlotAhead - 1;
    const size_t count = std::size(units);
    for (size_t i = 0; i < count; ++i) {
        if (i + kUnitsAhead < count)
            Reads::Own(*units[i + kUnitsAhead]);
        if (i + kPartsAhead < count)
            Reads::Parts(*units[i + kPartsAhead]);
        // Each step of the way to the body is asked for once the step before it has come in.
        if constexpr (requires { requires Reads::kBodyToo; }) {
            if (i + kSlotAhead < count)
                units[i + kSlotAhead]->PrefetchBodySlot();
            if (i + kBodyAhead < count)
                Prefetch(units[i + kBodyAhead]->Body());
        }
        pass(*units[i]);
    }
}

/// Who a hit comes from: the skill's unit, or else the caster of the node. May be null.
Unit* AttackerOf(const BattleSkill* skill, const BattleSkillNode* node);

} // namespace velmora
