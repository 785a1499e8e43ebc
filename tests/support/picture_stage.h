#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/image/image.h"
#include "tests/support/paths.h"
#include "tests/support/stage.h"

namespace support {

/// A stage for tests of widgets, with black rectangles or the sample pack's art for pictures.
class PictureStage : public Stage {
public:
    using Stage::Stage;

    void addPicture(std::string_view path, int width, int height) {
        const auto png = engine::encodePng(engine::Image({width, height, engine::PixelFormat::Rgb}));
        host().addFile(path, std::string(png.begin(), png.end()));
    }

    /// Puts the sample pack into the package, by links: add no file afterwards.
    void linkSamplePack() {
        const std::filesystem::path package = host().layout.packages.front();
        for (const auto& entry : std::filesystem::directory_iterator(paths::content())) {
            std::filesystem::create_symlink(entry.path(), package / entry.path().filename());
        }
    }
};

}  // namespace support
