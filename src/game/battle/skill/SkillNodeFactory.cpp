/*
 * Turns skill file entries into node data, and node data into running nodes, through one table
 * indexed by SkillNodeType. Each table entry pairs the reader of a node class's data with the
 * builder of the node itself. Reading picks the entry by the "$type" tag, while building picks it
 * by the data's nodeType.
 */
#include "game/battle/skill/SkillNodeFactory.h"

#include "game/battle/skill/node/BattleSkillNode_AniSetting.h"
#include "game/battle/skill/node/BattleSkillNode_Animation.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/skill/node/BattleSkillNode_BattleObject.h"
#include "game/battle/skill/node/BattleSkillNode_CameraShake.h"
#include "game/battle/skill/node/BattleSkillNode_ChangeColor.h"
#include "game/battle/skill/node/BattleSkillNode_ChangeEnvColor.h"
#include "game/battle/skill/node/BattleSkillNode_ChangeMaterial.h"
#include "game/battle/skill/node/BattleSkillNode_ChangeTarget.h"
#include "game/battle/skill/node/BattleSkillNode_Collider.h"
#include "game/battle/skill/node/BattleSkillNode_ControlBattleEvent.h"
#include "game/battle/skill/node/BattleSkillNode_DamageEffect.h"
#include "game/battle/skill/node/BattleSkillNode_Dialog.h"
#include "game/battle/skill/node/BattleSkillNode_Effect.h"
#include "game/battle/skill/node/BattleSkillNode_LookAt.h"
#include "game/battle/skill/node/BattleSkillNode_Missile.h"
#include "game/battle/skill/node/BattleSkillNode_MoveDirecting.h"
#include "game/battle/skill/node/BattleSkillNode_ObjectOnOff.h"
#include "game/battle/skill/node/BattleSkillNode_SendTrigger.h"
#include "game/battle/skill/node/BattleSkillNode_SkillDirecting.h"
#include "game/battle/skill/node/BattleSkillNode_SkillEnd.h"
#include "game/battle/skill/node/BattleSkillNode_Sound.h"
#include "game/battle/skill/node/BattleSkillNode_SummonUnit.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/skill/node/BattleSkillNode_TimeScale.h"

namespace velmora {
namespace {

constexpr std::string_view kDataClass = "SkillNodeData";

// The record is made first, so the defaults from its constructor are in place before the fields
// are read over them.
template <class Data> SkillNodeDataPtr ReadNodeData(const JsonReader& in) {
    const auto data = std::make_shared<Data>();
    ReadFields(in, *data);
    return data;
}

template <class Node> BattleSkillNodePtr BuildNode(SkillNodeArgs args) {
    return std::make_shared<Node>(std::move(args));
}

struct NodeClass {
    SkillNodeDataPtr (*read)(const JsonReader&);
    BattleSkillNodePtr (*build)(SkillNodeArgs);
};

// Each node class must name its record as a nested Data type and be constructible from
// SkillNodeArgs. The entries keep the order of the template arguments.
template <class... Nodes>
constexpr std::array kClassesOf{NodeClass{&ReadNodeData<typename Nodes::Data>, &BuildNode<Nodes>}...};

/// In the order of SkillNodeType.
constexpr auto kNodeClasses = kClassesOf<
    BattleSkillNode_Animation, BattleSkillNode_BattleAction, BattleSkillNode_SkillEnd, BattleSkillNode_BattleObject,
    BattleSkillNode_SummonUnit, BattleSkillNode_CameraShake, BattleSkillNode_ChangeMaterial, BattleSkillNode_Effect,
    BattleSkillNode_ChangeColor, BattleSkillNode_ChangeEnvColor, BattleSkillNode_LookAt, BattleSkillNode_ObjectOnOff,
    BattleSkillNode_SendTrigger, BattleSkillNode_Sound, BattleSkillNode_DamageEffect, BattleSkillNode_Collider,
    BattleSkillNode_SkillDirecting, BattleSkillNode_TimeScale, BattleSkillNode_MoveDirecting, BattleSkillNode_Dialog,
    BattleSkillNode_AniSetting, BattleSkillNode_ControlBattleEvent, BattleSkillNode_Missile, BattleSkillNode_TargetArea,
    BattleSkillNode_ChangeTarget>;
// Catches a missing or surplus class but not two in the wrong order: these would compile, and each
// type would get the other's reader and builder.
static_assert(std::ssize(kNodeClasses) == ToInt(SkillNodeType::Count));

/// The tag is a class name, and whatever follows a comma after it is ignored.
SkillNodeDataPtr ReadTaggedNodeData(const JsonReader& in) {
    // Starts as the base class name, so an entry whose tag is left as it is here becomes a plain
    // SkillNodeData.
    std::string tag(kDataClass);
    in.ReadMember("$type", tag);
    // "SkillNodeData_Missile, Game" gives "SkillNodeData_Missile". Without a comma, find returns
    // npos and the whole tag is kept.
    const std::string name = tag.substr(0, tag.find(','));
    if (name == kDataClass)
        return ReadNodeData<SkillNodeData>(in);
    // The expected names are made from the enumerators, so "SkillNodeData_Missile" matches at
    // index 22. Renaming an enumerator changes the tag that files must carry.
    for (size_t type = 0; type < kNodeClasses.size(); ++type)
        if (name == fmt::format("{}_{}", kDataClass, EnumName(static_cast<SkillNodeType>(type))))
            return kNodeClasses[type].read(in);
    in.Reject("there is no node class \"" + name + "\"");
}

} // namespace

BattleSkillNodePtr MakeSkillNode(SkillNodeArgs args, bool reserved) {
    // Read before args is moved away below. The type is an ordinary field that a file can set,
    // apart from the class chosen by its tag.
    const SkillNodeType type = Require(args.data).nodeType;
    const size_t index = ToInt(type);
    const bool needsPass = type == SkillNodeType::Missile || type == SkillNodeType::TargetArea;
    // The range check comes before the table is indexed and also refuses Count, which is 25 for 25
    // classes.
    if (index >= kNodeClasses.size() || (reserved && needsPass))
        Fail("Need to implement node : {}", EnumName(type));
    return kNodeClasses[index].build(std::move(args));
}

} // namespace velmora

// Every read makes a new record, and the pointer is replaced only after the whole node has been
// read.
void engine::Codec<velmora::SkillNodeDataPtr>::Read(const JsonReader& in, velmora::SkillNodeDataPtr& node) {
    node = velmora::ReadTaggedNodeData(in);
}
