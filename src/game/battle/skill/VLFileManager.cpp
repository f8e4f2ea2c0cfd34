/*
 * Finds a skill's definition file by unit set and skill name and parses it into a shared record.
 * Loading and parsing are static and need no manager object.
 */
#include "game/battle/skill/VLFileManager.h"

#include "engine/scene/Resources.h"
#include "game/battle/skill/SkillSaveData.h"

namespace velmora {

VLFileManager::VLFileManager() {
    if (Instance)
        Fail("Manager is duplicated!");
    Instance = this;
}

std::shared_ptr<SkillSaveData> VLFileManager::LoadSkillSaveData(std::string_view unitSetName,
                                                                std::string_view skillName, bool strict) {
    // Names "A" and "B" give "SkillSaveData/A_B"; the extension is passed separately.
    const std::string path = fmt::format("{}/{}_{}", DataPath, unitSetName, skillName);
    const std::optional<std::string> text = Resources::ReadBytes(path, ".json");
    return text ? ParseSkillSaveData(*text, {.source = path, .strict = strict}) : std::make_shared<SkillSaveData>();
}

std::shared_ptr<SkillSaveData> VLFileManager::ParseSkillSaveData(std::string_view text, const ReadOptions& options) {
    // Blank text is caught before the JSON reader sees it, so callers must allow for null.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return nullptr;
    return FromJson<std::shared_ptr<SkillSaveData>>(text, options);
}

// Follows first children only. The reference points into the given filter and lives no longer than
// it.
const BattleTargetFilter& VLFileManager::GetLeafNode(const BattleTargetFilter& filter) {
    return filter.children.empty() ? filter : GetLeafNode(filter.children.front());
}

} // namespace velmora
