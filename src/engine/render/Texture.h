#pragma once

#include "engine/core/Jobs.h"
#include "engine/render/GpuCopy.h"
#include "engine/scene/Resources.h"

#include <cstdint>
#include <exception>
#include <span>

namespace engine {

enum class PixelFormat { Rgba, Single };

/// A picture in memory, with its rows from the bottom up and straight alpha. One that comes from a PNG
/// file knows its size at once and is decoded when its pixels are first needed, or ahead of that on another core
/// when asked. Changed pixels reach the screen with the next frame.
class Texture : public Resource {
public:
    static constexpr std::string_view kExtension = ".png";

    Texture() = default;
    /// Every byte starts as 0.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// Takes over tightly packed RGBA rows, the lowest first; throws unless they fill the picture exactly.
    Texture(int width, int height, std::vector<uint8_t> pixels);

    void LoadFile(const std::filesystem::path& file);
    /// Decodes the file on another core, and readies its pixels for the device, for a picture that will soon be
    /// shown: decoding a large one on the spot would hold up the frame that first shows it.
    void DecodeSoon() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vec2i Size() const { return size_; }
    PixelFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == PixelFormat::Rgba ? 4 : 1; }

    /// These three throw for a place outside the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Replaces a rectangle with tightly packed rows, the lowest first.
    void SetRegion(Vec2i origin, Vec2i size, std::span<const uint8_t> bytes);

    std::span<const uint8_t> Bytes() const;
    /// The rows from x up to, but not including, y, each colour multiplied by its alpha.
    std::vector<uint32_t> WeighedRows(Vec2i rows) const;
    /// All rows weighed so, followed by each smaller level of detail down to one pixel; for a size that
    /// `HalvesExactly`.
    std::vector<uint32_t> WeighedLevels() const;

    /// Whether each level of detail is half the last across and up, or one pixel: sides that are powers of two.
    static bool HalvesExactly(Vec2i size);
    static int LevelCount(Vec2i size);
    static Vec2i LevelSize(Vec2i size, int level);

private:
    friend class TextureCopy;

    size_t Offset(int x, int y) const;
    void Decode() const;

    Vec2i size_;
    PixelFormat format_ = PixelFormat::Rgba;
    std::filesystem::path file_;
    mutable std::vector<uint8_t> bytes_;
    /// All rows weighed by alpha, and their levels when they halve exactly, readied ahead for the device.
    mutable std::vector<uint32_t> weighed_;
    mutable bool decodingAhead_ = false;
    /// What went wrong ahead, to be raised where the pixels are asked for.
    mutable std::exception_ptr decodeFailure_;
    /// After all that it fills, so that it is joined before they go.
    mutable BackgroundJob decoding_;
    /// The rows from x up to, but not including, y that the device has not seen yet.
    mutable Vec2i changedRows_;
    mutable std::unique_ptr<GpuCopy> gpuCopy_;
};

} // namespace engine
