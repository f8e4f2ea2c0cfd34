/*
 * Gives names and numbers to the fixed choices used by the tables, the saves and the code: units,
 * skills, battles, rewards, tutorials, sound and servers. Members count up from 0 unless one is
 * given a value, and the next member goes on from there. Several enums describe the same idea with
 * different numbers, so convert between them by name or by an explicit mapping, not by a cast.
 * Where `count` closes an enum that starts at 0 or at a `none` of -1, it equals the number of
 * members from 0 up and is not a choice itself.
 */
#pragma once

#include "game/utility/Prelude.h"

// Tables name these members and saves hold their numbers: append, and never rename or reorder.

namespace velmora {

// Units, their growth and their sides.

ENGINE_ENUM(UnitType, hero, enemy);
// DM::CheckHeroData passes over heroes marked `cantBattle`, so those may lack skills without being
// logged.
ENGINE_ENUM(UnitBattleType, normal, cantBattle, dinoScratcher, boxBear, gold_goblin, totem, big_boss, iron_dome,
            equipBoss, singleBoss, darkCatDrake, darkDeborah, normalBoss, darkCaesar, singleRaidBoss, magicPenguin,
            magicPenguinRank, slimePot, slimePotRank, beleth);
// With `none` at -1, the classes run from 0 to 4 and can index an array directly, but `none` has
// to be ruled out first.
ENGINE_ENUM(ClassType, none = -1, tanker, meleeAttacker, rangedAttacker, supporter, healer);
// The six camps are 0 to 5, and `none`, `random` and `any` follow as 6, 7 and 8. A zeroed value
// therefore means `darkBox` and not `none`.
ENGINE_ENUM(CampType, darkBox, wildus, brightChuru, mystic, noble, stella, none, random, any);
// `count` is 4, the number of real grades. `undefined` is 5, beyond it, so an array sized by
// `count` has no place for it.
ENGINE_ENUM(GradeType, common, rare, epic, legend, count, undefined);
// The number in each name is its value, `s0` being 0 and `s14` being 14, which makes `count` 15.
ENGINE_ENUM(StarType, none = -1, s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, count);
// The order differs from EquipmentStatCategory: HP is 0 here and 2 there.
ENGINE_ENUM(StatCategory, addHp, addAtk, addArm, addMr);
ENGINE_ENUM(UnitSizeType, S, M, L, XL);
ENGINE_ENUM(BodyType, Normal, Fat, Small);
ENGINE_ENUM(TeamType, player, enemy, npc);
ENGINE_ENUM(UnitState, alive, dying, dead);
ENGINE_ENUM(PassiveType, none, def_up, max_hp_up, global_max_hp_up_except_bright_churu,
            global_max_hp_up_only_bright_churu, def_up_on_low_hp, give_immortal_once, more_energy_on_kill,
            def_up_by_summon_count);
ENGINE_ENUM(UnitPrivateSkillType, newBattleAction, addValue_normalAttack, addValue_skill, newValueByCode,
            addValueByCode, passive);

// Skills and the effects they apply.

ENGINE_ENUM(SkillType, skill, spawnDirecting, dieDirecting, townDirecting, passiveDirecting);
ENGINE_ENUM(SkillUseableType, useable, notInBattle, shortRange, cantFindTarget, cooldownOrNotEnoughEnergy, cantUseByCC);
// New effects go at the end, which is why families are split: `damage3` is 2, while `damage4` and
// `damage5` stand far below it. Grouping them together would shift the numbers of everything in
// between.
ENGINE_ENUM(BattleActionType, damage, damage2, damage3, damage_dontKill, immortal, debuff_immune, cc_immune, dot_immune,
            shield, n_def_shield, atk_up, atk_down, atk_speed_up, lars_atk_speed_up, atk_speed_down, def_up, def_down,
            arm_up, arm_down, mr_up, mr_down, max_hp_up, max_hp_down, critical_rate_up, critical_damage_up,
            heal_amount_up, heal_amount_down, prevent_heal, prevent_buff, life_steal, dot_heal, debuff_resist,
            thorns_aura, resurrection, reset_skill_cooltime, remove_debuff_one, remove_debuff_all, remove_buff_one,
            remove_buff_all, knockback, pull, bleed, poison, burn, electric_shock, stun, exile, sleep, freeze,
            time_stop, taunt, confuse, charm, silence, blind, snare, hit01, hit02, runpush, airborne, dominate, fear,
            hiding, summon, dash, dash_with_collision, heal, reduce_damage, remove_buff_immune, reduce_heal, add_energy,
            energy_burn, immortal_hp1, max_hp_up_add_value, atk_up_add_value, damage_add_value, give_immortal_once,
            cant_useskill_target_by_ally, box_bear_weakness, box_bear_recover, box_bear_get_more_dmg,
            remove_all_change_state, single_raid_groggy, single_raid_gimmick, single_raid_damage_only_1,
            single_raid_get_more_dmg, damage_by_left_hp, damage_by_max_hp, single_raid_get_more_dmg_gimmick, heal2,
            heal3, single_raid_stigma, single_raid_stigma_dmg, atk_up_def_down, pull_center, heal4, heal5, damage4,
            damage5, finn_stigma, damage_delay, finn_stigma_fire, atk_up_fix, atk_down_fix, def_up_fix, def_down_fix,
            arm_up_fix, arm_down_fix, mr_up_fix, mr_down_fix, atk_up_def_down_fix, range_up, change_skill, unlock_skill,
            invincible_shield, moveSpeed_down_attack, lockBuff_attack, lockBuff, moveSpeed_down, heavy_armor,
            bleed_attack, set_skill_param, add_skill_param, mul_skill_param, cooltime_down, awake_effect, babarian,
            whirl_float, whirl_explosion, whirl_turn, whirl_attach, hide, cooltime_down_mul);
ENGINE_ENUM(BattleActionAffectType, good, bad);
// These are broad kinds of effect, whereas BattleActionType names the single effects.
ENGINE_ENUM(BuffStyle, Buff, Debuff, CC, InstantAction, MoveAction, ChangeState, NoneCCMove, Delay);
// Many names also appear in BattleActionType under other numbers: `stun` is 0 here and 45 there.
// Some are spelled differently too, such as `run_push` here and `runpush` there. `none` comes
// last, as 27, so a zeroed value means `stun`.
ENGINE_ENUM(CCType, stun, snare, sleep, silence, blind, exile, confuse, knockback, pull, airborne, freeze, taunt, charm,
            crowd_charm, time_stop, casting, hit01, hit02, run_push, dominate, fear, pull_center, whirl_float,
            whirl_explosion, whirl_turn, whirl_attach, hide, none);
ENGINE_ENUM(BattleActionOverlapAction, None, Ignore, Replace, ReplaceOnlyTime, AddCount);
ENGINE_ENUM(BattleMoveType, Amount, FrontOfTarget, BackOfTarget, KnockbackOnX);
ENGINE_ENUM(BattleMoveDirType, ToSkillUser, ToTarget, ToForward, ToBattleObject);
ENGINE_ENUM(NotationType, percent0, percent1, percent2, percent3, count, tick, decimal1, decimal2);

// Stages, waves and battlefield objects.

ENGINE_ENUM(StageType, none, tower, lobby, outField, count);
// Shares `lobby` and `outField` with StageType, but one higher: `lobby` is 3 here and 2 there,
// `outField` 4 here and 3 there.
ENGINE_ENUM(BattleType, skillEditor, simulator, arena, lobby, outField, count);
// Mixes the phases of a battle with its results. `win`, `defeat` and `draw` are 5 to 7, and
// `battleEnd` follows them as 8, so a test for "past `nextWaveDirecting`" takes in all four.
ENGINE_ENUM(BattleEndState, ready, battleStartDirecting, inBattle, waitForNextWave, nextWaveDirecting, win, defeat,
            draw, battleEnd);
ENGINE_ENUM(SpawnType, Asc, Desc, Random);
ENGINE_ENUM(WaveLineContinueType, None, Kill_All, Kill_Boss, Interact_All, Interact_AllExceptDrop, ForceStop, Finish);
ENGINE_ENUM(InteractionType, magnet, contect, hit);
ENGINE_ENUM(OnInteractType, add_gold, add_exp, give_roulette, give_random, pick_random, spawn_Interactable, play_sound,
            play_shake, play_ani);
ENGINE_ENUM(InteractDestroyType, immediate, delay, sink);
ENGINE_ENUM(InteractTriggerType, onSpawn, onFinish, onHit, onDestory, onDestoryByTime);

// The cards offered in battle.

ENGINE_ENUM(BattlePickUpType, none, unit_my, unit_other, ability_unit, ability_common, tutorial_ability);
// `none` takes 0, so `common`, `rare` and `epic` are one higher than in GradeType: `epic` is 3
// here and 2 there.
ENGINE_ENUM(BattlePickUpRareType, none, common, rare, epic, awake);
// Covers only abilities. BattlePickUpType has a separate member for each of the two,
// `ability_unit` and `ability_common`, at 3 and 4.
ENGINE_ENUM(AbilityType, unit, common);
ENGINE_ENUM(AbilityActiveCondition, always, standing, never);
ENGINE_ENUM(AbilityTargetType, all, unit, unitClass, skillParam, notAwaken, lowestLevel, leader);
ENGINE_ENUM(AbilityActionType, useBattleAction, pickUnitAbility, giveUnitAbility, mulAwareRange, useSkill);

// Rewards, items and equipment.

ENGINE_ENUM(ResourceType, none = -1, userExp, gem, gold, energy, goldSecond, heroExp, heroExpSecond, equipExp,
            equipExpSecond, goldMin, heroExpMin, equipExpMin, soulStone, equipment, invenItem, unit, battleCoin,
            arenaCoin, guildCoin, arenaTicket, arenaTeamTicket, arenaGlobalTicket, dungeonDefenseTicket,
            dungeonCatTowerTicket, dungeonReserved1Ticket, dungeonReserved2Ticket, dungeonReserved3Ticket,
            dungeonReserved4Ticket, dungeonReserved5Ticket, dungeonReserved6Ticket, guildRaidTicket, mazeTicket,
            adSkipTicket, equipDungeonTicket, singleBossTicket, reserved_temp1, reserved_temp2, trophy, ad, guildExp,
            guildContributionPoint, deco, iap, mileage, seasonPass, seasonPassPoint, randomBox, singleRaidCoin,
            profileFrame, count);
// From `battleCoin` to `adSkipTicket` each value is 16 below its ResourceType namesake, but the
// two random box tickets break the pattern: `equipDungeonTicket` is 19 here and 33 there, and
// `mileage` is 21 against 43. The reserved members fill 23 to 33, so `count` is 34 and an array
// sized by it has places for them as well.
ENGINE_ENUM(UserAssetType, none = -1, battleCoin, arenaCoin, guildCoin, arenaTicket, arenaTeamTicket, arenaGlobalTicket,
            dungeonDefenseTicket, dungeonCatTowerTicket, dungeonReserved1Ticket, dungeonReserved2Ticket,
            dungeonReserved3Ticket, dungeonReserved4Ticket, dungeonReserved5Ticket, dungeonReserved6Ticket,
            guildRaidTicket, mazeTicket, adSkipTicket, randomBoxNormalTicket, randomBoxPickUpTicket, equipDungeonTicket,
            singleBossTicket, mileage, singleRaidCoin, reserved3, reserved4, reserved5, reserved6, reserved7, reserved8,
            reserved9, reserved10, reserved11, reserved12, reserved13, count);
ENGINE_ENUM(RewardValueType, none = -1, i, d, a, e, s);
ENGINE_ENUM(CountShowType, integer, numberFormat, time);
ENGINE_ENUM(IconPathType, resource, soulStone, equipment, itemData, unit, seasonPass, seasonPassPoint, deco,
            profileFrame);
ENGINE_ENUM(ItemType, normal, heroExpHour, equipExpHour, goldHour, equipBox, equipment, stone, guildExp, cashBuy,
            skillLevel, equipmentPiece, randomBox, epicUnitCloudPiece, choiceBox);
// The four slots are 0 to 3 and `count` is 4. `none`, at -1, must not be used as an index.
ENGINE_ENUM(EquipType, none = -1, weapon, armor, helmet, shoes, count);
ENGINE_ENUM(EquipmentStatCategory, none = -1, MR, ARM, HP, ATK, Critical);
// Ends in `enumCount`, which is 7, where other enums use `count`. The stats are ordered
// differently from EquipmentStatCategory: HP is 3 here and 2 there.
ENGINE_ENUM(AccOptionCategory, none = -1, atk_increase, arm_increase, mr_increase, hp_increase,
            critical_probability_increase, initial_energy_increase, critical_damage_increase, enumCount);

// Tutorials.

ENGINE_ENUM(TutorialCategory, main, clear_reward, level_up, equip, outfield, patrol, level_max);
ENGINE_ENUM(TutorialClearBy, client, server, both);
ENGINE_ENUM(TutorialReadyConditionType, beforeTutorialCleared, stageCleared, facilityLevelReach20, haveBattleCoin,
            firstBlacksmithUpgrade);
// `auto` is a C++ keyword and cannot name a member, hence the underscore.
ENGINE_ENUM(TutorialGoalCheckType, manual, auto_);
// Listed in the order of progress, so a comparison by number follows it. Clearing and being
// rewarded are separate steps, 3 and 4.
ENGINE_ENUM(TutorialProgressType, NotReady, Ready, Started, Cleared, Rewarded);
ENGINE_ENUM(UITutorialDialogBaseType, leftTop, top, rightTop, left, center, right, leftBottom, bottom, rightBottom,
            custom, none);
// The nine positions have the same numbers, 0 to 8, as in UITutorialDialogBaseType. That enum's
// `custom` and `none`, 9 and 10, have no counterpart here.
ENGINE_ENUM(UIPivotType, leftTop, top, rightTop, left, center, right, leftBottom, bottom, rightBottom);

// Sound.

ENGINE_ENUM(SoundType, None = -1, BGM, UI, Voice, SFX, count);

// Servers and stores.

ENGINE_ENUM(ServerServiceType, Local, Test, Stage, Production, JapanAbTest1, JapanAbTest2, JapanAbTest3);
// `None` is the last member, 7, so a zeroed value means `KR` and not an unset region.
ENGINE_ENUM(ServerWorldType, KR, US, JP, Asia1, EU, Asia2, ME, None);
ENGINE_ENUM(ServerState, InService, UnderMaintenance);
// Matches ServerServiceType from 0 to 4. `JapanAbTest2` and `JapanAbTest3`, 5 and 6 there, have no
// member here.
ENGINE_ENUM(ConnectServerType, Local, Test, Stage, Production, JapanAbTest1);
ENGINE_ENUM(MarketType, Google, Apple, OneStore);
// Failure is 0 and success is 1, so a zeroed result reads as failed. The explicit values start
// blocks with gaps between them: a member added after `NotEnoughResource`, which is 202, becomes
// 203 and leaves the block at 300 unmoved. Adding one in the middle of a block shifts the rest of
// that block.
ENGINE_ENUM(NetResultType, Failed, Success, InternalError, WrongRequest, WrongParam, AuthL_ConnectToGameServer = 50,
            AuthL_NoAvailableGameServer, SessionExpire = 100, Relogin, GameRestart, ShowNotice, DownloadData,
            UpdateGame, UnderMaintenance, LoggedOutByNewLogin, WrongSeq, GameQuit, NotEnoughGold = 200, NotEnoughGem,
            NotEnoughResource, SetNickname_AlreadyExist = 300, BattleStart_ArenaTargetCantFind, EndBattle_Expire,
            EndBattle_BattleIgnored, EndBattle_RaidExpired, BuyShop_RefreshShowcase, Arena_InSettlement = 400,
            Arena_RefreshCountIsOver, GuildNotFound = 500, GuildAttendance_NotYet, GuildCancelJoin_GuildNotFound,
            GuildCreate_AlreadyBelongToGuild, GuildCreate_WrongName, GuildCreate_ExistName, Guild_NoPermission,
            GuildQuitWaiting, GuildJoin_AlreadyJoined, GuildJoin_MemberFull, GuildJoin_GuildRequestFull,
            GuildJoin_MyRequestFull, GuildJoin_AlreadySendRequest, GuildJoin_Success_Request, GuildJoin_Success_Denied,
            GuildRaid_InSettlement, GuildChangeGrade_SubMasterExist, Social_DoNotExistInDB = 600, Social_Blocked,
            Social_ExceedMaxQuestPerUser, Social_ExceedMaxQuestPerDay, Social_AlreadyVisiting, Social_NotReady,
            Social_WithdrawUser, Withdraw_NeedExitGuild, Withdraw_NeedNoFollow, PickupTimeOut, AlreadyUsedCoupon,
            ExpiredCoupon, ExceedDecoCount, NotInSingleRaidSeason, CouldntFindUser, ExceedInviteUserCount = 700,
            DifferentServerType, CouponNotExist, AlreadyUsedSerialCode);
// Shares names with NetResultType but not numbers: `Relogin` is 2 here and 101 there.
ENGINE_ENUM(NetResultActionType, None, ShowConfirmPopup, Relogin, GameQuit, ShowNotice, DownloadData, GotoMarket,
            UnderMaintenance);

} // namespace velmora
