package com.qorvex.test;

import com.qorvex.engine.Renderer;
import com.qorvex.helper.ThirdPartyUC;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BooleanSupplier;

/** A login through a channel's kit, from the touch into the main scene, and then a payment. */
public final class ChannelTest {
    private static final int WIDTH = 360;
    private static final int HEIGHT = 640;
    private static final int DOWN = 0;
    private static final int UP = 1;
    /** Every control that is touched here lies in the bottom left corner. */
    private static final String CONTROL = """
        <Window Type="%s">
          <Property Name="WindowID" Value="%d"/>
          <Property Name="PosAbso" Value="100,100"/>
          <Property Name="SizeAbso" Value="200,200"/>
        </Window>""";
    private static final String PACKAGE_LIST = """
        <Window Type="ScrollView">
          <Property Name="WindowID" Value="1000"/>
          <Property Name="IgnoreAnchor" Value="true"/>
          <Property Name="ScrollViewSize" Value="200,200"/>
          <Property Name="ScrollContentSize" Value="200,200"/>
        </Window>
        <Window Type="Layer">
          <Property Name="WindowID" Value="10000"/>
          <Property Name="IgnoreAnchor" Value="true"/>
          <Property Name="SizeAbso" Value="200,200"/>
          <Window Type="LayerEvent">
            <Property Name="WindowID" Value="100006"/>
            <Property Name="IgnoreAnchor" Value="true"/>
            <Property Name="SizeAbso" Value="200,200"/>
          </Window>
        </Window>""";

    private static long sandbox;

    public static void run() throws IOException, InterruptedException {
        Path extras = App.extrasFolder();
        sandbox = Probe.startSandbox(System.getProperty("content"), extras.toString());
        App.check(sandbox != 0, "the sandbox did not start");
        App.addToPackage("platform_id.txt", "22");
        addLayout("login", CONTROL.formatted("TextButton", 101));
        addLayout("msgbox", CONTROL.formatted("TextButton", 20031));
        addLayout("goldrecharge", PACKAGE_LIST);
        addLayout("paytipbox", CONTROL.formatted("TextButton", 20124));
        App.installPackage();
        Probe.sayGoldIsShort(sandbox);

        ThirdPartyUC.nativeNotifyLoginResult(0, "before the start", null, null, null, null);
        App.check(Probe.newContext(WIDTH, HEIGHT), "there is no GL context");
        Renderer.nativeInit(WIDTH, HEIGHT);
        ThirdPartyUC.nativeNotifyLoginResult(0, "before the modules", null, null, null, null);
        playUntil("the kit is asked to log in", () -> {
            tapCorner();
            return App.takeCalls().contains("doLogin(1)");
        });
        playUntil("the main scene is entered", () -> App.takeCalls().contains("showFloatButton(1)"));

        String logins = Probe.receivedLogins(sandbox);
        App.check(logins.equals("[mid-77 secret-token]"), "the server received " + logins);
        App.check(App.log().contains("username(侠客😀),nickname()"), "the kit's texts did not arrive intact");
        App.check(!App.log().contains("secret-token"), "the token is in the log");

        Thread kit = new Thread(() -> ThirdPartyUC.nativeNotifyPaymentResult(5, "order-9", null));
        kit.start();
        kit.join();
        App.check(!App.log().contains("order-9"), "the result was handled on the kit's thread");
        Renderer.nativeFrame();
        App.check(App.log().contains("errorCode(5),orderNo(order-9),errMsg()"), "the result did not arrive");
        pay();
        Probe.stopSandbox(sandbox);
    }

    /** Taps through the message box, the first package and the payment box. */
    private static void pay() {
        playUntil("the box offers a recharge", () -> App.log().contains("no:2036"));
        List<String> payments = new ArrayList<>();
        playUntil("the kit is asked to take the payment", () -> {
            tapCorner();
            return payments.addAll(App.takeCalls().stream().filter(call -> call.startsWith("doPayment")).toList());
        });
        App.check(payments.toString().matches("\\[doPayment\\(60 gold, 1_\\d+_\\d+_22_10001, 600\\)]"),
                "the kit received " + payments);
        playUntil("the result closes the packages", () -> App.log().contains("GWindowGoldRecharge close"));
        App.check(App.log().contains("_22_10001),errMsg(支付成功)"), "the result did not arrive intact");
    }

    private static void addLayout(String name, String nodes) throws IOException {
        App.addToPackage("layout/xhdpi/" + name + ".layout.xml", "<Layout>" + nodes + "</Layout>");
    }

    private static void tapCorner() {
        Renderer.nativeTouch(DOWN, 0, 50, HEIGHT - 50);
        Renderer.nativeTouch(UP, 0, 50, HEIGHT - 50);
    }

    private static void playUntil(String what, BooleanSupplier done) {
        App.runFramesUntil(what, () -> {
            Probe.pumpSandbox(sandbox);
            return done.getAsBoolean();
        });
    }
}
