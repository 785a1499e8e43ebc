/*
 * Decodes a TIFF picture from memory into 8-bit RGBA through libtiff. `MemoryFile` plays the file:
 * its static callbacks read and seek in a byte view, with the object's address as the handle.
 * `open` silences libtiff's messages and limits each single allocation, and `readTiff` decodes the
 * whole picture in one call before it copies the colours out. The `MemoryFile` must outlive the
 * TIFF handle, which keeps its address.
 */
#include <algorithm>
#include <cstdio>
#include <memory>

#include <tiffio.h>

#include "engine/image/codecs.h"

namespace engine::codec {
namespace {

/// The largest picture as one strip of 8-bit RGBA.
constexpr tmsize_t kMaxAllocation = tmsize_t{kMaxImageSide} * kMaxImageSide * 4;

/// The file as libtiff's callbacks see it.
struct MemoryFile {
    Bytes data;
    toff_t position = 0;

    static MemoryFile& of(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

    static tmsize_t read(thandle_t handle, void* buffer, tmsize_t wanted) {
        MemoryFile& file = of(handle);
        // `seek` sets no upper limit, so the position may lie past the end; that reads as 0 bytes
        // and must not get as far as `subspan`.
        if (wanted <= 0 || file.position >= file.data.size()) return 0;
        const Bytes rest = file.data.subspan(static_cast<size_t>(file.position));
        const size_t count = std::min(rest.size(), static_cast<size_t>(wanted));
        std::copy_n(rest.begin(), count, static_cast<uint8_t*>(buffer));
        file.position += count;
        return static_cast<tmsize_t>(count);
    }
    static toff_t seek(thandle_t handle, toff_t offset, int whence) {
        MemoryFile& file = of(handle);
        // `toff_t` is unsigned, so a step back arrives as a huge number and the sum wraps round to
        // the right place: 100 and -10 give 90.
        const toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? size(handle) : 0;
        return file.position = base + offset;
    }
    static toff_t size(thandle_t handle) { return of(handle).data.size(); }
    static tmsize_t write(thandle_t, void*, tmsize_t) { return -1; }
    static int close(thandle_t) { return 0; }
};

using TiffPtr = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

TiffPtr open(MemoryFile& file) {
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    if (!options) return {nullptr, TIFFClose};
    // Returning 1 marks the message as handled, which keeps libtiff from passing it on to its
    // global handlers.
    const auto silence = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), silence, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxAllocation);
    // In the mode, "r" opens for reading and "m" turns memory mapping off, so the two mapping
    // callbacks can be null.
    return {TIFFClientOpenExt("picture", "rm", &file, MemoryFile::read, MemoryFile::write, MemoryFile::seek,
                              MemoryFile::close, MemoryFile::size, nullptr, nullptr, options.get()),
            TIFFClose};
}

}  // namespace

// A TIFF file has neither checksums nor an end mark, so only decoding it tells whether it is whole.
std::optional<Image> readTiff(Bytes data, Depth) {
    MemoryFile file{data};
    const TiffPtr tiff = open(file);
    if (!tiff) return std::nullopt;
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    auto image = startImage(width, height, PixelFormat::Rgba, Depth::Decode);
    if (!image) return std::nullopt;

    // libtiff hands the colours over premultiplied.
    std::vector<uint32_t> raster(size_t{width} * height);
    // With this, a read error fails the call instead of leaving a picture with gaps.
    constexpr int kStopOnError = 1;
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT,
                                   kStopOnError)) {
        return std::nullopt;
    }
    uint8_t* out = image->pixels.data();
    for (const uint32_t pixel : raster) {
        // The macros take red from the lowest byte and alpha from the highest, so 0x80402010 is
        // written as 0x10, 0x20, 0x40, 0x80.
        for (const uint32_t channel : {TIFFGetR(pixel), TIFFGetG(pixel), TIFFGetB(pixel), TIFFGetA(pixel)}) {
            *out++ = static_cast<uint8_t>(channel);
        }
    }
    return image;
}

}  // namespace engine::codec
