/*
 * Checks that decodeImage turns PNG, JPEG, TIFF, PVR, JP3 and ETC1 data into the expected pixels,
 * and that damaged data yields no picture and one console line. The inputs are built at run time:
 * by the engine's own PNG encoder, by libtiff, by hand-written headers, and by the command line
 * tools cjpeg and etc1tool, which must be on the path. The helpers pass files through the names
 * "in" and "out" in the test host's folder and overwrite them on the next call, so they hand the
 * bytes back as strings.
 */
#include "engine/image/image.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tiffio.h>

#include "engine/files/disk.h"
#include "tests/support/hex.h"
#include "tests/support/test_host.h"

namespace {

using namespace engine;
using testing::ElementsAre;

std::string asText(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string bigEndian(uint32_t value) {
    return asText(support::hex(fmt::format("{:08x}", value)));
}

/// Smooth in places and noisy in others, so that an encoder uses all of its modes.
Image testCard(int width, int height) {
    Image image({width, height, PixelFormat::Rgb});
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // The first half is a slow ramp with a fixed step between channels: byte 32 is 32 / 16 + 2
        // * 70 = 142. The second half keeps the low byte of a fast growing square, which looks
        // like noise.
        image.pixels[i] =
            static_cast<uint8_t>(i < image.pixels.size() / 2 ? i / 16 + i % 3 * 70 : i * i * 31 >> 3);
    }
    return image;
}

class Pictures : public testing::Test {
protected:
    std::string path(std::string_view name) const { return host.folder().path(name); }

    /// Runs a tool that turns the file "in" into the file "out".
    std::string convert(std::string_view command, std::string_view input) {
        support::writeFile(path("in"), input);
        // The command runs inside the folder, so it can use the bare names. EXPECT lets the test
        // go on after a failing tool, and the command is printed with the failure.
        EXPECT_EQ(std::system(fmt::format("cd {} && {}", path(""), command).c_str()), 0) << command;
        return support::readFile(path("out"));
    }

    std::string grayJpeg(uint8_t gray, int side = 8) {
        // A binary graymap is a short text header and then one byte per pixel. One flat gray at
        // quality 100 lets the tests expect the exact value back.
        return convert(
            "cjpeg -quality 100 -outfile out in",
            fmt::format("P5 {0} {0} 255\n", side) + std::string(side * side, static_cast<char>(gray)));
    }

    static std::string jp3(const std::string& colour, const std::string& mask) {
        // The colour picture starts at byte 17: a marker, eight filler bytes and two lengths of
        // four bytes. The mask follows it directly, so its start is known only from the colour
        // length.
        return "\3........" + bigEndian(colour.size()) + bigEndian(mask.size()) + colour + mask + "\2";
    }

    std::string tiff(std::array<uint8_t, 3> pixel) {
        TIFF* file = TIFFOpen(path("out").c_str(), "w");
        // The value 1 suits the three tags alike: one column, one row, and PLANARCONFIG_CONTIG,
        // which keeps the samples of a pixel together.
        for (const int tag : {TIFFTAG_IMAGEWIDTH, TIFFTAG_IMAGELENGTH, TIFFTAG_PLANARCONFIG})
            TIFFSetField(file, tag, 1);
        TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(file, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFWriteScanline(file, pixel.data(), 0);
        // Closing writes out the directory of the TIFF, so the file can be read back only after
        // this.
        TIFFClose(file);
        return support::readFile(path("out"));
    }

    /// A version 3 file of one row.
    static std::string pvr(std::string_view format, int width, std::string_view pixels) {
        // The numbers are little-endian, and the height stands before the width. The width fills
        // just the lowest byte of its field, so it must not exceed 255.
        return asText(
            support::hex(fmt::format("'PVR' 03 00000000 {} 00000000 00000000 01000000 {:02x}000000 01000000 "
                                     "01000000 01000000 01000000 00000000 {}",
                                     format, width, pixels)));
    }

    /// The first pixel as RGBA; empty when the picture is refused.
    static std::vector<uint8_t> firstPixel(const std::string& data, std::string_view name) {
        auto image = decodeImage(asBytes(data), name);
        if (!image) return {};
        // An opaque picture of one pixel has three bytes and grows by one here; a larger one loses
        // the rest. The next line then sets the fourth byte, which may have belonged to the second
        // pixel.
        image->pixels.resize(4);
        if (!image->hasAlpha()) image->pixels[3] = 255;
        return image->pixels;
    }

    support::TestHost host;
};

TEST_F(Pictures, EachFormatDecodesPremultiplied) {
    Image translucent({1, 1, PixelFormat::Rgba});
    translucent.pixels = {200, 100, 0, 127};
    const std::string png = asText(encodePng(translucent));

    // Colours are multiplied by alpha and rounded: 200 * 127 / 255 = 99.6 gives 100, and 100 * 127
    // / 255 = 49.8 gives 50.
    EXPECT_THAT(firstPixel(png, "a.PNG"), ElementsAre(100, 50, 0, 127));
    EXPECT_THAT(firstPixel(png, "a.png.bin"), ElementsAre(100, 50, 0, 127));
    EXPECT_THAT(firstPixel(grayJpeg(200), "a.jpg"), ElementsAre(200, 200, 200, 255));
    EXPECT_THAT(firstPixel(tiff({1, 2, 3}), "a.dat"), ElementsAre(1, 2, 3, 255));
    EXPECT_THAT(firstPixel(pvr("'rgba' 08080808", 1, "c864007f"), "a.pvr"), ElementsAre(100, 50, 0, 127));
    // The two bytes are the little-endian number 0xF800: five full bits of red, which must widen
    // to 255 and not stop at 248.
    EXPECT_THAT(firstPixel(pvr("'rgb' 00 05060500", 1, "00f8"), "a.pvr"), ElementsAre(255, 0, 0, 255));
}

TEST_F(Pictures, Jp3TakesItsAlphaFromTheMaskWhateverItsName) {
    const std::string colour = grayJpeg(200);
    EXPECT_THAT(firstPixel(jp3(colour, grayJpeg(127)), "a.png"), ElementsAre(100, 100, 100, 127));
    EXPECT_THAT(firstPixel(jp3(colour, grayJpeg(0)), "a.png"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(firstPixel(jp3(colour, grayJpeg(255)), "a.png"), ElementsAre(200, 200, 200, 255));
    // With an empty mask the colour picture stands alone and counts as opaque.
    EXPECT_THAT(firstPixel(jp3(colour, ""), "a.png"), ElementsAre(200, 200, 200, 255));
}

TEST_F(Pictures, Etc1DecodesAsItsEncoderDoes) {
    // The second size is no multiple of the 4 x 4 block, so its last column and row of blocks are
    // partly padding that must not show up in the result.
    for (const auto& [width, height] : {std::pair{32, 32}, {13, 6}}) {
        const std::string pkm =
            convert("etc1tool in --encode -o out", asText(encodePng(testCard(width, height))));
        const auto theirs = decodeImage(asBytes(convert("etc1tool in --decode -o out", pkm)), "a.png");
        const auto ours = decodeImage(asBytes(pkm), "a.pkm");
        ASSERT_TRUE(theirs && ours);
        EXPECT_EQ(decompressEtc1(*ours).pixels, theirs->pixels) << width << " x " << height;
    }
}

TEST_F(Pictures, ABadOneGivesNothingAndOneLine) {
    const std::string png = asText(encodePng(testCard(32, 32)));
    const std::string jpeg = grayJpeg(9, 64);
    const auto half = [](const std::string& data) { return data.substr(0, data.size() / 2); };
    // The wrapping lengths add up to 0x100000001, which is 1 in 32 bits and so would match the
    // single byte "x" if the sum were not taken wider. The block of the PKM file has four of its
    // eight bytes, and the cut PVR has one of its two pixels.
    const std::pair<std::string, std::string> cases[] = {
        {"empty.png", ""},
        {"cut.png", half(png)},
        {"wide.png", asText(encodePng(testCard(kMaxImageSide + 1, 1)))},
        {"misnamed.jpg", png},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 20)},
        {"cut.tiff", half(tiff({}))},
        {"unknown.dat", "no picture at all"},
        {"other mask size.png", jp3(jpeg, grayJpeg(9))},
        {"lengths that wrap.png", "\3........" + bigEndian(0x7FFFFFFF) + bigEndian(0x80000002) + "x\2"},
        {"half a block.pkm", asText(support::hex("'PKM 10' 0000 0004 0004 0001 0001 00000000"))},
        {"cut.pvr", pvr("'rgba' 08080808", 2, "c864007f")},
        {"compressed.pvr", pvr("02000000 00000000", 1, "0000000000000000")},
    };
    for (const auto& [name, data] : cases) {
        // Clearing first lets ElementsAre demand exactly one line for this case, and that line
        // must name the picture.
        host.clearConsole();
        EXPECT_FALSE(decodeImage(asBytes(data), name)) << name;
        EXPECT_THAT(host.consoleLines(), ElementsAre(testing::HasSubstr(name)));
        EXPECT_FALSE(inspectImage(asBytes(data), name)) << name;
    }
}

}  // namespace
