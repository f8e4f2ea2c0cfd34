/*
 * Streams the vertices of a draw list to the device and draws ranges of them as indexed triangles.
 * The shader variant of a batch follows from its texture, material and hole. Load replaces the
 * vertices that Draw reads, so it must come first for each list; DrawAll keeps that order. The
 * index buffer depends only on the number of quads, so it stays from list to list and is rebuilt
 * only to grow.
 */
#include "engine/render/gl/QuadPainter.h"

#include "engine/render/Material.h"
#include "engine/render/gl/DrawMode.h"
#include "engine/render/gl/TextureCopy.h"
#include "engine/render/gl/View.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The bits must follow the order of the names given to the shader in the constructor.
enum QuadFeature : unsigned { kQuadPicture = 1, kQuadDistance = 2, kQuadGrey = 4, kQuadHole = 8 };

// Colour leaves multiplied by its alpha, while covers scales the alpha alone: at 0 the colour
// keeps its strength but the alpha is 0.
constexpr std::string_view kQuadVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 view;
uniform vec4 tint;
uniform float covers;
out vec3 vUvEdge;
out vec4 vColor;

void main() {
    vec4 c = color * tint;
    vColor = vec4(c.rgb, covers) * c.a;
    vUvEdge = vec3(uv, edge);
    gl_Position = view * vec4(position, 1);
})";

// The hole is a centre and half size in pixels of the target. Its fade is as wide as the softness
// and centred on the edge: with a softness of 4 it runs from 2 pixels inside to 2 outside. In
// DISTANCE, edge is the value at which a pixel is half covered, and dividing by the slope of the
// value keeps the border about a pixel wide at any scale.
constexpr std::string_view kQuadFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 hole;
uniform vec2 holeRadiusSoftness;
in vec3 vUvEdge;
in vec4 vColor;
out vec4 result;

void main() {
    result = vColor;
    // A quad of plain colour in the batch is marked by a negative edge. Both are sampled, since derivatives
    // need every pixel to take the same path.
    bool plain = vUvEdge.z < 0.0;
#ifdef PICTURE
    vec4 picked = texture(picture, vUvEdge.xy, -0.4);
    result *= plain ? vec4(1.0) : picked;
#endif
#ifdef DISTANCE
    float value = texture(picture, vUvEdge.xy).r;
    float cover = clamp((value - vUvEdge.z) / max(length(vec2(dFdx(value), dFdy(value))), 1e-3) + 0.5, 0.0, 1.0);
    result *= plain ? 1.0 : cover;
#endif
#ifdef GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#ifdef HOLE
    vec2 beyond = abs(gl_FragCoord.xy - hole.xy) - hole.zw + holeRadiusSoftness.x;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - holeRadiusSoftness.x;
    result *= smoothstep(-0.5, 0.5, outside / holeRadiusSoftness.y);
#endif
})";

} // namespace

QuadPainter::QuadPainter() : shader_(kQuadVertexShader, kQuadFragmentShader, {"PICTURE", "DISTANCE", "GREY", "HOLE"}) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, unlike that of GL_ARRAY_BUFFER, so it must be bound
    // before the indices are.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    SetVertexInput(0, 3, offsetof(DrawVertex, position), sizeof(DrawVertex));
    SetVertexInput(1, 2, offsetof(DrawVertex, uv), sizeof(DrawVertex));
    SetVertexInput(2, 0, offsetof(DrawVertex, color), sizeof(DrawVertex));
    SetVertexInput(3, 1, offsetof(DrawVertex, edge), sizeof(DrawVertex));
}

void QuadPainter::Load(const DrawList& list) {
    const std::span vertices(list.Vertices());
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // Four vertices make a quad. An empty list ends here too, since 0 is never more than what is
    // indexed.
    if (vertices.size() / 4 <= indexedQuads_)
        return;
    // Half the vertex count is twice the quads, which leaves room to grow: 400 vertices are 100
    // quads, and 200 get indexed.
    indexedQuads_ = vertices.size() / 2;
    std::vector<uint32_t> indices;
    // Corners 0, 1, 2 and 0, 2, 3 make the two triangles, so the vertices of a quad must go round
    // its outline.
    for (uint32_t first = 0; first < indexedQuads_ * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // Reaches indices_ through the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void QuadPainter::Draw(const DrawList::Batch& batch, const View& view, bool testDepth) {
    static const Material kPlain;
    const Material& material = batch.state.material ? *batch.state.material : kPlain;
    const Texture* texture = batch.state.DrawnTexture();
    // Each condition counts as 0 or 1, so the product is either the bit or nothing.
    unsigned features = material.greyScale * kQuadGrey | batch.state.hole.has_value() * kQuadHole;
    if (texture) {
        features |= texture->Format() == PixelFormat::Single ? kQuadDistance : kQuadPicture;
        TextureCopy::Bind(*texture, false);
    }

    shader_.Use(features);
    shader_.Set("view", view.matrix);
    shader_.Set("tint", material.color);
    shader_.Set("covers", material.blend == Blend::Additive ? 0.f : 1.f);
    if (const std::optional<DrawHole>& hole = batch.state.hole) {
        const Vec2 half = (hole->rect.max - hole->rect.min) / 2.f;
        shader_.Set("hole", Vec4(hole->rect.min + half, half));
        // The radius is held to half the shorter side, beyond which the corners would overlap. The
        // softness is at least 1 because the shader divides by it.
        shader_.Set("holeRadiusSoftness",
                    Vec2(std::min({hole->radius, half.x, half.y}), std::max(hole->softness, 1.f)));
    }
    DrawMode{.testDepth = testDepth && material.depthTest}.Apply();
    glBindVertexArray(layout_);
    // The offset is in bytes, at six indices of four bytes a quad: a batch from quad 10 starts at
    // byte 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(sizeof(uint32_t) * 6 * batch.firstQuad));
}

void QuadPainter::DrawAll(const DrawList& list, const View& view, bool testDepth) {
    if (list.Batches().empty())
        return;
    Load(list);
    for (const DrawList::Batch& batch : list.Batches())
        Draw(batch, view, testDepth);
}

} // namespace engine
