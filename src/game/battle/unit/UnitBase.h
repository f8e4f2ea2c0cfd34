#pragma once

#include "game/battle/BattleFwd.h"

namespace velmora {

struct UnitTypeData;

/// The part of a unit that its skills work with: its rows, stats, body and skills.
class UnitBase : public Handled {
public:
    ~UnitBase() override;

    Handle<Battle> battle;
    std::shared_ptr<Packet_Unit> packetData;
    const UnitData* unitData = nullptr;
    const UnitTypeData* unitTypeData = nullptr;
    std::unique_ptr<UnitStatus> unitStatus;
    /// Null once a monster is dead, and for every unit after the battle.
    std::shared_ptr<SceneUnitInfo> sceneInfo;

protected:
    /// The wrapper's object, kept beside the wrapper as well: a search over a crowd reads where each unit is,
    /// and going through the wrapper would wait once more on every one. Set and cleared with the wrapper.
    ObjectHandle body_;

public:
    /// The normal attack comes first.
    std::vector<SkillPtr> battleSkill;
    /// The copy that runs the present use.
    SkillPtr usingSkill;
    SkillPtr usingDirecting;
    SkillPtr usingPassiveDirecting;
    /// Ended uses whose missiles and objects are still about.
    std::vector<SkillPtr> usedSkill;

protected:
    UnitBase(Battle& owner, std::shared_ptr<Packet_Unit> record);
};

} // namespace velmora
