/*
 * Writes three kinds of reserved rows out as readable text.
 */
#include "game/data/ReservedRows.h"

#include "game/utility/Format.h"

namespace velmora {

// The text leaves out hasWarning.
std::string StageUnitData::ToString() const {
    return Format("stageId: {0}\r\nwaveIndex: {1}\r\nspawnIndex : {2}\r\nunitPosition: {3}\r\n"
                  "unitStrId: {4}\r\nlevel: {5}\r\nskillLevel: {6}\r\nstarType: {7}\r\n",
                  stageId, waveIndex, spawnIndex, unitPosition, unitStrId, level, skillLevel, starType);
}

std::string AccGradeProbabilityData::ToString() const {
    return Format("{0}, prob: {1}\n", grade, probability);
}

// The four values after "grade" run from common to legend, in the order in which the row declares
// them.
std::string AccOptionCategoryData::ToString() const {
    return Format("{0}, prob: {1}, grade: {2}/{3}/{4}/{5}\n", accOptionCategory, optionProbability, common, rare, epic,
                  legend);
}

} // namespace velmora
