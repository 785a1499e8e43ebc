#pragma once

#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/screen.h"

/// The buttons of the message box. msg_box_kinds.cpp says which kind has which.
struct GWMsgBox_EventListener : ListenerOf<class GWindowMsgBox> {
    /// These two close the box and run the kind's OK or cancel action, if it has one.
    void btnOkCallback();
    void btnCancelCallback();

    // The kinds' own buttons.
    TapSound netLose_btnReLoginCallback();
    TapSound moneyNotEnough_btnTaxCallback();
    TapSound GotoPrepayVip_btnCallback();
    TapSound GotoGoldRecharge_btnCallback();
    TapSound soulNotEnough_btnJiuguanCallback();
    TapSound healthNotEnough_btnBuyCallback();
    TapSound PunishDisciple_btnCallback();
    TapSound RescueDisciple_btnCallback();
    TapSound ForceApprentice_btnCallback();
    TapSound RunAwayRecharge_btnCallback();
    TapSound RechargeGold_btnCallback();
    TapSound buyRevive_btnOKCallback();
    TapSound buyRevive_btnCancelCallback();
    TapSound updateTip_btnOKCallback();
    TapSound Kickoff_btnOKCallback();
    TapSound TokenNotEnough_btnBuyCallback();
    TapSound StoneNotEnough_btnByyCallback();
    TapSound Carbon_btnResetCallback();
    TapSound ResolveEquip_btnCallback();
    TapSound SoulExchange_btnCallback();
    TapSound Inherit_btnCallback();
    TapSound LieLiInherit_btnCallback();
    TapSound GuaGuaLe_btnCallback();
    TapSound refreshQuality_btnCallback();
    TapSound eggExchangeOk_btnCallback();
    TapSound cardtrainOK_btnCallback();

private:
    /// Closes the box and returns a copy of its record, since an action may hand the box another.
    MsgBoxArgs closeBox();
};

/// The one modal box that serves every `MsgBoxKind`: it shows the kind's panel and runs its fixed actions.
class GWindowMsgBox : public Screen<GWMsgBox_EventListener>, public TakesRecord<MsgBoxArgs> {
public:
    using WindowArgData = MsgBoxArgs;

    GWindowMsgBox();

    using Screen::open;
    bool open(GameScene* scene) override;
    /// While the box offers to reconnect, no other kind takes its place: it is the only way back into the
    /// game.
    bool open(int kind, GameScene* scene) override;

private:
    friend Listener;

    void onLoad() override;
    MsgBoxKind kind() const { return static_cast<MsgBoxKind>(openArgument()); }
    void showKind() const;
    bool isNoPromptChecked() const;
};
