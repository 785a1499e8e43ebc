// The native half of com.qorvex.test.Probe: the GL context that an app's view would own, the sandbox,
// and a way to work a private copy of the Android host directly.

#include <csignal>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/files/files.h"
#include "gamemain/shared/misc_utils.h"
#include "hosts/android/android_host.h"
#include "hosts/android/jni_bridge.h"
#include "netpackets/messages/connection.h"
#include "netpackets/messages/login.h"
#include "sandbox/server/kit/refusal.h"
#include "sandbox/server/sandbox.h"

namespace {

constexpr const char* kProbe = "com/qorvex/test/Probe";

// Runs one named operation and sends its result, if it has one, back through Probe.report. The
// name must be a key of the map: at() throws for others, and an exception that leaves a
// std::thread ends the process.
void runOperation(const std::string& name, const std::string& text) {
    const auto report = [](engine::JavaValue result) {
        engine::java().callVoid({kProbe, "report", {result}});
    };
    // The lambdas hold references to the arguments and to report, which is enough because the
    // chosen one is called before this function returns. "brokenText" passes a byte that cannot
    // occur in UTF-8. The two callInt operations report -1 when the call yields no value.
    const std::map<std::string, std::function<void()>> operations{
        {"jumpUrl", [&] { MiscUtils::jumpUrl(text); }},
        {"brokenText", [&] { MiscUtils::jumpUrl("a\xff"); }},
        {"clipboard", [&] { report(MiscUtils::getSystemClipText()); }},
        {"clipboardBytes", [&] { report(static_cast<int32_t>(MiscUtils::getSystemClipText().size())); }},
        {"networkType", [&] { report(MiscUtils::getNetworkType()); }},
        {"notification", [&] { MiscUtils::updateSystemNotification(40); }},
        {"callInt",
         [&] {
             report(engine::java().callInt({kProbe, text}).value_or(-1));
         }},
        {"callClass",
         [&] {
             report(engine::java().callInt({text, "answer"}).value_or(-1));
         }},
        {"playEffect", [&] { report(engine::audio().playEffect(text, true)); }},
    };
    operations.at(name)();
}

// The handle is the address that startSandbox gave to Java. It is valid until stopSandbox and must
// not be 0.
sandbox::Sandbox& sandboxOf(jlong handle) {
    return *reinterpret_cast<sandbox::Sandbox*>(handle);
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_qorvex_test_Probe_newContext(JNIEnv*, jclass, jint width, jint height) {
    // The surfaceless platform needs no window system; drawing goes to an off-screen pbuffer of
    // the size asked for.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // A second call stands for an app that loses its context: the old one goes first, with all its
    // textures. EGL puts off the real destruction while the context is current, until
    // eglMakeCurrent below replaces it.
    if (EGLContext old = eglGetCurrentContext()) {
        eglDestroySurface(display, eglGetCurrentSurface(EGL_DRAW));
        eglDestroyContext(display, old);
    }
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &count)) {
        return JNI_FALSE;
    }
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    return eglMakeCurrent(display, surface, surface,
                          eglCreateContext(display, config, EGL_NO_CONTEXT, version));
}

// Gives width times height pixels, starting with the bottom row as GL does. Each int holds red,
// green, blue and alpha in memory order, so on a little-endian machine opaque red reads
// 0xFF0000FF.
JNIEXPORT jintArray JNICALL Java_com_qorvex_test_Probe_readPixels(JNIEnv* env, jclass, jint width,
                                                                  jint height) {
    const jsize count = width * height;
    std::vector<jint> pixels(static_cast<size_t>(count));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jintArray array = env->NewIntArray(count);
    env->SetIntArrayRegion(array, 0, count, pixels.data());
    return array;
}

JNIEXPORT void JNICALL Java_com_qorvex_test_Probe_runOnNativeThread(JNIEnv* env, jclass, jstring name,
                                                                    jstring text) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // Bridge, host and files live on this stack, and the join below keeps them alive until the
    // operation has ended. The strings are converted before the thread starts, since a JNIEnv may
    // be used only on its own thread.
    android::JniBridge bridge(vm, env, kProbe);
    android::AndroidHost host(bridge);
    engine::Files files(host.storage());
    files.setResourceRoot(files.extraWritablePath());
    std::thread(runOperation, android::toUtf8(env, name), android::toUtf8(env, text)).join();
}

JNIEXPORT jlong JNICALL Java_com_qorvex_test_Probe_startSandbox(JNIEnv* env, jclass, jstring content,
                                                                jstring folder) {
    // The web server ignores this signal, and Java complains when its own handler is gone.
    struct sigaction javaHandler {};
    // With no new action given, this merely reads the handler. It is put back as soon as the
    // sandbox is built.
    sigaction(SIGPIPE, nullptr, &javaHandler);
    auto servers = std::make_unique<sandbox::Sandbox>(std::vector{android::toUtf8(env, content)});
    sigaction(SIGPIPE, &javaHandler, nullptr);
    servers->game.makeVeteran();
    // Java becomes the owner only when the package has been written. Otherwise the pointer still
    // owns the sandbox, destroys it on return, and Java gets 0.
    return servers->writePackage(android::toUtf8(env, folder)) ? reinterpret_cast<jlong>(servers.release())
                                                               : 0;
}

JNIEXPORT void JNICALL Java_com_qorvex_test_Probe_pumpSandbox(JNIEnv*, jclass, jlong handle) {
    sandboxOf(handle).game.pump();
}

JNIEXPORT jstring JNICALL Java_com_qorvex_test_Probe_receivedLogins(JNIEnv* env, jclass, jlong handle) {
    // Two logins read "[id key][id key]", with nothing between them; none gives an empty string.
    std::string text;
    for (const qk::CReqLogin& login : sandboxOf(handle).game.received<qk::CReqLogin>()) {
        text += fmt::format("[{} {}]", login.m_OpenID.view(), login.m_OpenKey.view());
    }
    return env->NewStringUTF(text.c_str());
}

JNIEXPORT void JNICALL Java_com_qorvex_test_Probe_sayGoldIsShort(JNIEnv*, jclass, jlong handle) {
    // A request that the client sends once the home page stands, and that has no refusal of its own: its
    // refusal's box opens only where the player still is.
    sandboxOf(handle).game.refuseNext(qk::kMsgGetExchangeList, sandbox::kGoldShort);
}

// Ends the ownership that startSandbox handed over, so call it once per handle and use the handle
// no more.
JNIEXPORT void JNICALL Java_com_qorvex_test_Probe_stopSandbox(JNIEnv*, jclass, jlong handle) {
    delete &sandboxOf(handle);
}

}  // extern "C"
