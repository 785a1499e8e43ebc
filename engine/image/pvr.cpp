/*
 * Reads a PVR picture with uncompressed pixels, stored as one byte for each channel or packed into
 * 16 bits, and turns it into 8-bit RGBA. `PixelLayout` works out from the header which channels a
 * pixel has and how wide they are, and `readPvr` then sends each pixel through it. The header's
 * size has to be checked before either looks at a field. The colours come out premultiplied,
 * whichever way the file stores them.
 */
#include <algorithm>
#include <array>

#include "engine/image/codecs.h"

namespace engine::codec {
namespace {

enum HeaderField {
    kVersion = 0,
    kFlags = 4,
    kChannelNames = 8,
    kChannelBits = 12,
    kChannelType = 20,
    kHeight = 24,
    kWidth = 28,
    kMetadataSize = 48,
};
constexpr size_t kHeaderSize = 52;
constexpr uint32_t kVersion3 = 0x03525650;
constexpr uint32_t kPremultipliedFlag = 2;
/// Bytes and 16-bit words without a sign, normalised or not.
constexpr std::array<uint32_t, 4> kUnsignedChannelTypes{0, 2, 4, 6};
constexpr size_t kMaxChannels = 4;

/// A pixel is either one byte for each channel, or one 16-bit word with the first channel on top.
class PixelLayout {
public:
    /// None for a compressed format, whose channels have no bits.
    static std::optional<PixelLayout> read(Bytes header) {
        PixelLayout layout;
        // The first width of 0 ends the list, so widths 8, 8, 8, 0 make three channels and a pixel
        // of 3 bytes.
        for (size_t i = 0; i < kMaxChannels && header[kChannelBits + i] != 0; ++i) {
            const Channel channel{static_cast<char>(header[kChannelNames + i]), header[kChannelBits + i]};
            if (channel.bits > 8 || std::string_view("rgbal").find(channel.name) == std::string_view::npos) {
                return std::nullopt;
            }
            layout.m_channels.push_back(channel);
            layout.m_bits += channel.bits;
        }
        // Widths 5, 6, 5 add up to 16 where three whole bytes would need 24, so that pixel is a
        // packed word; 8, 8 also makes 16 but counts as two bytes.
        if (layout.m_bits == 0 || (layout.isPacked() && layout.m_bits != 16)) return std::nullopt;
        return layout;
    }

    size_t pixelSize() const { return m_bits / 8; }

    std::array<uint8_t, 4> toRgba(Bytes pixel) const {
        // Bytes are joined with the first on top, so the loop below finds the first channel in the
        // highest bits for both kinds.
        const uint32_t word = isPacked() ? littleEndian(pixel) : bigEndian(pixel);
        std::array<uint8_t, 4> rgba{0, 0, 0, UINT8_MAX};
        unsigned shift = m_bits;
        for (const Channel& channel : m_channels) {
            shift -= channel.bits;
            const uint32_t largest = (1U << channel.bits) - 1;
            // Scaling rounds to the nearest: 16 out of 31 in a 5-bit channel gives (4080 + 15) /
            // 31 = 132.
            const auto value =
                static_cast<uint8_t>(((word >> shift & largest) * 255 + largest / 2) / largest);
            if (channel.name == 'l') {
                std::fill_n(rgba.begin(), 3, value);
            } else {
                rgba[std::string_view("rgba").find(channel.name)] = value;
            }
        }
        return rgba;
    }

private:
    struct Channel {
        char name;
        unsigned bits;
    };

    bool isPacked() const { return m_bits != m_channels.size() * 8; }

    std::vector<Channel> m_channels;
    unsigned m_bits = 0;
};

}  // namespace

std::optional<Image> readPvr(Bytes data, Depth depth) {
    if (data.size() < kHeaderSize) return std::nullopt;
    const auto field = [&](HeaderField offset) { return littleEndian(data.subspan(offset, 4)); };
    const auto layout = PixelLayout::read(data);
    if (field(kVersion) != kVersion3 || !layout || field(kMetadataSize) > data.size() - kHeaderSize ||
        std::count(kUnsignedChannelTypes.begin(), kUnsignedChannelTypes.end(), field(kChannelType)) == 0) {
        return std::nullopt;
    }

    // The largest level of the first surface comes first; the rest is not used.
    const Bytes source = data.subspan(kHeaderSize + field(kMetadataSize));
    const size_t pixelSize = layout->pixelSize();
    auto image = startImage(field(kWidth), field(kHeight), PixelFormat::Rgba, depth);
    // Too little data has to fail here, as the loop would otherwise cut pixels from beyond the end
    // of `source`.
    if (!image || source.size() / pixelSize < image->byteCount() / 4) return std::nullopt;
    for (size_t pixel = 0; pixel < image->pixels.size() / 4; ++pixel) {
        const auto rgba = layout->toRgba(source.subspan(pixel * pixelSize, pixelSize));
        std::copy(rgba.begin(), rgba.end(), &image->pixels[pixel * 4]);
    }
    if (!(field(kFlags) & kPremultipliedFlag)) premultiply(*image);
    return image;
}

}  // namespace engine::codec
