#include "SkillTest.h"

#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/data/SkillTables.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

/// What a skill does that shows: to the one foe beside its caster, to the caster, or to the battle.
enum Effect : unsigned {
    Hurts = 1,    // the foe loses health
    Hinders = 2,  // the foe gets a harmful record: a debuff, a crowd control or a push
    Heals = 4,    // the caster, hurt to half, gains health
    Shields = 8,  // the caster gets a shield
    Boosts = 16,  // the caster gets a good record
    Summons = 32, // more units fight
    Moves = 64,   // the caster ends up elsewhere for a while
};

/// The effects that each skill is meant to have, with every card or without. The skills that are not listed only hurt.
const std::map<std::string, unsigned, std::less<>> kMeantEffects{
    {"005_cecilia_ultimateSkill", Hurts | Hinders},
    {"012_tepes_ultimateSkill", Hurts | Heals},
    {"013_nepe_ultimateSkill", Hurts | Hinders | Shields | Boosts},
    {"016_teru_ultimateSkill", Hurts | Boosts},
    {"022_neel_ultimateSkill", Heals | Boosts},
    {"036_leo_ultimateSkill", Hurts | Boosts | Moves},
    {"038_greg_ultimateSkill", Hurts | Hinders | Boosts},
    {"043_mikel_ultimateSkill", Hurts | Moves},
    {"044_pamela_normalAttack", Hurts | Hinders},
    {"044_pamela_ultimateSkill", Hurts | Hinders},
    {"046_salem_ultimateSkill", Hurts | Hinders},
    {"047_yarka_ultimateSkill", Hurts | Hinders},
    {"048_lucrecia_ultimateSkill", Hurts | Hinders},
    {"050_arzen_ultimateSkill", Hurts | Shields | Boosts},
    {"052_hyur_ultimateSkill", Heals | Boosts},
    {"052_saya_ultimateSkill", Hurts | Hinders | Heals | Boosts},
    {"bossBeleth_entrance", Hinders},
    {"bossBeleth_normalAttack", Hurts | Hinders},
    {"bossBeleth_ultimateSkill", Hurts | Hinders | Boosts},
    {"boxBear_normalAttack", Hurts | Hinders},
    {"boxBear_phase1BoxOut", Hurts | Hinders | Boosts},
    {"boxBear_phase1Hide", Boosts},
    {"boxBear_specialSkill", Hurts | Hinders},
    {"cucumber_normalAttack", Hurts | Hinders | Moves},
    {"dinoScratcher_entrance", 0},
    {"equipBoss_dark_cecilia_entrance", 0},
    {"equipBoss_dark_cecilia_ultimateSkill", Hurts | Summons},
    {"equipBoss_dark_dinoScratcher_entrance", 0},
    {"equipBoss_dark_tepes_entrance", 0},
    {"equipBoss_dark_tepes_ultimateSkill", Hurts | Heals},
    {"laundryBasket_normalAttack", Summons},
    {"lemon_normalAttack", Hurts | Hinders},
    {"magicPenguin_entrance", 0},
    {"magicPenguin_gimmick_1", Hurts | Hinders | Boosts},
    {"magicPenguin_gimmick_2", Hurts | Hinders | Heals | Summons},
    {"magicPenguin_iceSummonTripleStrike", Hurts | Hinders},
    {"magicPenguin_rank_entrance", 0},
    {"magicPenguin_rank_gimmick_1", Hurts | Hinders | Boosts},
    {"magicPenguin_rank_gimmick_2", Hurts | Hinders | Heals | Summons},
    {"magicPenguin_rank_iceSummonTripleStrike", Hurts | Hinders},
    {"moth_specialSkill", Hurts | Moves},
    {"slimePot_entrance", 0},
    {"slimePot_rank_entrance", 0},
    {"slimePot_rank_saucePour", Hurts | Hinders},
    {"slimePot_rank_sauceSlime", Hurts | Summons},
    {"slimePot_saucePour", Hurts | Hinders},
    {"slimePot_sauceSlime", Hurts | Summons},
    {"snowball_normalAttack", Hurts | Hinders},
    {"sprayBottle_normalAttack", Hurts | Hinders},
    {"tinCan_normalAttack", Hurts | Hinders},
    {"tutorialCat_entrance", 0},
    {"tutorialCat_normalAttack", Hurts | Summons},
    {"vacuum_normalAttack", Hurts | Hinders},
    {"windupMouse_normalAttack", Hurts | Hinders},
};

class AuthoredSkillsTest : public SkillTest {
protected:
    void UseEverySkillOf(const UnitData& row, bool awakened) {
        const bool isHero = row.unitType == UnitType::hero;
        Unit& caster = Spawn(row.strId, isHero ? TeamType::player : TeamType::enemy, kZero);
        Unit& foe = Spawn("tinCan", isHero ? TeamType::enemy : TeamType::player, kZero);
        if (awakened)
            battle->AddAbilityList(DM::Instance->abilityData.GetUnitAbilityDataList(row.strId));
        Run(0.1f);

        for (const SkillPtr& skill : caster.battleSkill) {
            if (skill->skillData->skillType == SkillType::skill && skill->skillData->cooldown >= 0) {
                SCOPED_TRACE(skill->skillData->strId + (awakened ? ", with every card" : ""));
                UseAndCheck(caster, *skill, foe);
            }
        }
        caster.SetDying();
        foe.SetDying();
        Run(3);
        EXPECT_EQ(caster.unitState, UnitState::dead) << row.strId;
    }

    void UseAndCheck(Unit& caster, BattleSkill& skill, Unit& foe) {
        // Within everyone's reach, but not so near that their bodies touch.
        caster.Body()->SetPosition(kZero);
        foe.Body()->SetPosition({0, 0, caster.unitStatus->sizeRadius + foe.unitStatus->sizeRadius + 0.3f});
        foe.unitStatus->hp = 1e6f;
        caster.unitStatus->hp = caster.unitStatus->maxHp / 2;
        const float foeHp = foe.unitStatus->hp, casterHp = caster.unitStatus->hp;
        const size_t units = battle->unitManager->allUnitList.size();
        const Vec3 place = caster.Postion();
        // The cards' own buffs are there before the use.
        const auto boosts = Records(caster, BattleActionAffectType::good);

        // Meanwhile the caster has no other skill to choose by itself, whose effects would be counted as this one's.
        for (const SkillPtr& other : caster.battleSkill)
            other->cooldown->isLocked = other.get() != &skill;
        Run(1.1f);
        caster.ReserveToUseSkill(skill.skillIndex);
        unsigned seen = 0;
        const auto note = [&](Effect effect, bool happened) { seen |= happened ? effect : 0u; };
        for (float time = 0; time < 10; time += 0.1f) {
            Run(0.1f);
            note(Hurts, foe.unitStatus->hp < foeHp);
            note(Hinders, Records(foe, BattleActionAffectType::bad) > 0);
            note(Heals, caster.unitStatus->hp > casterHp);
            note(Shields, caster.GetShieldAmount() > 0);
            note(Boosts, Records(caster, BattleActionAffectType::good) > boosts);
            note(Summons, battle->unitManager->allUnitList.size() > units);
            note(Moves, Distance(caster.Postion(), place) > 1);
        }
        const auto meant = kMeantEffects.find(skill.skillData->strId);
        EXPECT_EQ(seen, meant == kMeantEffects.end() ? Hurts : meant->second);
        EXPECT_FALSE(caster.usingSkill);
        EXPECT_TRUE(caster.usedSkill.empty());
        EXPECT_THAT(LeftOver(skill), testing::IsEmpty());

        for (const UnitPtr& unit : battle->unitManager->allUnitList)
            if (unit->parentUnitBase)
                unit->SetDying();
        caster.RemoveAllBuffDebuff();
        foe.RemoveAllBuffDebuff();
        Run(3);
    }

    /// The records of that sort on the unit, apart from the lock that keeps every unit in place.
    static long Records(const Unit& unit, BattleActionAffectType sort) {
        return std::ranges::count_if(unit.GetVaildBuff(), [&](const auto& record) {
            return record->battleAction->affectType == sort && record->Kind() != BattleActionType::dash;
        });
    }

    /// The nodes of a skill that still play, apart from the buffs that are meant to last.
    std::vector<std::string> LeftOver(const BattleSkill& skill) const {
        std::vector<std::string> types;
        for (const BattleSkillNodePtr& node : Nodes().PlayingNodes()) {
            const bool isOwn = node->skill && node->skill->skillData == skill.skillData;
            if (isOwn && !(node->battleAction && node->battleAction->buffStyle == BuffStyle::Buff))
                types.push_back(EnumName(node->baseNodeData->nodeType));
        }
        return types;
    }
};

TEST_F(AuthoredSkillsTest, EverySkillHasTheEffectsItIsMeantToHaveEndsAndLeavesNothingBehind) {
    for (const bool awakened : {false, true}) {
        for (const UnitData& row : DM::Instance->unitData.dataList) {
            if (row.unitBattleType == UnitBattleType::cantBattle || (awakened && row.unitType != UnitType::hero))
                continue;
            UseEverySkillOf(row, awakened);
            game->RunFrames(2);
            EXPECT_EQ(ObjectsInUse(), 0) << row.strId;
        }
    }
}

} // namespace

} // namespace velmora
