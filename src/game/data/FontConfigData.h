#pragma once

#include <map>

#include "game/data/ScriptableSingleton.h"
#include "game/utility/DeviceLanguage.h"

namespace velmora {

/// The font of one language.
struct TMPFontInfo {
    DeviceLanguage language = DeviceLanguage::Korean;
    std::string langKey = "kr";
    std::string fontName;
    std::string fontAsset; ///< A Fontconfig pattern.

    ENGINE_FIELDS(language, langKey, fontName, fontAsset);
};

/// The fonts by language, and the text materials of the Korean font.
struct FontConfigData : ScriptableSingleton<FontConfigData> {
    std::vector<TMPFontInfo> tmpFontInfos;
    std::vector<std::string> krMaterialList; ///< Resource paths.

    ENGINE_FIELDS(tmpFontInfos, krMaterialList);

    void Init();

    /// Language key to material name to resource path.
    std::map<std::string, std::map<std::string, std::string>> language_NameMaterialDic;
};

} // namespace velmora
