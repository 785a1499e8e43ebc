#pragma once

#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/count_field.h"

struct GWUseItemConfirm_EventListener : ListenerOf<class GWindowUseItemConfirm> {
    void btnOKCallback();
};
using GWUseItemConfirmNumberInputDelegate = CountField;

/// Asks how many of a stack to use. It is opened with a unified index.
class GWindowUseItemConfirm : public Screen<GWUseItemConfirm_EventListener> {
public:
    GWindowUseItemConfirm();
    using Screen::open;
    bool open(int unifiedIndex, GameScene* scene) override;
    bool close() override;

private:
    friend Listener;
    void onLoad() override;
    /// Once the stack is gone, the count stays where it is.
    int largestCount() const;

    StoredItem m_stack;
    GWUseItemConfirmNumberInputDelegate m_count;
};
