// Any answer of the account server is refused or fits its record, and any text stays one value of the form.

#include <algorithm>

#include "engine/platform/check.h"
#include "gamemain/account/account_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto answer = decodeRegisterAnswer(text)) {
        ENGINE_CHECK(answer->resultstr.size() < 100);
        ENGINE_CHECK(answer->openid.size() < 64 && answer->openkey.size() < 256);
    }
    if (const auto suggestion = decodeRandomAccountAnswer(text)) {
        ENGINE_CHECK(suggestion->nick.size() < 20 && suggestion->pass.size() < 20);
    }

    // A suggested account goes back to the server in this form.
    const std::string form = encodeAccountForm(text, text);
    ENGINE_CHECK(std::ranges::count(form, '&') == 1 && std::ranges::count(form, '=') == 2);
    return 0;
}
