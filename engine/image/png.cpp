/*
 * Reads and writes PNG files through libpng's simplified interface. readPng first walks the chunks
 * itself, so damage shows even when only the header is wanted, and then lets libpng decode.
 * encodePng goes the other way and does not undo the premultiplied alpha.
 */
#include <png.h>
#include <zlib.h>

#include "engine/image/codecs.h"

namespace engine {
namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kWord = 4;
constexpr size_t kChunkOverhead = 3 * kWord;  // length, type, checksum
constexpr uint32_t kEndChunk = 0x49454E44;    // "IEND"
// Set when the first letter of the chunk type is lower case, as in tEXt; a decoder may skip such
// chunks.
constexpr uint32_t kAncillaryBit = 0x20000000;

/// Whether the file reaches its end chunk, and every chunk that the picture needs has its checksum.
bool hasSoundChunks(codec::Bytes data) {
    if (data.size() < kSignatureSize) return false;
    for (data = data.subspan(kSignatureSize); data.size() >= kChunkOverhead;) {
        const size_t length = codec::bigEndian(data.first(kWord));
        // The loop condition guarantees 12 bytes, so the subtraction cannot wrap.
        if (length > data.size() - kChunkOverhead) return false;
        // The checksum covers the type and the content, but not the length.
        const codec::Bytes summed = data.subspan(kWord, kWord + length);
        const uint32_t type = codec::bigEndian(summed.first(kWord));
        const uint32_t checksum = codec::bigEndian(data.subspan(2 * kWord + length, kWord));
        if (!(type & kAncillaryBit) && crc32_z(0, summed.data(), summed.size()) != checksum) return false;
        if (type == kEndChunk) return true;
        data = data.subspan(kChunkOverhead + length);
    }
    return false;
}

// libpng refuses an image without its version. The destructor frees the decoder's state on early
// returns, and a copy would free it twice.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
};

}  // namespace

std::optional<Image> codec::readPng(Bytes data, Depth depth) {
    Png png;
    if (!hasSoundChunks(data) || !png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        return std::nullopt;
    }
    // Must be read before format is overwritten below with the layout we want.
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    auto image = startImage(png.width, png.height, hasAlpha ? PixelFormat::Rgba : PixelFormat::Rgb, depth);
    if (!image || depth == Depth::Inspect) return image;

    png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Treats 16-bit files without colour information as sRGB instead of linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // A row stride of 0 means rows without padding, as byteCount assumes.
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) return std::nullopt;
    if (hasAlpha) premultiply(*image);
    return image;
}

std::vector<uint8_t> encodePng(const Image& image) {
    if (image.format != PixelFormat::Rgb && image.format != PixelFormat::Rgba) return {};
    Png png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.hasAlpha() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound at first; the write replaces it with the real size, to which the buffer then
    // shrinks.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, image.pixels.data(), 0, nullptr)) return {};
    file.resize(size);
    return file;
}

}  // namespace engine
