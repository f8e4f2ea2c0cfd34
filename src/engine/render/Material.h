#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

ENGINE_ENUM(Blend, Opaque, Alpha, Additive);
/// Where a mesh's texture lies: on each shape, or flat on the world's ground plane.
ENGINE_ENUM(Mapping, Shape, Ground);
/// How "_progress" fills a shape: from its centre, from its back edge, or clockwise.
ENGINE_ENUM(ProgressFill, Radial, Forward, Clockwise);

/// How a surface looks. Besides its fields it has named properties, of which these show:
/// - the colour "_colorParam" washes over the surface, as strongly as it is bright (black does nothing);
/// - the float "_progress" is how much of the shape is filled, the rest being faint;
/// - the float "_UnscaledTime" drives `scroll` in place of the game's time.
/// Interface graphics and particles take only `blend`, `color`, `texture` and `greyScale`.
struct Material : Resource {
    static constexpr std::string_view kInstanceSuffix = " (Instance)";

    Blend blend = Blend::Opaque;
    /// Two-tone shading; otherwise colours show as they are.
    bool lit = true;
    Color color;
    std::shared_ptr<Texture> texture;
    Mapping mapping = Mapping::Shape;
    /// Repeats of the texture on a shape, or in one world unit.
    Vec2 tiling{1, 1};
    /// Repeats a second.
    Vec2 scroll;
    bool greyScale = false;
    bool doubleSided = false;
    /// False draws it over whatever stands in front.
    bool depthTest = true;
    /// The width of a line around the mesh, in its own units.
    float outline = 0;
    ProgressFill fill = ProgressFill::Radial;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;

    bool HasProperty(std::string_view property) const;
    /// Black and 0 for a property that it lacks.
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);

    /// A copy for one user, with kInstanceSuffix added to its name once.
    std::shared_ptr<Material> Instance() const;
    /// The name without that suffix.
    std::string_view BaseName() const;
    /// Has the picture decoded ahead: a material is shown in the 3-D view, whose first frame with it would
    /// otherwise decode it on the spot.
    void Loaded() const;

    ENGINE_FIELDS(name, blend, lit, color, texture, mapping, tiling, scroll, greyScale, doubleSided, depthTest, outline,
                  fill, colors, floats);
};

} // namespace engine
