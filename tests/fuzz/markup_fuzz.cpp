// Any text can be laid out as markup, and an escaped one is shown as it is.

#include "engine/platform/check.h"
#include "engine/platform/utf8.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "tests/support/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static support::Stage stage;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto label = std::make_shared<RichLabelTTF>(text, engine::TextStyle{.box = {200, 100}});
    label->setString(escapeMarkup(text) + "[/color]");
    ENGINE_CHECK(label->plainText() == engine::utf8::encode(engine::utf8::decode(text)));

    stage.host().clearConsole();
    return 0;
}
