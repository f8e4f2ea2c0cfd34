/*
 * Draws one triangle over a whole target, with a fragment shader whose variant is chosen by a mask
 * of features. The plain Lay scales the picture by an alpha; the other sharpens and grades it, and
 * mixes in a small blurred copy for bloom and depth of field. Texture unit 0 holds the picture, 1
 * the blurred copy and 2 the overlay, and unit 0 is made active again after the others are bound,
 * because Cover binds the picture to whichever is active. Blur draws into targets of its own with
 * another variant, so it runs before the target is resumed and the final variant chosen.
 */
#include "engine/render/gl/Compositor.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/render/gl/DrawMode.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Each value is the bit for a name's place in the list that the constructor gives the shader, from
// BLUR at 1 to PIXELS at 32, so the two must keep the same order.
enum CoverFeature : unsigned {
    kCoverBlur = 1,
    kCoverGrade = 2,
    kCoverSoft = 4,
    kCoverSmooth = 8,
    kCoverOverlay = 16,
    kCoverPixels = 32
};

constexpr int kBlurShrink = 6;

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that reaches past the
// screen on two sides and so covers all of it, with vUv running from 0 to 1 across the visible
// part.
constexpr std::string_view kCoverVertexShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0, 1);
})";

// With PIXELS, the weights 0.09, 0.21 and 0.49 are what linear filtering gives 0.7 pixels away on
// a diagonal: 0.3 * 0.3, 0.3 * 0.7 and 0.7 * 0.7. They must change together with the 0.7 in
// `reach`. Depth of field leaves a quarter of the height on either side of the focus sharp; with
// the focus at 0.5, a pixel at 0.9 is 0.4 away, halfway from 0.25 to 0.55, and takes half of the
// full blur. The overlay's colours are already multiplied by their alpha, so they are added
// unscaled.
constexpr std::string_view kCoverFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D blurred;
uniform sampler2D overlay;
uniform vec2 reach;
uniform float alpha;
uniform vec3 sharpenSaturationBrightness;
uniform vec2 bloomThresholdIntensity;
uniform vec2 focusHeightStrength;
in vec2 vUv;
out vec4 result;

vec4 Across(vec2 offset) {
    return (texture(picture, vUv + offset) + texture(picture, vUv - offset)) * 0.5;
}

float Luma(vec3 c) {
    return dot(c, vec3(0.3, 0.59, 0.11));
}

#ifdef PIXELS
// The picture has the pixels of the target, so the nine around each are read once, and what the filter would make
// between them is made from those: a software rasteriser filters dearly.
vec4 around[9];

void ReadAround() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    for (int i = 0; i < 9; ++i)
        around[i] = texelFetch(picture, clamp(here + ivec2(i % 3, i / 3) - 1, ivec2(0), last), 0);
}

vec4 At(int x, int y) {
    return around[(y + 1) * 3 + x + 1];
}

// Half a pixel from the middle, towards the corner (x, y).
vec4 Between(int x, int y) {
    return (At(0, 0) + At(x, 0) + At(0, y) + At(x, y)) * 0.25;
}
#endif

// The sharpened picture is compared with this, the average of two samples 0.7 pixels away on a diagonal.
vec4 Sharpening() {
#ifdef PIXELS
    vec4 towards = At(0, 0) * 0.09 + (At(1, 0) + At(0, 1)) * 0.21 + At(1, 1) * 0.49;
    vec4 away = At(0, 0) * 0.09 + (At(-1, 0) + At(0, -1)) * 0.21 + At(-1, -1) * 0.49;
    return (towards + away) * 0.5;
#else
    return Across(reach);
#endif
}

// Where the brightness jumps, the picture is averaged along the edge rather than across it: smooth edges at a
// fraction of the cost of drawing the scene with several samples a pixel.
vec4 Picture() {
#ifdef PIXELS
    ReadAround();
    vec4 centre = At(0, 0);
#else
    vec4 centre = texture(picture, vUv);
#endif
#ifdef SMOOTH
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
#ifdef PIXELS
    float nw = Luma(Between(-1, 1).rgb);
    float ne = Luma(Between(1, 1).rgb);
    float sw = Luma(Between(-1, -1).rgb);
    float se = Luma(Between(1, -1).rgb);
#else
    float nw = Luma(texture(picture, vUv + vec2(-0.5, 0.5) * texel).rgb);
    float ne = Luma(texture(picture, vUv + vec2(0.5, 0.5) * texel).rgb);
    float sw = Luma(texture(picture, vUv + vec2(-0.5, -0.5) * texel).rgb);
    float se = Luma(texture(picture, vUv + vec2(0.5, -0.5) * texel).rgb);
#endif
    float m = Luma(centre.rgb);
    float least = min(m, min(min(nw, ne), min(sw, se)));
    float most = max(m, max(max(nw, ne), max(sw, se)));
    // Most of the picture has no edge, and a block of pixels that all skip the rest costs little.
    if (most - least < max(0.02, most * 0.05))
        return centre;
    vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
    float damping = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * texel;
    vec4 near = (texture(picture, vUv - along / 6.0) + texture(picture, vUv + along / 6.0)) * 0.5;
    vec4 far = near * 0.5 + (texture(picture, vUv - along * 0.5) + texture(picture, vUv + along * 0.5)) * 0.25;
    float farLuma = Luma(far.rgb);
    return farLuma < least || farLuma > most ? near : far;
#else
    return centre;
#endif
}

void main() {
#if defined(BLUR)
    result = (Across(reach) + Across(vec2(reach.x, -reach.y))) * 0.5;
#elif defined(GRADE)
    result = Picture();
    vec3 c = result.rgb + (result.rgb - Sharpening().rgb) * sharpenSaturationBrightness.x;
#ifdef SOFT
    vec3 soft = texture(blurred, vUv).rgb;
    c = mix(c, soft, smoothstep(0.25, 0.55, abs(vUv.y - focusHeightStrength.x)) * focusHeightStrength.y);
    c += soft * smoothstep(bloomThresholdIntensity.x, 1.0, max(soft.r, max(soft.g, soft.b))) *
         bloomThresholdIntensity.y * (1.2 - c);
#endif
    c = mix(vec3(dot(c, vec3(0.3, 0.59, 0.11))), c, sharpenSaturationBrightness.y);
    result.rgb = c * sharpenSaturationBrightness.z;
#else
    result = Picture() * alpha;
#endif
#ifdef OVERLAY
    // Read pixel by pixel, which a software rasteriser does more cheaply than filtering.
    vec4 over = texelFetch(overlay, ivec2(gl_FragCoord.xy), 0);
    result = over + result * (1.0 - over.a);
#endif
})";

} // namespace

Compositor::Compositor()
    : shader_(kCoverVertexShader, kCoverFragmentShader, {"BLUR", "GRADE", "SOFT", "SMOOTH", "OVERLAY", "PIXELS"}) {}

void Compositor::Lay(const RenderTarget& picture, const RenderTarget& target, bool blend, float alpha, bool smoothEdges,
                     const RenderTarget* overlay) {
    target.Resume();
    // A bool times its feature gives that bit or 0. Without GRADE the shader multiplies all four
    // channels by alpha, which keeps the colours multiplied by their alpha as the blend expects.
    shader_.Use(smoothEdges * kCoverSmooth | bool(overlay) * kCoverOverlay | SameSize(picture, target));
    shader_.Set("alpha", alpha);
    BindOverlay(overlay);
    Cover(picture, blend);
}

void Compositor::Lay(const RenderTarget& picture, const RenderTarget& target, bool blend, bool smoothEdges,
                     const PostProcess& post, const Camera& camera, const RenderTarget* overlay) {
    // Both effects read the same blurred copy, so it is made once, and not at all when neither is
    // on.
    const bool soft = post.bloom || post.depthOfField;
    if (soft) {
        Blur(picture);
        glActiveTexture(GL_TEXTURE1);
        blurred_.BindPicture();
        glActiveTexture(GL_TEXTURE0);
    }
    static const PostProfile kDefaultProfile;
    const PostProfile& profile = post.profile ? *post.profile : kDefaultProfile;
    // The focus is a height in the picture, from 0 at the bottom to 1 at the top; without a target
    // it is the middle.
    const float focus = post.focusTarget ? camera.WorldToViewportPoint(post.focusTarget->Position()).y : 0.5f;
    target.Resume();
    shader_.Use(kCoverGrade | soft * kCoverSoft | smoothEdges * kCoverSmooth | bool(overlay) * kCoverOverlay |
                SameSize(picture, target));
    shader_.Set("blurred", 1);
    BindOverlay(overlay);
    // This is set anew after Blur, whose passes use `reach` for offsets in the small copy.
    shader_.Set("reach", 0.7f / Vec2(picture.Size()));
    shader_.Set("sharpenSaturationBrightness", Vec3(profile.sharpen, profile.saturation, profile.brightness));
    // The threshold stays below 1 because the shader's smoothstep ends there, and its result is
    // undefined when both edges meet. The zero intensity keeps bloom out when only depth of field
    // asked for the soft variant.
    shader_.Set("bloomThresholdIntensity",
                Vec2(std::min(profile.bloomThreshold, 0.99f), post.bloom ? profile.bloomIntensity : 0));
    shader_.Set("focusHeightStrength", Vec2(focus, post.depthOfField));
    Cover(picture, blend);
}

unsigned Compositor::SameSize(const RenderTarget& picture, const RenderTarget& target) {
    return (picture.Size() == target.Size()) * kCoverPixels;
}

void Compositor::Blur(const RenderTarget& picture) {
    // A picture of 1920 by 1080 is blurred at 320 by 180. A side shorter than `kBlurShrink` would
    // divide to 0, so it is held at 1.
    const Vec2i size = glm::max(picture.Size() / kBlurShrink, 1);
    const auto pass = [&](const RenderTarget& from, RenderTarget& to, float reach) {
        to.Begin(size);
        shader_.Set("reach", reach / Vec2(size));
        Cover(from, false);
    };
    shader_.Use(kCoverBlur);
    // Each pass averages four samples on the diagonals, at a distance counted in pixels of the
    // small copy. The two targets take turns, so that no pass reads the one it writes, and the
    // third ends in `blurred_`, where the caller looks for it.
    pass(picture, blurred_, 0.25f);
    pass(blurred_, halfBlurred_, 0.5f);
    pass(halfBlurred_, blurred_, 1.5f);
}

void Compositor::BindOverlay(const RenderTarget* overlay) {
    if (!overlay)
        return;
    shader_.Set("overlay", 2);
    glActiveTexture(GL_TEXTURE2);
    overlay->BindPicture();
    glActiveTexture(GL_TEXTURE0);
}

void Compositor::Cover(const RenderTarget& picture, bool blend) {
    DrawMode{.blend = blend}.Apply();
    picture.BindPicture();
    // The vertex shader works from gl_VertexID alone, so the vertex array stays empty and no
    // inputs set up for other draws are read.
    glBindVertexArray(noInputs_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
