#pragma once

#include "gamemain/logic/social/social_records.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWTaxResMain_EventListener : UIEventListener {
    TapSound btnOkCallback();
    TapSound btnCollectTaxCallback();
};

/// What the main tax would bring, with the button that collects it.
class GWindowTaxResMain : public Screen<GWTaxResMain_EventListener>, public TakesRecord<MainTaxOffer> {
public:
    GWindowTaxResMain();

private:
    void onLoad() override;
    void fill() override;
};

struct GWTaxResSlave_EventListener : UIEventListener {
    TapSound btnOkCallback();
    TapSound btnCollectTaxCallback();
};

/// One slave's tax: a countdown, and then the button that collects it.
class GWindowTaxResSlave : public Screen<GWTaxResSlave_EventListener>, public TakesRecord<SlaveTaxOffer> {
public:
    GWindowTaxResSlave();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    SecondWatch m_second;
};

struct GWorship_EventListener : UIEventListener {
    TapSound btnWorshipCallback();
    void btnCancelCallback();
    void btnGotoVipCallback();
};

/// Trades gold for money a few times a day; it is opened with a `WorshipMode`.
class GWindowWorship : public Screen<GWorship_EventListener> {
public:
    GWindowWorship();

private:
    void onLoad() override;
    void fill() override;
};
