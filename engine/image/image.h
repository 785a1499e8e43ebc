#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Larger pictures are refused: no device that we run on is sure to hold them in a texture.
constexpr int kMaxImageSide = 4096;

/// How an image stores its pixels. Colours are always premultiplied by their alpha.
enum class PixelFormat {
    Rgba,
    Rgb,
    GrayAlpha,
    Etc1,  ///< whole blocks of 4 x 4 pixels, 8 bytes each
};

/// What a picture file says of itself.
struct ImageInfo {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;

    bool hasAlpha() const { return format == PixelFormat::Rgba || format == PixelFormat::GrayAlpha; }
    /// The size of the pixel data; rows are not padded.
    size_t byteCount() const;
    bool operator==(const ImageInfo&) const = default;
};

/// Pixels in memory, top row first.
struct Image : ImageInfo {
    Image() = default;
    /// An image whose bytes are all zero.
    explicit Image(const ImageInfo& info) : ImageInfo(info), pixels(info.byteCount()) {}

    std::vector<uint8_t> pixels;
};

/// Decodes a PNG, JPEG, TIFF, ETC1 (left compressed), PVR or colour-plus-alpha picture. The ending of
/// `name` chooses the format, else the content does. A bad picture gives nothing and one console line.
std::optional<Image> decodeImage(std::span<const uint8_t> data, std::string_view name);

/// Checks a picture's header, lengths and checksums at a fraction of the cost of decoding it.
/// Fails like `decodeImage`.
std::optional<ImageInfo> inspectImage(std::span<const uint8_t> data, std::string_view name);

/// The RGB pixels of an ETC1 image, for a GPU that cannot take its blocks.
Image decompressEtc1(const Image& compressed);

/// The bytes of a PNG file that holds an RGB or RGBA image's pixels as they are; empty on failure.
std::vector<uint8_t> encodePng(const Image& image);

}  // namespace engine
