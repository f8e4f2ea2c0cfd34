/*
 * Blends the model's materials toward a colour for a set time and then restores them. Init picks
 * colour, curve and length, Update applies them through Tint, and Destroy restores the colours
 * even when the node is cut short.
 */
#include "game/battle/skill/node/BattleSkillNode_ChangeColor.h"

#include "engine/render/Material.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"

namespace velmora {

void BattleSkillNode_ChangeColor::Init() {
    // The later methods use sendUnitBase without a test, so it falls back to the unit itself.
    if (!sendUnitBase)
        sendUnitBase = unitBase;
    const BattleConfigData& config = BattleConfigData::Instance();
    const bool isCustom = nodeData.colorType == SkillNodeData_ChangeColor::ChangeColorType::custom;
    color_ = isCustom ? nodeData.color : config.colors.at(ToInt(nodeData.colorType));
    curve_ = isCustom ? nodeData.curve.ToAnimationCurve() : config.curves.at(ToInt(nodeData.colorType));
    playTimeLength = SenderLengthOr(nodeData.GetPlayTimeLength(*unitBase));
}

bool BattleSkillNode_ChangeColor::Update(float deltaTime) {
    playTime += deltaTime;
    if (SceneUnitInfo* scene = sendUnitBase->sceneInfo.get())
        Tint(*scene);
    return playTime < playTimeLength;
}

void BattleSkillNode_ChangeColor::Tint(SceneUnitInfo& scene) const {
    if (playTime > playTimeLength)
        return scene.RevertAllColor();
    // An authored curve may overshoot; a tint past the colour itself would read as a glitch.
    const float strength = Clamp01(curve_.Evaluate(playTime));
    // The blend starts from originalColor, not the present colour, so tints do not add up: a
    // strength of 0.5 is halfway in every frame. mats, hasProperty and originalColor share one
    // index.
    for (size_t i = 0; i < scene.mats.size(); ++i)
        if (scene.hasProperty[i])
            scene.mats[i]->SetColor(ColorKey, Lerp(scene.originalColor[i], color_, strength));
}

void BattleSkillNode_ChangeColor::Destroy() {
    if (!std::exchange(destroyed, true) && sendUnitBase->sceneInfo)
        sendUnitBase->sceneInfo->RevertAllColor();
}

} // namespace velmora
