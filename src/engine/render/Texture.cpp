#include "engine/render/Texture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Color32.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kMaxTextureSide = 8192;

/// A PNG file whose header has been read.
struct PngFile {
    explicit PngFile(const std::filesystem::path& file) {
        if (!png_image_begin_read_from_file(&image, file.c_str()))
            Fail("{} is no picture: {}", file.string(), image.message);
    }
    ~PngFile() { png_image_free(&image); }

    Vec2i Size() const { return {image.width, image.height}; }

    png_image image{.version = PNG_IMAGE_VERSION};
};

Vec2i CheckedSize(Vec2i size) {
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > kMaxTextureSide)
        Fail("A picture cannot be {} by {} pixels", size.x, size.y);
    return size;
}

} // namespace

Texture::Texture(int width, int height, PixelFormat format)
    : size_(CheckedSize({width, height})), format_(format), bytes_(size_t{1} * width * height * BytesPerPixel()) {}

Texture::Texture(int width, int height, std::vector<uint8_t> pixels)
    : size_(CheckedSize({width, height})), bytes_(std::move(pixels)) {
    if (bytes_.size() != size_t{4} * width * height)
        Fail("{} bytes do not fill {} by {} pixels", bytes_.size(), width, height);
}

void Texture::LoadFile(const std::filesystem::path& file) {
    size_ = CheckedSize(PngFile(file).Size());
    file_ = file;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = size_.x;
    image.height = size_.y;
    image.format = format_ == PixelFormat::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string encoded(length, 0);
    if (!png_image_write_to_memory(&image, encoded.data(), &length, 0, Bytes().data(), -size_.x * BytesPerPixel(),
                                   nullptr))
        Fail("{} cannot be written: {}", file.string(), image.message);
    WriteFile(file, {encoded.data(), length});
}

Color Texture::GetPixel(int x, int y) const {
    const uint8_t* pixel = &Bytes()[Offset(x, y)];
    Color32 color = kBlack;
    std::copy_n(pixel, BytesPerPixel(), reinterpret_cast<uint8_t*>(&color));
    return color.ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    const Color32 pixel = color;
    const std::array bytes{pixel.r, pixel.g, pixel.b, pixel.a};
    SetRegion({x, y}, {1, 1}, std::span(bytes).first(BytesPerPixel()));
}

void Texture::SetRegion(Vec2i origin, Vec2i size, std::span<const uint8_t> bytes) {
    if (size.x <= 0 || size.y <= 0)
        return;
    const size_t rowLength = size_t{1} * size.x * BytesPerPixel();
    Offset(origin.x + size.x - 1, origin.y + size.y - 1);
    if (bytes.size() < rowLength * size.y)
        Fail("{} bytes do not fill {} by {} pixels", bytes.size(), size.x, size.y);

    Bytes();
    file_.clear();
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&bytes_[Offset(origin.x, origin.y + row)], &bytes[row * rowLength], rowLength);
    const bool first = changedRows_.x == changedRows_.y;
    changedRows_ = {first ? origin.y : std::min(changedRows_.x, origin.y), std::max(changedRows_.y, origin.y + size.y)};
}

std::span<const uint8_t> Texture::Bytes() const {
    if (bytes_.empty() && !file_.empty()) {
        // Should the file be damaged, the picture stays clear and the error is raised only once.
        bytes_.resize(size_t{4} * size_.x * size_.y);
        PngFile png(file_);
        png.image.format = PNG_FORMAT_RGBA;
        if (png.Size() != size_ || !png_image_finish_read(&png.image, nullptr, bytes_.data(), -size_.x * 4, nullptr))
            Fail("{} is damaged: {}", file_.string(), png.image.message);
    }
    return bytes_;
}

size_t Texture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y)
        Fail("The pixel ({}, {}) is outside a picture of {} by {}", x, y, size_.x, size_.y);
    return (size_t{1} * y * size_.x + x) * BytesPerPixel();
}

} // namespace engine
