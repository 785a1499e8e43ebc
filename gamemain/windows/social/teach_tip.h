#pragma once

#include "gamemain/logic/social/social_records.h"
#include "gamemain/ui/screen.h"

struct GWTeachTip_EventListener : ListenerOf<class GWindowTeachTip> {
    TapSound btnCloseCallback();
    TapSound btnPlayerDoneCallback(int type);
};

/// Three ways to teach the slave of its record, or to flatter the owner; it is opened with a `TeachMode`.
/// The server's answer closes it.
class GWindowTeachTip : public Screen<GWTeachTip_EventListener>, public TakesRecord<uint64_t> {
public:
    GWindowTeachTip();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    bool isFlattering() const { return openArgument() == TEACH_MODE_FLATTER; }
};
