/*
 * Declares the modal sheets that lie over the tavern: two plain notices and two that show the
 * result of a draw. They share `TavernPopup`, which binds the button to the listener type given as
 * its template argument, so the choice of listener decides what a tap does. The result sheets also
 * take a record, whose type the `WindowRecord` specialisations tie to the window's id.
 */
#pragma once

#include <vector>

#include "gamemain/ui/screen.h"

/// What a draw of the tavern has won.
struct TavernWin {
    std::vector<int> placeIds;  ///< On the ring, from 1; five are shown.
    // Counts from 0 and picks which one of the three soul pictures is shown.
    int soulKind = 0;
    int soulCount = 0;
    int silverBack = 0;
};

template <>
struct WindowRecord<PWN_JIUGUAN_LOTT_SUCC> : RecordIs<TavernWin> {};
/// The silver that is paid back.
template <>
struct WindowRecord<PWN_JIUGUAN_LOTT_LOSE> : RecordIs<int> {};

struct TavernNoticeListener : UIEventListener {
    void btnOkCallback();
};
using GWJiuguannoBet_EventListener = TavernNoticeListener;
using GWJiuguanRule_EventListener = TavernNoticeListener;

struct TavernResultListener : UIEventListener {
    void btnOkCallback();
};
using GWJiuguannoLottSucc_EventListener = TavernResultListener;
using GWJiuguanLottLose_EventListener = TavernResultListener;

/// A modal sheet over the tavern, with one button.
template <class ListenerType>
class TavernPopup : public Screen<ListenerType> {
protected:
    TavernPopup(std::string_view name, std::string_view layout)
        : Screen<ListenerType>({.name = name, .layout = layout, .modal = true}) {}

private:
    static constexpr int kOk = 1001;
    // The base class depends on `ListenerType`, so `onTap` is found only through `this->`. Each
    // layout used here needs its button under tag 1001.
    void onLoad() override { this->onTap(kOk, &ListenerType::btnOkCallback); }
};

class GWindowJiuguannoBet : public TavernPopup<GWJiuguannoBet_EventListener> {
public:
    GWindowJiuguannoBet() : TavernPopup("GWindowJiuguannoBet", "jiuguan_nobet.layout.xml") {}
};

class GWindowJiuguanRule : public TavernPopup<GWJiuguanRule_EventListener> {
public:
    GWindowJiuguanRule() : TavernPopup("GWindowJiuguanRule", "jiuguan_rule.layout.xml") {}
};

class GWindowJiuguanLottSucc : public TavernPopup<GWJiuguannoLottSucc_EventListener>,
                               public TakesRecord<TavernWin> {
public:
    GWindowJiuguanLottSucc() : TavernPopup("GWindowJiuguanLottSucc", "jiuguan_lottsucc.layout.xml") {}

private:
    void fill() override;
};

class GWindowJiuguanLottLose : public TavernPopup<GWJiuguanLottLose_EventListener>, public TakesRecord<int> {
public:
    GWindowJiuguanLottLose() : TavernPopup("GWindowJiuguanLottLose", "jiuguan_lottlose.layout.xml") {}

private:
    void fill() override;
};
