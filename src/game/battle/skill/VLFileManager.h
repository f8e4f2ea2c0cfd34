#pragma once

#include "engine/core/Json.h"
#include "game/utility/Prelude.h"

namespace velmora {

struct BattleTargetFilter;
struct SkillSaveData;

/// Reads skill files. The game uses only the static loader.
class VLFileManager : public Handled {
public:
    static constexpr std::string_view DataPath = "SkillSaveData";
    static inline Handle<VLFileManager> Instance;

    VLFileManager();

    /// An empty definition when there is no such file, and none when the file holds nothing. A damaged
    /// file throws; with `strict`, so does a member that no record has.
    static std::shared_ptr<SkillSaveData> LoadSkillSaveData(std::string_view unitSetName, std::string_view skillName,
                                                            bool strict = false);
    static std::shared_ptr<SkillSaveData> ParseSkillSaveData(std::string_view text, const ReadOptions& options = {});
    static const BattleTargetFilter& GetLeafNode(const BattleTargetFilter& filter);
};

} // namespace velmora
