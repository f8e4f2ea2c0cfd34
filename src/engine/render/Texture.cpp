/*
 * Keeps a picture's pixels in memory, bottom row first, and prepares copies weighed by alpha, with
 * levels of detail if wanted. LoadFile reads only the header; the pixels are decoded by the job
 * that DecodeSoon starts, or at the first call of Bytes. Bytes also waits for that job and raises
 * its error, so other methods go through it before they touch the pixels. SetRegion cuts the tie
 * to the file, drops the weighed copy and widens the range of changed rows.
 */
#include "engine/render/Texture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Color32.h"

#include <png.h>

#include <algorithm>
#include <bit>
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
    // Needed when only the header was read; after a finished read there is nothing left to free.
    ~PngFile() { png_image_free(&image); }

    Vec2i Size() const { return {image.width, image.height}; }

    png_image image{.version = PNG_IMAGE_VERSION};
};

static_assert(std::endian::native == std::endian::little, "A pixel's bytes are read as one word, red lowest");

/// The pixel's colour weighed by its alpha, each channel (c * a + 127) / 255 exactly, two channels a multiply.
uint32_t WeighedByAlpha(uint32_t rgba) {
    const uint32_t alpha = rgba >> 24;
    const auto weigh = [alpha](uint32_t pair) {
        // Each channel has 16 bits to itself, and 255 * 255 + 128 + 254 still fits, so nothing
        // carries into its neighbour. A channel of 200 at alpha 128 gives 25728, plus 100 is
        // 25828, and its high byte is 100.
        const uint32_t product = pair * alpha + 0x00800080;
        return ((product + ((product >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    };
    // Red and blue go together and green alone. Alpha is masked out of both and put back as it
    // was, or it would be weighed by itself.
    return weigh(rgba & 0x00ff00ff) | weigh((rgba >> 8) & 0xff) << 8 | alpha << 24;
}

std::vector<uint32_t> Weighed(std::span<const uint8_t> bytes) {
    std::vector<uint32_t> weighed(bytes.size() / 4);
    // Copied, since the bytes need not be aligned for reading as words.
    std::memcpy(weighed.data(), bytes.data(), weighed.size() * 4);
    for (uint32_t& pixel : weighed)
        pixel = WeighedByAlpha(pixel);
    return weighed;
}

/// The mean of two pixels across and of the two rows' means, each channel's halves rounded up, as the driver
/// makes its levels of detail.
uint32_t Mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](uint32_t pixel) { return static_cast<int>((pixel >> shift) & 0xff); };
        // The shift rounds down for negative differences too, so both orders agree: 10 and 13 give
        // 12 either way. Rounding at both stages shows: 0, 1, 0 and 0 give 1.
        const auto half = [](int from, int to) { return from + ((to - from + 1) >> 1); };
        mean |= static_cast<uint32_t>(half(half(channel(a), channel(b)), half(channel(c), channel(d)))) << shift;
    }
    return mean;
}

/// Appends the levels of detail below the last in `levels`, which is `size` large.
void AppendLevels(std::vector<uint32_t>& levels, Vec2i size) {
    // Room for every level at once: grown a pixel at a time, the list would double its room, and it waits so for
    // the device, which takes it with the first frame that draws the picture.
    size_t room = levels.size();
    // A picture of 4 by 2 has levels of 8, 2 and 1 pixels, so room for 11.
    for (int level = 1; level < Texture::LevelCount(size); ++level)
        room += size_t{1} * Texture::LevelSize(size, level).x * Texture::LevelSize(size, level).y;
    levels.reserve(room);
    for (int level = 1; level < Texture::LevelCount(size); ++level) {
        const Vec2i above = Texture::LevelSize(size, level - 1);
        const Vec2i below = Texture::LevelSize(size, level);
        // The level above is always the one at the end of the list, as this runs before its
        // successor is added.
        const size_t start = levels.size() - size_t{1} * above.x * above.y;
        // A side of one pixel stays one, and its pixel is its own neighbour.
        const size_t across = above.x > 1 ? 1 : 0;
        const size_t up = above.y > 1 ? above.x : 0;
        for (int y = 0; y < below.y; ++y)
            for (int x = 0; x < below.x; ++x) {
                const size_t at = start + size_t{2} * y * above.x + size_t{2} * x;
                levels.push_back(Mean(levels[at], levels[at + across], levels[at + up], levels[at + across + up]));
            }
    }
}

Vec2i CheckedSize(Vec2i size) {
    // A side of 0 is allowed, and so is one of exactly the maximum.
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
    // The size is known at once, while the costly decoding waits until the pixels are needed.
    size_ = CheckedSize(PngFile(file).Size());
    file_ = file;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = size_.x;
    image.height = size_.y;
    image.format = format_ == PixelFormat::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, so that one call can encode straight into the buffer; the call then sets
    // `length` to what it used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string encoded(length, 0);
    // A negative row length tells libpng that the first row in memory is the bottom one.
    if (!png_image_write_to_memory(&image, encoded.data(), &length, 0, Bytes().data(), -size_.x * BytesPerPixel(),
                                   nullptr))
        Fail("{} cannot be written: {}", file.string(), image.message);
    WriteFile(file, {encoded.data(), length});
}

Color Texture::GetPixel(int x, int y) const {
    const uint8_t* pixel = &Bytes()[Offset(x, y)];
    Color32 color = kBlack;
    // Only the bytes that the format has are copied; the other channels keep those of kBlack.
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
    // Called for its check alone: a far corner outside the picture fails before anything is
    // changed.
    Offset(origin.x + size.x - 1, origin.y + size.y - 1);
    if (bytes.size() < rowLength * size.y)
        Fail("{} bytes do not fill {} by {} pixels", bytes.size(), size.x, size.y);

    // Must come before the file is forgotten, or the pixels around the region could no longer be
    // decoded. It also waits for the job, which uses the fields changed below.
    Bytes();
    file_.clear();
    weighed_ = {};
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&bytes_[Offset(origin.x, origin.y + row)], &bytes[row * rowLength], rowLength);
    // The range excludes its end, and equal ends mean that it is empty. From (0, 0), three rows at
    // 2 make it (2, 5), and one more at 10 makes it (2, 11), including the untouched rows between.
    const bool first = changedRows_.x == changedRows_.y;
    changedRows_ = {first ? origin.y : std::min(changedRows_.x, origin.y), std::max(changedRows_.y, origin.y + size.y)};
}

void Texture::DecodeSoon() const {
    // Materials that share a picture each ask.
    if (std::exchange(decodingAhead_, true) || !bytes_.empty() || file_.empty())
        return;
    decoding_ = BackgroundJob([this] {
        try {
            Decode();
            weighed_ = Weighed(bytes_);
            // The levels are added only for sides that are powers of two. WeighedRows and
            // WeighedLevels rely on this to know what the copy holds.
            if (HalvesExactly(size_))
                AppendLevels(weighed_, size_);
        } catch (...) {
            // Kept for Bytes, which raises it on the thread that asks for the pixels.
            decodeFailure_ = std::current_exception();
        }
    });
}

std::span<const uint8_t> Texture::Bytes() const {
    decoding_.Join();
    // Taken out as it is raised, so later calls return the clear picture instead.
    if (decodeFailure_)
        std::rethrow_exception(std::exchange(decodeFailure_, nullptr));
    if (bytes_.empty() && !file_.empty())
        Decode();
    return bytes_;
}

std::vector<uint32_t> Texture::WeighedRows(Vec2i rows) const {
    const std::span<const uint8_t> bytes = Bytes();
    // The prepared copy fits only when all rows are asked for and no levels follow them. It is
    // handed over rather than copied, so a later call weighs the bytes again.
    if (rows == Vec2i(0, size_.y) && !weighed_.empty() && !HalvesExactly(size_))
        return std::exchange(weighed_, {});
    const size_t rowLength = size_t{1} * size_.x * 4;
    // The end row is excluded: (2, 5) skips two rows and takes three.
    return Weighed(bytes.subspan(rows.x * rowLength, (rows.y - rows.x) * rowLength));
}

std::vector<uint32_t> Texture::WeighedLevels() const {
    Bytes();
    if (!weighed_.empty())
        return std::exchange(weighed_, {});
    // Weighed before averaging, so the colour of clear pixels does not bleed into the smaller
    // levels.
    std::vector<uint32_t> levels = Weighed(bytes_);
    AppendLevels(levels, size_);
    return levels;
}

bool Texture::HalvesExactly(Vec2i size) {
    return std::has_single_bit(static_cast<unsigned>(size.x)) && std::has_single_bit(static_cast<unsigned>(size.y));
}

int Texture::LevelCount(Vec2i size) {
    // Counts down to a single pixel: a longer side of 64 gives 7 levels, from 64 to 1.
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

Vec2i Texture::LevelSize(Vec2i size, int level) {
    // The shorter side stops at 1: level 5 of 64 by 16 is 2 by 1.
    return glm::max(Vec2i(size.x >> level, size.y >> level), 1);
}

void Texture::Decode() const {
    // Should the file be damaged, the picture stays clear and the error is raised only once.
    bytes_.resize(size_t{4} * size_.x * size_.y);
    PngFile png(file_);
    png.image.format = PNG_FORMAT_RGBA;
    // The file may have changed since its header was read, and the buffer fits only the size found
    // then.
    if (png.Size() != size_ || !png_image_finish_read(&png.image, nullptr, bytes_.data(), -size_.x * 4, nullptr))
        Fail("{} is damaged: {}", file_.string(), png.image.message);
}

size_t Texture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y)
        Fail("The pixel ({}, {}) is outside a picture of {} by {}", x, y, size_.x, size_.y);
    // In a picture 10 pixels wide with 4 bytes each, (3, 2) is at (20 + 3) * 4 = 92.
    return (size_t{1} * y * size_.x + x) * BytesPerPixel();
}

} // namespace engine
