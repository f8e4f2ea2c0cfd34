#pragma once

#include <map>

#include "game/data/ScriptableSingleton.h"

namespace velmora {

struct ColorKVP {
    std::string key;
    Color color;

    ENGINE_FIELDS(key, color);
};

/// The colours of the grades, and colours that code asks for by name.
struct ColorData : ScriptableSingleton<ColorData> {
    Color maxGradeGraphColor;
    Color colorCommon, colorRare, colorEpic, colorLegend, colorUndefined;
    Color backPatternColorCommon, backPatternColorRare, backPatternColorEpic, backPatternColorLegend;
    Color backPatternColorUndefined;
    std::vector<ColorKVP> customColors;

    ENGINE_FIELDS(maxGradeGraphColor, colorCommon, colorRare, colorEpic, colorLegend, colorUndefined,
                  backPatternColorCommon, backPatternColorRare, backPatternColorEpic, backPatternColorLegend,
                  backPatternColorUndefined, customColors);

    void Init();
    /// Black for an unknown key.
    Color GetCustomColor(std::string_view key) const;

    std::map<std::string, Color, std::less<>> customColorDic;
    /// "RRGGBB", for colour tags in texts.
    std::map<std::string, std::string, std::less<>> customColorHexDic;
};

} // namespace velmora
