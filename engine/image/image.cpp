/*
 * Chooses a reader for a picture's bytes and runs it, for full decoding or for inspection alone.
 * Both public functions go through read, which writes the one console line for any failure. The
 * codecs call back into startImage, which bounds the size before memory is allocated, and into
 * premultiply for the alpha rule.
 */
#include "engine/image/image.h"

#include <algorithm>

#include "engine/files/disk.h"
#include "engine/files/file_name.h"
#include "engine/image/codecs.h"
#include "engine/platform/console.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

struct Format {
    std::string_view mark;
    codec::Reader read;
};

constexpr Format kByEnding[] = {{".png", codec::readPng},
                                {".jpg", codec::readJpeg},
                                {".jpeg", codec::readJpeg},
                                {".tiff", codec::readTiff},
                                {".pkm", codec::readEtc1}};

constexpr Format kBySignature[] = {{"\x89PNG\r\n\x1A\n"sv, codec::readPng},
                                   {"II", codec::readTiff},
                                   {"MM", codec::readTiff},
                                   {"\xFF\xD8", codec::readJpeg}};

// The order matters. The .pvr ending wins over the Jp3 markers, and these win over the other
// endings. An ending that matches is final: a PNG file named .jpg goes to the JPEG reader and
// fails there. Signatures serve names without a known ending.
codec::Reader readerFor(codec::Bytes data, std::string_view name) {
    if (hasEnding(name, ".pvr")) return codec::readPvr;
    if (codec::isJp3(data)) return codec::readJp3;
    for (const Format& format : kByEnding) {
        if (hasEnding(name, format.mark)) return format.read;
    }
    for (const Format& format : kBySignature) {
        const codec::Bytes signature = asBytes(format.mark);
        // The size test keeps std::equal within the data.
        if (data.size() > signature.size() && std::equal(signature.begin(), signature.end(), data.begin())) {
            return format.read;
        }
    }
    return nullptr;
}

std::optional<Image> read(codec::Bytes data, std::string_view name, codec::Depth depth) {
    const codec::Reader reader = readerFor(data, name);
    auto image = reader ? reader(data, depth) : std::nullopt;
    if (!image)
        consoleWarning("Cannot load the picture {}: it is malformed, too large or of an unknown kind", name);
    return image;
}

}  // namespace

size_t ImageInfo::byteCount() const {
    // Widened first, so that the products are not computed in int.
    const auto columns = static_cast<size_t>(width);
    const auto rows = static_cast<size_t>(height);
    switch (format) {
    case PixelFormat::Rgba: return columns * rows * 4;
    case PixelFormat::Rgb: return columns * rows * 3;
    case PixelFormat::GrayAlpha: return columns * rows * 2;
    // Sides round up to whole blocks: 5 x 3 pixels take 2 x 1 blocks, or 16 bytes.
    case PixelFormat::Etc1: return ((columns + 3) / 4) * ((rows + 3) / 4) * 8;
    }
    return 0;
}

std::optional<Image> decodeImage(std::span<const uint8_t> data, std::string_view name) {
    return read(data, name, codec::Depth::Decode);
}

std::optional<ImageInfo> inspectImage(std::span<const uint8_t> data, std::string_view name) {
    // The conversion keeps only the ImageInfo part of the result.
    return read(data, name, codec::Depth::Inspect);
}

std::optional<Image> codec::startImage(uint32_t width, uint32_t height, PixelFormat format, Depth depth) {
    // Compared before the casts to int, which therefore cannot overflow. The largest RGBA image
    // takes 4096 x 4096 x 4 bytes, 64 MiB.
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return std::nullopt;
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.format = format;
    if (depth == Depth::Decode) image.pixels.resize(image.byteCount());
    return image;
}

// Expects four bytes per pixel; with another layout the pointer could step past the end. Must run
// once per image, as a second pass would darken it again.
void codec::premultiply(Image& image) {
    uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == UINT8_MAX) continue;
        // Adding 1 allows a shift in place of a division by 255: with alpha 127, 200 becomes 200 *
        // 128 >> 8 = 100. Alpha 0 still gives 0.
        const unsigned factor = pixel[3] + 1U;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<uint8_t>(pixel[channel] * factor >> 8);
        }
    }
}

}  // namespace engine
