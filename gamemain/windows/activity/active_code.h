#pragma once

#include "gamemain/ui/active_code_message.h"
#include "gamemain/ui/screen.h"

struct GWActiveCode_EventListener : ListenerOf<class GWindowActiveCode> {
    void btnOkCallback();
    void btnPasteCallback();
    void btnCancelCallback();
};

/// Takes a gift code. Its record is the message that tells how the last one fared.
class GWindowActiveCode : public Screen<GWActiveCode_EventListener>, public TakesRecord<std::string> {
public:
    GWindowActiveCode();

    /// Only shows the message.
    bool update() override;

private:
    friend Listener;
    void onLoad() override;

    /// The number with which the hint begins.
    size_t m_codeLength = 0;
};
