package com.qorvex.helper;

import com.qorvex.test.App;

/** Stands in for a channel's kit, which answers on a thread of its own. */
public final class ThirdPartyUC {
    static {
        System.loadLibrary("qorvex");
    }

    public static native void nativeNotifyLoginResult(
            int errorCode, String mid, String userName, String nickname, String token, String errorMessage);
    public static native void nativeNotifyPaymentResult(int errorCode, String orderNumber, String message);

    public static void doLogin(int serverId) {
        App.note("doLogin", serverId);
        new Thread(() -> nativeNotifyLoginResult(0, "mid-77", "侠客😀", null, "secret-token", null)).start();
    }

    public static void doPayment(String product, String order, int amount) {
        App.note("doPayment", product, order, amount);
        new Thread(() -> nativeNotifyPaymentResult(0, order, "支付成功")).start();
    }

    public static void showFloatButton(int show) { App.note("showFloatButton", show); }
}
