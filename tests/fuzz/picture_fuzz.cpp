#include <cstdlib>

#include "engine/image/image.h"

/// Every reader sees the input; what one accepts must be as large as it says.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"by content", "a.pkm", "a.pvr"}) {
        if (!engine::inspectImage({data, size}, name)) continue;
        const auto image = engine::decodeImage({data, size}, name);
        if (!image) continue;
        if (image->pixels.size() != image->byteCount()) std::abort();
        if (image->format == engine::PixelFormat::Etc1) engine::decompressEtc1(*image);
    }
    return 0;
}
