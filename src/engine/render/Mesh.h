#pragma once

#include "engine/render/Color32.h"
#include "engine/render/Extent.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/Resources.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    /// Zero for what glows.
    Vec3 normal;
    /// The way the vertex moves to grow the outline.
    Vec3 swell;
    Vec2 uv;
    Color32 color;
    /// 0 is the renderer's own object; the mesh's bones follow.
    float bone = 0;
};

/// The triangles of a mesh at one level of detail.
struct Geometry {
    std::vector<MeshVertex> vertices;
    /// Three a triangle; those of the parts with an outline come first.
    std::vector<uint32_t> indices;
    int outlinedIndices = 0;
    mutable std::unique_ptr<GpuCopy> gpuCopy;
};

/// A model made of simple shapes. It is cut into triangles when it is drawn, finely or coarsely as its size on
/// the screen asks, so one description serves a crowd and a close-up.
class Mesh : public Resource {
public:
    static constexpr int kMaxBones = 31;

    const std::vector<std::string>& BoneNames() const { return boneNames_; }
    /// Tells meshes apart in the order they were made, which is the same in every run.
    uint64_t Serial() const { return serial_; }
    const Geometry& GeometryFor(float pixelsPerUnit) const;
    /// The box around what has no bone, and then around the parts of each bone, in its own space.
    const std::vector<Extent>& Extents() const;

    /// Reads {parts: [...]}, or any other MeshPart.
    void ReadJson(const JsonReader& in);

private:
    static constexpr int kDetailLevels = 24;

    static uint64_t NextSerial();

    MeshPart root_;
    std::vector<std::string> boneNames_;
    mutable std::vector<Extent> extents_;
    mutable std::array<std::unique_ptr<Geometry>, kDetailLevels> levels_;
    uint64_t serial_ = NextSerial();
};

} // namespace engine
