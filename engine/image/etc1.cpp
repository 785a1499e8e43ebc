/*
 * Reads ETC1 pictures from PKM files and expands their blocks to RGB. readEtc1 checks the header
 * and copies the blocks unchanged, so the image stays compressed. decompressEtc1 is a separate
 * step that walks the blocks row by row, unpacks each into a Block and has it write its pixels.
 * Both rely on ImageInfo::byteCount for the number of block bytes.
 */
#include <algorithm>
#include <array>

#include "engine/image/codecs.h"
#include "engine/platform/check.h"

namespace engine {
namespace {

/// The magic text, then the format number 0.
constexpr std::array<uint8_t, 8> kHeaderStart{'P', 'K', 'M', ' ', '1', '0', 0, 0};
// Offsets from the start of the file; each field is a big-endian number of two bytes.
enum HeaderField { kPaddedWidth = 8, kPaddedHeight = 10, kWidth = 12, kHeight = 14 };
constexpr size_t kHeaderSize = 16;

constexpr int kBlockSide = 4;
constexpr size_t kBlockSize = 8;

/// For each code word, what the four pixel indices add to the base colour.
constexpr int kModifiers[8][4] = {{2, 8, -2, -8},       {5, 17, -5, -17},    {9, 29, -9, -29},
                                  {13, 42, -13, -42},   {18, 60, -18, -60},  {24, 80, -24, -80},
                                  {33, 106, -33, -106}, {47, 183, -47, -183}};

/// A block of 4 x 4 pixels: two halves, each with a base colour and a table of brightness steps.
class Block {
public:
    // Byte 3 holds, from the top, two code words of three bits, the differential flag and the flip
    // flag. 0x4F gives code words 2 and 3 with both flags set.
    explicit Block(codec::Bytes bytes)
        : m_flipped(bytes[3] & 1),
          m_codeWords{bytes[3] >> 5, bytes[3] >> 2 & 7},
          m_indices(codec::bigEndian(bytes.subspan(4, 4))) {
        const bool differential = bytes[3] & 2;
        for (size_t channel = 0; channel < 3; ++channel) {
            const int packed = bytes[channel];
            if (differential) {
                // The low three bits are a signed number from -4 to 3: 7 gives 3 - 4 = -1.
                const int delta = (packed & 3) - (packed & 4);
                m_base[0][channel] = fromFiveBits(packed >> 3);
                // The mask keeps the sum within five bits, so 31 + 1 wraps to 0 and the base stays
                // within a byte.
                m_base[1][channel] = fromFiveBits(((packed >> 3) + delta) & 31);
            } else {
                m_base[0][channel] = fromFourBits(packed >> 4);
                m_base[1][channel] = fromFourBits(packed & 15);
            }
        }
    }

    void writePixel(int x, int y, uint8_t* rgb) const {
        // A flipped block has its halves one above the other, any other side by side.
        const int half = (m_flipped ? y : x) / 2;
        // Indices run down the columns, with their low bits in the lower 16 bits of the word and
        // their high bits in the upper 16. Pixel x = 1, y = 2 uses bits 6 and 22.
        const int bit = x * kBlockSide + y;
        const uint32_t index = (m_indices >> (bit + 16) & 1) << 1 | (m_indices >> bit & 1);
        // One step applies to all three channels, and the sum can leave the byte: 247 + 29 = 276
        // becomes 255.
        for (const int base : m_base[half]) {
            *rgb++ = static_cast<uint8_t>(std::clamp(base + kModifiers[m_codeWords[half]][index], 0, 255));
        }
    }

private:
    // Repeating the top bits stretches the range to 0 to 255: 15 becomes 255, and 31 does so
    // below.
    static int fromFourBits(int value) { return value << 4 | value; }
    static int fromFiveBits(int value) { return value << 3 | value >> 2; }

    bool m_flipped;
    int m_codeWords[2];
    uint32_t m_indices;
    int m_base[2][3]{};
};

bool isPaddingOf(uint32_t padded, uint32_t active) {
    // The first test keeps the unsigned difference from wrapping. For 5 active pixels 8 passes,
    // while 9 - 5 = 4 fails.
    return padded >= active && padded - active < kBlockSide;
}

}  // namespace

std::optional<Image> codec::readEtc1(Bytes data, Depth depth) {
    if (data.size() < kHeaderSize || !std::equal(kHeaderStart.begin(), kHeaderStart.end(), data.begin())) {
        return std::nullopt;
    }
    const auto field = [&](HeaderField offset) { return bigEndian(data.subspan(offset, 2)); };
    if (!isPaddingOf(field(kPaddedWidth), field(kWidth)) ||
        !isPaddingOf(field(kPaddedHeight), field(kHeight))) {
        return std::nullopt;
    }
    auto image = startImage(field(kWidth), field(kHeight), PixelFormat::Etc1, depth);
    const Bytes blocks = data.subspan(kHeaderSize);
    // Checked at either depth, so inspection also notices missing blocks. Bytes after the last
    // block are ignored.
    if (!image || blocks.size() < image->byteCount()) return std::nullopt;
    // After Inspect there are no pixels, and nothing is copied.
    std::copy_n(blocks.begin(), image->pixels.size(), image->pixels.begin());
    return image;
}

Image decompressEtc1(const Image& compressed) {
    // The exact size guarantees a block for every step of the loops below.
    ENGINE_CHECK(compressed.format == PixelFormat::Etc1 &&
                 compressed.pixels.size() == compressed.byteCount());
    Image image({compressed.width, compressed.height, PixelFormat::Rgb});
    codec::Bytes rest = compressed.pixels;
    for (int top = 0; top < image.height; top += kBlockSide) {
        for (int left = 0; left < image.width; left += kBlockSide) {
            const Block block(rest.first(kBlockSize));
            rest = rest.subspan(kBlockSize);
            // Blocks at the right and bottom edges may stick out. At width 5 the second block
            // supplies only its first column.
            for (int y = top; y < std::min(top + kBlockSide, image.height); ++y) {
                for (int x = left; x < std::min(left + kBlockSide, image.width); ++x) {
                    block.writePixel(x - left, y - top, image.pixels.data() + (y * image.width + x) * 3);
                }
            }
        }
    }
    return image;
}

}  // namespace engine
