#pragma once

#include <map>

#include "game/data/ScriptableSingleton.h"

namespace velmora {

/// The lists of the sound files to load.
struct AudioData : ScriptableSingleton<AudioData> {
    /// A file's dotted path to the resource path of its clip.
    using ClipMap = std::map<std::string, std::string, std::less<>>;

    ClipMap keyAudioClipMap, bgmAudioClipMap, dialogAudioClipMap, sfxAudioClipMap, uiAudioClipMap, voiceAudioClipMap;

    ENGINE_FIELDS(keyAudioClipMap, bgmAudioClipMap, dialogAudioClipMap, sfxAudioClipMap, uiAudioClipMap,
                  voiceAudioClipMap);

    /// The clip of a key of `keyAudioClipMap`; for an unknown key a warning, and the clip of "Etc.dummy".
    static const std::string& Get(std::string_view key);
    static bool Exists(std::string_view key);
    void PrintList() const;
};

} // namespace velmora
