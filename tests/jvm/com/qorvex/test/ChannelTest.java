package com.qorvex.test;

import com.qorvex.engine.Renderer;
import com.qorvex.helper.ThirdPartyUC;
import java.io.IOException;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;

/** A login through a channel's kit, from the touch to the game server and into the main scene. */
public final class ChannelTest {
    private static final int WIDTH = 360;
    private static final int HEIGHT = 640;
    private static final int DOWN = 0;
    private static final int UP = 1;
    /** Nothing but the enter button, in the bottom left corner. */
    private static final String LOGIN_LAYOUT = """
        <Layout><Window Type="TextButton">
          <Property Name="WindowID" Value="101"/>
          <Property Name="PosAbso" Value="100,100"/>
          <Property Name="SizeAbso" Value="200,200"/>
        </Window></Layout>""";

    private static long sandbox;

    public static void run() throws IOException, InterruptedException {
        Path extras = App.extrasFolder();
        sandbox = Probe.startSandbox(System.getProperty("content"), extras.toString());
        App.check(sandbox != 0, "the sandbox did not start");
        App.addToPackage("platform_id.txt", "22");
        App.addToPackage("layout/xhdpi/login.layout.xml", LOGIN_LAYOUT);
        App.installPackage();

        ThirdPartyUC.nativeNotifyLoginResult(0, "before the start", null, null, null, null);
        App.check(Probe.newContext(WIDTH, HEIGHT), "there is no GL context");
        Renderer.nativeInit(WIDTH, HEIGHT);
        ThirdPartyUC.nativeNotifyLoginResult(0, "before the modules", null, null, null, null);
        playUntil("the kit is asked to log in", () -> {
            Renderer.nativeTouch(DOWN, 0, 50, HEIGHT - 50);
            Renderer.nativeTouch(UP, 0, 50, HEIGHT - 50);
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
        Probe.stopSandbox(sandbox);
    }

    private static void playUntil(String what, BooleanSupplier done) {
        App.runFramesUntil(what, () -> {
            Probe.pumpSandbox(sandbox);
            return done.getAsBoolean();
        });
    }
}
