/*
 * Declares the account picker, whose listener writes the selection directly and whose window draws
 * the list from it.
 */
#pragma once

#include <string>

#include "gamemain/ui/screen.h"

struct GWSelectLocalAccount_EventListener : ListenerOf<class GWindowSelectLocalAccount> {
    void accountItemCallback(const std::string& name);
    void btnOKCallback();
    void btnCloseCallback();
};

/// The accounts that were used on this device, to pick one from.
class GWindowSelectLocalAccount : public Screen<GWSelectLocalAccount_EventListener> {
public:
    GWindowSelectLocalAccount()
        : Screen({.name = "GWindowSelectLocalAccount",
                  .layout = "selectlocalaccount.layout.xml",
                  .modal = true,
                  .scenes = {SCENE_LOGIN}}) {}

    bool close() override;

private:
    friend Listener;

    void onLoad() override;
    void fill() override;
    void resetScrollView();

    // The marked name. It is empty until `fill` takes the recent account, and `close` empties it
    // so that the next opening starts from there again.
    std::string m_selected;
};
