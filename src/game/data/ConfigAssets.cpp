/*
 * Loads the configuration singletons from JSON assets and builds the lookup maps that some of them
 * need. The first call of Instance loads the object, falling back to default values when the asset
 * is missing or cannot be read. Neither Instance nor Load calls Init, so the derived maps and
 * arrays have to be filled by a separate call before they are queried. The lookups then answer an
 * unknown key with a substitute, such as a linear curve, a dummy clip or black.
 */
#include "engine/scene/Resources.h"
#include "game/data/AnimationConfigData.h"
#include "game/data/AudioData.h"
#include "game/data/BattleConfigData.h"
#include "game/data/ColorData.h"
#include "game/data/FontConfigData.h"
#include "game/data/GameConfigData.h"
#include "game/data/OnlineConfigData.h"
#include "game/data/TableIndexes.h"

namespace velmora {

namespace {

// Relies on emplace, which leaves an existing entry alone, so the order of the calls decides which
// curve wins.
template <class Type> void IndexCurves(std::map<Type, Curve>& index, const std::vector<TypedCurve<Type>>& curves) {
    for (const auto& [type, curve] : curves)
        if (!index.emplace(type, curve).second)
            Log::Error("already contains key: {}", EnumName(type));
}

const Curve& OrLinear(const Curve* curve) {
    // Static, because callers receive a reference that must outlive this call.
    static const Curve linear = Curve::Linear(0, 0, 1, 1);
    return curve ? *curve : linear;
}

} // namespace

template <class T> T& ScriptableSingleton<T>::Instance() {
    // A function-local static: the asset is read once, on first use, and later calls return the
    // same object.
    static T instance = Load();
    return instance;
}

template <class T> T ScriptableSingleton<T>::Load() {
    const std::string name = T::FileName();
    // A damaged asset must not stop the game from starting, so it counts as missing, with the reason beside it.
    try {
        // An absent asset gives no text and falls through to the warning, while a parsing error
        // thrown as a std::exception goes to the handler below.
        if (const std::optional<std::string> text = Resources::ReadBytes(name, ".json"))
            return FromJson<T>(*text, {.source = name, .strict = true});
        Log::Warning("No instance of {} found, using default values", name);
    } catch (const std::exception& error) {
        Log::Warning("No instance of {} found, using default values: {}", name, error.what());
    }
    return {};
}

// The member templates are defined in this source file, so a new singleton type needs its own line
// here or its users will not link.
template struct ScriptableSingleton<AnimationConfigData>;
template struct ScriptableSingleton<AudioData>;
template struct ScriptableSingleton<BattleConfigData>;
template struct ScriptableSingleton<ColorData>;
template struct ScriptableSingleton<OnlineConfigData>;
template struct ScriptableSingleton<FontConfigData>;
template struct ScriptableSingleton<GameConfigData>;

void AnimationConfigData::Init() {
    // Without clearing, a second Init would keep the old curves and log each type as a repeat.
    tweenTypeCurveDic.clear();
    tweenTypeMulCurveDic.clear();
    IndexCurves(tweenTypeCurveDic, animationCurves);
    // Both lists feed one map, so a type found in both keeps its curve from animationCurves.
    IndexCurves(tweenTypeCurveDic, animationValueCurves);
    IndexCurves(tweenTypeMulCurveDic, animationCurvesMulCurve);
}

const Curve& AnimationConfigData::operator[](TweenType type) const {
    return OrLinear(FindEntry(tweenTypeCurveDic, type));
}

const Curve& AnimationConfigData::GetMulCurve(TweenTypeMulCurve type) const {
    return OrLinear(FindEntry(tweenTypeMulCurveDic, type));
}

const std::string& AudioData::Get(std::string_view key) {
    const ClipMap& clips = Instance().keyAudioClipMap;
    if (const std::string* clip = FindEntry(clips, key))
        return *clip;
    Log::Warning("no image key exists: {}", key);
    // The substitute comes from the same map, so the asset has to contain "Etc.dummy".
    return RequireEntry(clips, "Etc.dummy", FileName());
}

bool AudioData::Exists(std::string_view key) {
    return Instance().keyAudioClipMap.contains(key);
}

void AudioData::PrintList() const {
    for (const auto& [key, clip] : keyAudioClipMap)
        Log::Error("{}, {}", key, clip);
}

void BattleConfigData::Init() {
    colors = {kClear, hitColor, poisonColor, healColor};
    curves = {Curve{}, hitCurve, poisonCurve, healCurve};
}

void ColorData::Init() {
    customColorDic.clear();
    customColorHexDic.clear();
    for (const auto& [key, color] : customColors) {
        // Stricter than the curves: a repeated key is not merely logged. The check comes before
        // the hex text is stored, so a repeat cannot overwrite it.
        if (!customColorDic.emplace(key, color).second)
            ThrowRepeatedKey(FileName(), key);
        customColorHexDic[key] = color.Hex();
    }
}

Color ColorData::GetCustomColor(std::string_view key) const {
    const Color* color = FindEntry(customColorDic, key);
    return color ? *color : kBlack;
}

void FontConfigData::Init() {
    std::map<std::string, std::string> materials;
    // Keyed by the last part of the path, extension included: "fonts/kr/Title.mat" is found as
    // "Title.mat". Of two paths with the same file name the later one wins.
    for (const std::string& path : krMaterialList)
        materials[std::filesystem::path(path).filename()] = path;
    language_NameMaterialDic = {{"kr", materials}};
}

} // namespace velmora
