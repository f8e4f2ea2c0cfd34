/*
 * Checks that every sound file row has its clip, that sound uses name existing groups, and that
 * each playable hero has all voice lines.
 */
#include "check/ContentCheck.h"

namespace velmora {

namespace {

void CheckSounds(ContentCheck& check) {
    const DM& tables = check.tables;
    check.ForEachRow(tables.soundFileData, [](const SoundFileData& file, const Subject& row) {
        row.ExpectClip(fmt::format("AudioClip/{}/{}", EnumName(file.category), file.fileName));
        row.Expect(!file.battleUseOnly, "with battleUseOnly it is never loaded");
    });
    check.About(tables.soundUseData).ExpectRow(tables.soundUseData, "[Default]/[Default]");
    check.ForEachRow(tables.soundUseData, [](const SoundUseData& use, const Subject& row) {
        // A use without a group is accepted; only a filled id must exist.
        if (!use.soundGroupId.empty())
            row.ExpectSoundGroup(use.soundGroupId);
    });
    check.ForEachRow(tables.unitData, [](const UnitData& unit, const Subject& row) {
        if (!IsPlayableHero(unit))
            return;
        // Three languages times three lines make nine clips per hero. Hero x needs, among others,
        // AudioClip/VOICE/en/x/cv.x.skill.01.
        for (const char* language : {"en", "jp", "kr"})
            for (const char* line : {"skill.01", "skill.02", "randomBox.dialog"})
                row.ExpectClip(fmt::format("AudioClip/VOICE/{0}/{1}/cv.{1}.{2}", language, unit.strId, line));
    });
}

const ContentTopic kSoundTopic("sounds", {CheckSounds});

} // namespace

} // namespace velmora
