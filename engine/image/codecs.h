#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/image/image.h"

/// The picture formats behind `decodeImage`. None of them logs.
namespace engine::codec {

using Bytes = std::span<const uint8_t>;

/// How far a reader goes. After `Inspect` the image may lack its pixels.
enum class Depth { Inspect, Decode };

using Reader = std::optional<Image> (*)(Bytes data, Depth depth);

std::optional<Image> readPng(Bytes data, Depth depth);
std::optional<Image> readJpeg(Bytes data, Depth depth);
std::optional<Image> readTiff(Bytes data, Depth depth);
std::optional<Image> readEtc1(Bytes data, Depth depth);
/// Uncompressed version 3 files only.
std::optional<Image> readPvr(Bytes data, Depth depth);

/// Whether the data has the markers of a `Jp3` container: a colour JPEG with a JPEG as its alpha mask.
bool isJp3(Bytes data);
std::optional<Image> readJp3(Bytes data, Depth depth);

/// The image that a reader fills, with pixels only when it decodes. None for a size that we refuse.
std::optional<Image> startImage(uint32_t width, uint32_t height, PixelFormat format, Depth depth);

/// Multiplies the colours of an RGBA image by its alpha.
void premultiply(Image& image);

constexpr uint32_t bigEndian(Bytes bytes) {
    uint32_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

constexpr uint32_t littleEndian(Bytes bytes) {
    uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

}  // namespace engine::codec
