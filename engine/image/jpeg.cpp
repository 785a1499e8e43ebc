/*
 * Decodes JPEG pictures with libjpeg, and Jp3 containers that pair a colour JPEG with a second one
 * for alpha. JpegReader serves one picture: it reads the header, checks colours and end marker,
 * and decodes pixels only if asked. Errors inside the library jump back to the step that called
 * it, which then returns false. readJp3 splits its data, runs a reader on each part and merges the
 * mask into the colours.
 */
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// The message numbers depend on the settings that jpeglib.h brings in.
#include <jerror.h>

#include "engine/image/codecs.h"

namespace engine::codec {
namespace {

/// Real progressive files have about ten; a hostile one could keep the decoder busy for minutes.
constexpr int kMaxScans = 100;

/// libjpeg reports errors by not returning, so each step sets a jump point. No object with a destructor
/// may be made between that point and the library.
class JpegReader {
public:
    JpegReader() {
        // The error handler must be in place before any other library call, since even creating
        // the decoder can fail.
        m_jpeg.err = jpeg_std_error(&m_errors);
        m_jpeg.client_data = this;
        m_errors.error_exit = fail;
        m_errors.emit_message = [](j_common_ptr jpeg, int) {
            // libjpeg only warns when data ends early and would fill in the rest; here that is a
            // failure. Other warnings are ignored.
            if (jpeg->err->msg_code == JWRN_JPEG_EOF) fail(jpeg);
        };
        // libjpeg calls this while it works, so a file is given up during its 101st scan.
        m_progress.progress_monitor = [](j_common_ptr jpeg) {
            if (of(jpeg).m_jpeg.input_scan_number > kMaxScans) fail(jpeg);
        };
    }
    // Also right when creation failed, because m_jpeg starts zeroed and destroying it then does
    // nothing.
    ~JpegReader() { jpeg_destroy_decompress(&m_jpeg); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::optional<Image> read(Bytes data, PixelFormat format, Depth depth) {
        if (!readHeader(data) || !hasKnownColors() || !hasEndMarker()) return std::nullopt;
        auto image = startImage(m_jpeg.image_width, m_jpeg.image_height, format, depth);
        // The image belongs to this frame and not to readPixels, so a jump there skips no
        // destructor.
        if (image && depth == Depth::Decode && !readPixels(*image)) return std::nullopt;
        return image;
    }

private:
    static JpegReader& of(j_common_ptr jpeg) { return *static_cast<JpegReader*>(jpeg->client_data); }
    [[noreturn]] static void fail(j_common_ptr jpeg) { std::longjmp(of(jpeg).m_failure, 1); }

    bool readHeader(Bytes data) {
        // setjmp gives 0 at first and 1 when fail jumps here. Each step needs its own, as a jump
        // into a function that has returned is undefined.
        if (setjmp(m_failure)) return false;
        jpeg_create_decompress(&m_jpeg);
        // Creating the decoder clears the structure except for err and client_data, so this cannot
        // move to the constructor.
        m_jpeg.progress = &m_progress;
        // The library reads the data in place; it must outlive the reader.
        jpeg_mem_src(&m_jpeg, data.data(), data.size());
        return jpeg_read_header(&m_jpeg, TRUE) == JPEG_HEADER_OK;
    }

    bool hasKnownColors() const {
        return m_jpeg.jpeg_color_space == JCS_GRAYSCALE || m_jpeg.jpeg_color_space == JCS_YCbCr;
    }

    // Lets inspection notice a truncated file without decoding. Only bytes after the header are
    // searched, so the marker of an embedded thumbnail there does not count. Searching from the
    // back finds it soonest, and trailing bytes are allowed.
    bool hasEndMarker() const {
        constexpr uint8_t kEndMarker[] = {0xFF, JPEG_EOI};
        const Bytes rest(m_jpeg.src->next_input_byte, m_jpeg.src->bytes_in_buffer);
        return std::search(rest.rbegin(), rest.rend(), std::rbegin(kEndMarker), std::rend(kEndMarker)) !=
               rest.rend();
    }

    bool readPixels(Image& image) {
        if (setjmp(m_failure)) return false;
        // Must be set between reading the header and starting. With RGBA the library fills alpha
        // as opaque, and readJp3 replaces it.
        m_jpeg.out_color_space = image.hasAlpha() ? JCS_EXT_RGBA : JCS_RGB;
        jpeg_start_decompress(&m_jpeg);
        // Exact, because rows are not padded: 10 x 4 RGB pixels are 120 bytes, 30 a row.
        const size_t rowSize = image.pixels.size() / m_jpeg.output_height;
        while (m_jpeg.output_scanline < m_jpeg.output_height) {
            JSAMPROW row = image.pixels.data() + rowSize * m_jpeg.output_scanline;
            if (jpeg_read_scanlines(&m_jpeg, &row, 1) != 1) return false;
        }
        return true;
    }

    jpeg_decompress_struct m_jpeg{};
    jpeg_error_mgr m_errors{};
    jpeg_progress_mgr m_progress{};
    std::jmp_buf m_failure{};
};

constexpr uint8_t kJp3FirstByte = 3;
constexpr uint8_t kJp3LastByte = 2;
constexpr size_t kJp3ColorLengthAt = 9;
constexpr size_t kJp3MaskLengthAt = 13;
constexpr size_t kJp3HeaderSize = 17;
// The header and the closing marker byte.
constexpr size_t kJp3Overhead = kJp3HeaderSize + 1;

// A length with its top bit set comes out negative, for the caller to refuse. The wider result
// keeps the sum of two lengths from overflowing.
int64_t jp3Length(Bytes data, size_t offset) {
    return static_cast<int32_t>(bigEndian(data.subspan(offset, sizeof(int32_t))));
}

}  // namespace

std::optional<Image> readJpeg(Bytes data, Depth depth) {
    return JpegReader().read(data, PixelFormat::Rgb, depth);
}

bool isJp3(Bytes data) {
    return data.size() > kJp3Overhead && data.front() == kJp3FirstByte && data.back() == kJp3LastByte;
}

// Call only after isJp3 has accepted the data: for fewer than 18 bytes the subtraction would wrap.
// In a file of 118 bytes the two lengths must add up to 100.
std::optional<Image> readJp3(Bytes data, Depth depth) {
    const Bytes body = data.subspan(kJp3HeaderSize, data.size() - kJp3Overhead);
    const int64_t colorLength = jp3Length(data, kJp3ColorLengthAt);
    const int64_t maskLength = jp3Length(data, kJp3MaskLengthAt);
    if (colorLength <= 0 || maskLength < 0 || colorLength + maskLength != std::ssize(body))
        return std::nullopt;
    if (maskLength == 0) return readJpeg(body, depth);

    auto image = JpegReader().read(body.first(static_cast<size_t>(colorLength)), PixelFormat::Rgba, depth);
    if (!image) return std::nullopt;
    const auto mask = readJpeg(body.last(static_cast<size_t>(maskLength)), depth);
    if (!mask || mask->width != image->width || mask->height != image->height) return std::nullopt;

    // The mask is decoded to RGB, and its red channel becomes alpha. After Inspect both images
    // lack pixels, and the loop does not run.
    for (size_t pixel = 0; pixel < image->pixels.size() / 4; ++pixel) {
        image->pixels[pixel * 4 + 3] = mask->pixels[pixel * 3];
    }
    premultiply(*image);
    return image;
}

}  // namespace engine::codec
