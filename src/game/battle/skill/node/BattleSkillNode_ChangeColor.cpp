#include "game/battle/skill/node/BattleSkillNode_ChangeColor.h"

#include "engine/render/Material.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"

namespace velmora {

void BattleSkillNode_ChangeColor::Init() {
    if (!sendUnitBase)
        sendUnitBase = unitBase;
    const BattleConfigData& config = BattleConfigData::Instance();
    const bool isCustom = nodeData.colorType == SkillNodeData_ChangeColor::ChangeColorType::custom;
    color_ = isCustom ? nodeData.color : config.colors.at(ToInt(nodeData.colorType));
    curve_ = isCustom ? nodeData.curve.ToAnimationCurve() : config.curves.at(ToInt(nodeData.colorType));
    playTimeLength = SenderLengthOr(nodeData.GetPlayTimeLength(*unitBase));
}

bool BattleSkillNode_ChangeColor::Update(float deltaTime) {
    if (!Advance(deltaTime) || !sendUnitBase->sceneInfo)
        return false;
    const SceneUnitInfo& scene = *sendUnitBase->sceneInfo;
    const float strength = curve_.Evaluate(playTime);
    for (size_t i = 0; i < scene.mats.size(); ++i)
        if (scene.hasProperty[i])
            scene.mats[i]->SetColor(ColorKey, Lerp(scene.originalColor[i], color_, strength));
    return true;
}

void BattleSkillNode_ChangeColor::Destroy() {
    if (!std::exchange(destroyed, true) && sendUnitBase->sceneInfo)
        sendUnitBase->sceneInfo->RevertAllColor();
}

} // namespace velmora
