/*
 * Checks that stages can be loaded, fought and finished. CheckStages sends each stage through
 * CheckStage, which looks at the scene, then at the waves, then at the sounds, texts, pictures and
 * rewards that the row names. CheckWaves starts from the other end and follows wave rows to their
 * monster sets, and the sets to units or interactable objects. CheckInteractables covers those
 * objects and the actions they set off.
 */
#include "check/ContentCheck.h"

#include "engine/animation/Animator.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMesh.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

namespace {

bool WaitsForKills(const StageWaveData* line) {
    return line->wavelineContinueType == WaveLineContinueType::Kill_All ||
           line->wavelineContinueType == WaveLineContinueType::Kill_Boss;
}

// A wave whose monster set does not exist counts as one without a boss, and contains has to run
// before at. Interaction entries are skipped before the unit lookup, because their targetStrId
// names an interactable object.
bool SpawnsBoss(const WaveData* wave) {
    const auto& sets = DM::Instance->monsterSetData.enemySetDict;
    return sets.contains(wave->monsterSet) &&
           std::ranges::any_of(sets.at(wave->monsterSet), [](const MonsterSetData* entry) {
               return !entry->isInteraction && DM::Instance->unitData.GetData(entry->targetStrId)->isBoss;
           });
}

void CheckStageCameras(const SceneObject& group, const Subject& row) {
    for (const Handle<VirtualCamera>& camera : group.GetComponentsInChildren<VirtualCamera>(true)) {
        const SceneObject& object = camera->Owner();
        row.Expect(!object.GetComponent<TargetGroup>() && !object.GetComponentInParent<Animator>(),
                   "its camera \"{}\" must have no target group or animator", object.Path());
        // Forward has no x part as long as the camera is only pitched. A level camera turned by 1
        // degree has x of about 0.017 and fails; the tolerance is there for rounding only.
        row.Expect(std::abs(object.Forward().x) < 0.001f,
                   "its camera \"{}\" has a yaw, which the joystick does not follow", object.Path());
    }
}

// Notes for each corner whether the outline turns left there, and is satisfied when all corners
// agree, whichever way round the points run. For the square (0,0), (1,0), (1,1), (0,1) each corner
// gives true, so the set holds one value; an inward notch adds the other.
bool IsConvex(const std::vector<Vec2>& outline) {
    std::set<bool> turns;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = outline[(i + 1) % outline.size()] - outline[i];
        const Vec2 out = outline[(i + 2) % outline.size()] - outline[(i + 1) % outline.size()];
        turns.insert(in.x * out.y > in.y * out.x);
    }
    // An empty outline leaves the set empty and is not convex.
    return turns.size() == 1;
}

/// Units keep to the first leg of their path, so they would walk into any obstacle.
void CheckStageGround(const SceneObject& scene, const Subject& row) {
    const Handle<NavMesh> ground = scene.GetComponentInChildren<NavMesh>();
    // The handle is tested first, and the region count must be settled before regions[0] is read.
    row.Expect(ground && ground->Owner().Position().y == 0 && ground->regions.size() == 1 &&
                   IsConvex(ground->regions[0].outline),
               "its scene needs one convex piece of walkable ground at height 0");
}

void CheckStageScene(const StageData& stage, const Subject& row) {
    // Everything below needs the loaded scene, so a scene that cannot be found ends the check
    // here.
    const ObjectHandle scene = row.ExpectTemplate("Scenes/" + stage.sceneName);
    if (!scene)
        return;
    for (const char* name : {"CameraGroup", "BattleMapPosition_control"})
        row.Expect(bool{scene->FindDeep(name)}, "its scene has no \"{}\"", name);
    // A missing group has just been reported by the loop above, so there is no message for it
    // here.
    if (const ObjectHandle cameras = scene->FindDeep("CameraGroup"))
        CheckStageCameras(*cameras, row);
    CheckStageGround(*scene, row);
    if (stage.battleType != BattleType::outField)
        return;
    const ObjectHandle holder = scene->FindDeep("interactionObject");
    // Scene objects carry their id in front of the first space: "coin (1)" is looked up as "coin",
    // so copies of an object may keep a numbered name.
    if (row.Expect(bool{holder}, "its scene has no \"interactionObject\""))
        for (const ObjectHandle object : holder->Children())
            row.ExpectRow(DM::Instance->battleInteractableData, StringExtensions::Split(object->name, ' ').front());
}

void CheckStageWaves(const StageData& stage, const Subject& row) {
    const DM& tables = *DM::Instance;
    // What lets a fight end depends on the battle type. An outField stage needs a boss in at least
    // one wave, an arena only a last line that waits for kills, a lobby such a wait in every line.
    // Other battle types have no rule here.
    if (stage.battleType == BattleType::outField) {
        row.Expect(std::ranges::any_of(row.ExpectGroup(tables.outFieldWaveData.waveDict, stage.strId), SpawnsBoss),
                   "without a boss it is won at once");
    } else if (stage.battleType == BattleType::arena) {
        const RowList<StageWaveData> lines = row.ExpectGroup(tables.stageWaveData.waveDict, stage.strId);
        row.Expect(lines.empty() || WaitsForKills(lines.back()), "its last line must wait for kills");
    } else if (stage.battleType == BattleType::lobby) {
        row.Expect(std::ranges::all_of(row.ExpectGroup(tables.stageWaveData.waveDict, stage.strId), WaitsForKills),
                   "every line must wait for kills, or monsters pile up for ever");
    }
}

void CheckStage(const StageData& stage, const Subject& row) {
    const DM& tables = *DM::Instance;
    CheckStageScene(stage, row);
    CheckStageWaves(stage, row);
    // From here to the pictures an empty column means that the stage does without; a filled one
    // must lead to something.
    if (!stage.bgmDefault.empty())
        row.ExpectSoundGroup(stage.bgmDefault);
    if (!stage.tutorialStrId.empty())
        row.ExpectRow(tables.tutorialData, stage.tutorialStrId);
    if (!stage.chapterMapBossStrID.empty())
        row.ExpectRow(tables.unitData, stage.chapterMapBossStrID);
    for (const std::string& picture : {stage.rewardIcon, stage.lineIcon})
        if (!picture.empty())
            row.ExpectPicture(picture);
    // The text is required only together with the icon.
    if (!stage.lineIcon.empty())
        row.ExpectText(stage.lineStr);
    // Lobby stages and other types stop here; the rules below concern tower and outField stages.
    if (stage.stageType != StageType::tower && stage.stageType != StageType::outField)
        return;

    row.ExpectText("ui.stageName." + stage.stageName);
    row.Expect(stage.timeLimit > 0 && stage.timeLimit < 999, "its timeLimit must be above 0 and below 999");
    // The stage's own strId serves as the id of its reward bundle. CheckRewards asks for tower
    // bundles by number instead, so both the ids and the count must fit.
    row.ExpectGroup(tables.rewardData.rewardDict, stage.strId);
    row.Expect(tables.battlePickUpByLevelData.pickUpIdByBattleTypeAndLevel.contains(stage.battlePickUpGroupId),
               "there is no card group \"{}\"", stage.battlePickUpGroupId);
    for (const StageData* lobby : tables.stageData.GetStages(StageType::lobby))
        row.Expect(lobby->sceneName != stage.sceneName, "it shares the lobby's scene");
}

void CheckStages(ContentCheck& check) {
    const DM& tables = check.tables;
    check.ForEachRow(tables.stageData, CheckStage);
    for (const StageType type : {StageType::tower, StageType::lobby, StageType::outField})
        check.About(tables.stageData)
            .Expect(!tables.stageData.GetStages(type).empty(), "there is no {} stage", EnumName(type));
    check.About(tables.levelUpExpData).Expect(!tables.levelUpExpData.dataList.empty(), "it has no rows");

    const Subject squad = check.About("the squad");
    // Seat 0 is the first child, so the order of children in the prefab matters.
    if (const ObjectHandle seats = squad.ExpectTemplate("BG/controlBattle/ControlBattleSquardPosition"))
        squad.Expect(Length(seats->Child(0)->LocalPosition()) < 0.001f, "seat 0 must be at the origin");
}

void CheckWaves(ContentCheck& check) {
    const DM& tables = check.tables;
    // Takes the common WaveData type, so the same rules serve the stage waves and the outField
    // waves.
    const auto checkWave = [&](const WaveData& wave, const Subject& row) {
        row.ExpectRow(tables.stageData, wave.stageId);
        // A wave that spawns nothing may leave its monsterSet empty.
        if (wave.spawnCount > 0)
            row.ExpectGroup(tables.monsterSetData.enemySetDict, wave.monsterSet);
        // Catches fractions: 0.2 is reported, while 0 for no drops and 20 for one in five pass.
        row.Expect(wave.coinDropChance == 0 || wave.coinDropChance >= 1, "coinDropChance is in percent");
    };
    check.ForEachRow(tables.stageWaveData, checkWave);
    check.ForEachRow(tables.outFieldWaveData, checkWave);
    // A pass of its own, because the layout is checked for stage waves only.
    check.ForEachRow(tables.stageWaveData, [](const StageWaveData& line, const Subject& row) {
        if (const ObjectHandle layout = row.ExpectTemplate("BattlePosition/" + line.positionPrefabName))
            row.Expect(layout->ChildCount() > 0, "its layout has no spawn point");
    });
    // Looks from the unit to the sets, which finds a boss that no set uses; the pass below looks
    // from the sets to the units.
    check.ForEachRow(tables.unitData, [&](const UnitData& unit, const Subject& row) {
        row.Expect(!unit.isBoss ||
                       std::ranges::count(tables.monsterSetData.dataList, unit.strId, &MonsterSetData::targetStrId) > 0,
                   "this boss is in no monster set");
    });
    check.ForEachRow(tables.monsterSetData, [&](const MonsterSetData& entry, const Subject& row) {
        // isInteraction decides which table targetStrId belongs to, so the same id can be right in
        // one entry and wrong in another.
        if (entry.isInteraction)
            row.ExpectRow(tables.battleInteractableData, entry.targetStrId);
        else if (const UnitData* unit = row.ExpectRow(tables.unitData, entry.targetStrId))
            row.Expect(unit->unitType == UnitType::enemy, "\"{}\" is a hero", unit->strId);
    });
}

void CheckInteractables(ContentCheck& check) {
    const DM& tables = check.tables;
    const Subject table = check.About(tables.battleInteractableData);
    // These two ids are asked for by name and need a lifeTime above 0; other objects may have
    // none.
    for (const char* id : {"exp", "coin"})
        if (const BattleInteractableData* drop = table.ExpectRow(tables.battleInteractableData, id))
            table.Expect(drop->lifeTime > 0, "\"{}\" needs a lifeTime", id);
    check.ForEachRow(tables.battleInteractableData, [&](const BattleInteractableData& object, const Subject& row) {
        row.ExpectTemplate("BG/controlBattle/Interactable/" + object.prefabPath);
        if (!object.interactGroupId.empty())
            row.ExpectGroup(tables.battleInteractGroupData.battleInteractGroupDict, object.interactGroupId);
    });
    check.ForEachRow(tables.battleInteractGroupData, [&](const BattleInteractGroupData& action, const Subject& row) {
        // The meaning of value1 depends on interactType: an object id when spawning, a sound group
        // when playing a sound. For other types it is not checked.
        if (action.interactType == OnInteractType::spawn_Interactable)
            row.ExpectRow(tables.battleInteractableData, action.value1);
        if (action.interactType == OnInteractType::play_sound)
            row.ExpectSoundGroup(action.value1);
    });
}

const ContentTopic kStageTopic("stages", {CheckStages, CheckWaves, CheckInteractables});

} // namespace

} // namespace velmora
