#pragma once

#include "game/utility/Prelude.h"

namespace engine {
struct Material;
struct Texture;
} // namespace engine

// Small aids that scenes and templates carry for their authors.
namespace velmora {

/// Marks an object that is only there while a scene is being laid out.
class DestroyOnPlay : public Component {
public:
    void OnCreate() override { Destroy(Object()); }
};

/// Marks an object that starts hidden.
class HideOnBuild : public Component {
public:
    void OnCreate() override { Object()->SetActive(false); }
};

/// Marks a stand-in mesh, which players do not see.
class HideMeshOnGame : public Component {
public:
    void OnFirstFrame() override;

    bool isVirtualCat = false;

    ENGINE_FIELDS(isVirtualCat);
};

/// For finding out when an object goes.
class LogOnDestroy : public Component {
public:
    void OnDestroy() override { Log::Error("OnDestroy{}", Owner().name); }
};

/// A record of a scene's environment lighting.
class EnvLightInfo : public Component {
public:
    bool revertOnDestroy = false;
    Color ambientSkyColor, ambientEquatorColor, ambientGroundColor;
    std::shared_ptr<Material> waterMaterial;
    std::shared_ptr<Texture> LUT;
    bool lensFlareOn = true;
    bool defaultSkyOn = false;
    bool reflectionProbeOn = true;

    ENGINE_FIELDS(revertOnDestroy, ambientSkyColor, ambientEquatorColor, ambientGroundColor, waterMaterial, LUT,
                  lensFlareOn, defaultSkyOn, reflectionProbeOn);
};

/// The ends of a two-handled slider in an editor.
struct MinMaxSliderAttribute {
    float min;
    float max;
};

} // namespace velmora
