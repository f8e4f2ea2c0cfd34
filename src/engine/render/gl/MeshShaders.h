/*
 * Holds the GLSL of the mesh programs as text, with the bits and names of the features that switch
 * its branches. The vertex stage poses, colours and projects each vertex, and the fragment stage
 * applies picture, light, progress and grey in that order. Both stages declare the values passed
 * between them under the same conditions, so a program must be built with one set of features for
 * both.
 */
#pragma once

#include <array>
#include <string_view>

namespace engine {

/// What the programs that draw meshes can do: each feature is a bit of a program's variant, and turns on the
/// definition of its name in the shaders below.
enum MeshFeature : unsigned {
    kMeshBones = 1,
    kMeshLit = 2,
    kMeshPicture = 4,
    kMeshProgress = 8,
    kMeshGrey = 16,
    kMeshOutline = 32,
    kMeshSilhouette = 64,
    kMeshOpaque = 128
};

// The index of a name is the number of its bit, so this order must follow the enum: kMeshGrey is
// 16, or 1 << 4, and index 4 holds GREY.
inline constexpr std::array<std::string_view, 8> kMeshFeatureNames = {"BONES", "LIT",     "PICTURE",    "PROGRESS",
                                                                      "GREY",  "OUTLINE", "SILHOUETTE", "OPAQUE"};

// A pose is three rows of four numbers, so bone 2 reads bones[6] to bones[8], and 96 rows make
// room for 32 bones. Normals are posed with a fourth component of 0, which leaves out the
// translation. The wash is mixed in before the colour is multiplied by its alpha.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 color;
layout(location = 5) in float bone;
uniform mat4 view;
#ifdef BONES
uniform vec4 bones[96];
#else
uniform vec4 bones[3];
#endif
uniform vec4 tint;
uniform vec4 wash;
uniform vec3 sun;
uniform float outline;
uniform vec4 tilingOffset;
uniform float onGround;
out vec4 vColor;
#if defined(LIT) && !defined(OPAQUE)
out float vSunward;
#endif
#if defined(PICTURE) || defined(PROGRESS)
out vec4 vUv;
#endif

void main() {
#ifdef BONES
    int row = int(bone) * 3;
#else
    const int row = 0;
#endif
    mat3x4 pose = mat3x4(bones[row], bones[row + 1], bones[row + 2]);
    vec4 c = color * tint;
#ifdef OUTLINE
    vec3 world = vec4(position + swell * outline, 1) * pose;
    c.rgb = c.rgb * 0.2 + vec3(0.13, 0.06, 0.08);
#else
    vec3 world = vec4(position, 1) * pose;
#endif
#ifdef LIT
    vec3 outward = vec4(normal, 0) * pose;
    float size = length(outward);
    float sunward = size > 0.0 ? dot(outward, sun) / size : 1.0;
    c.rgb *= min(0.95 + 0.07 * sunward, 1.0);
#endif
#if defined(PICTURE) || defined(PROGRESS)
    vUv = vec4(mix(uv, world.xz, onGround) * tilingOffset.xy + tilingOffset.zw, uv * 2.0 - 1.0);
#endif
#ifdef SILHOUETTE
    world.y = max(world.y, 0.0);
    c = tint;
#endif
    vColor = vec4(mix(c.rgb, wash.rgb, wash.a), 1) * c.a;
#if defined(LIT) && defined(OPAQUE)
    // What is opaque has no use for its alpha, which carries the light instead.
    vColor.a = sunward;
#elif defined(LIT)
    vSunward = sunward;
#endif
    gl_Position = view * vec4(world, 1);
})";

// Light turns from shade to full between a sunward of about 0.06 and 0.14. In PROGRESS, the factor
// 1.02 lets a progress of 1 fully light a pixel whose reached is 1: (1.02 - 1) * 50 is 1. A covers
// above 1 forces the alpha to 1, which matters when the incoming alpha carries the light.
inline constexpr std::string_view kMeshFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 light;
uniform vec4 shade;
uniform float covers;
uniform float progress;
uniform vec3 fill;
in vec4 vColor;
#if defined(LIT) && !defined(OPAQUE)
in float vSunward;
#elif defined(LIT)
#define vSunward vColor.a
#endif
#if defined(PICTURE) || defined(PROGRESS)
in vec4 vUv;
#endif
out vec4 result;

void main() {
    result = vColor;
#ifdef PICTURE
    result *= texture(picture, vUv.xy);
#endif
#ifdef LIT
    result.rgb *= mix(shade.rgb, light.rgb, clamp(vSunward * 12.0 - 0.7, 0.0, 1.0));
#endif
#ifdef PROGRESS
    float reached = dot(fill, vec3(length(vUv.zw), vUv.w * 0.5 + 0.5, atan(-vUv.z, -vUv.w) / 6.2832 + 0.5));
    result *= mix(0.35, 1.0, clamp((progress * 1.02 - reached) * 50.0, 0.0, 1.0));
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
    result.a = covers > 1.0 ? 1.0 : result.a * covers;
})";

} // namespace engine
