// The native methods of com.qorvex.engine.Renderer; docs/embedding.md describes them.

#include <jni.h>

#include "hosts/android/library.h"

namespace {

using android::library;

/// The numbers of android.view.MotionEvent and android.view.KeyEvent.
enum TouchAction : jint { kDown = 0, kUp = 1, kMove = 2, kCancel = 3, kPointerDown = 5, kPointerUp = 6 };
enum KeyCode : jint { kBack = 4, kMenu = 82 };

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    // Never deleted: when static objects die, Java is gone and the game's threads may still run.
    if (!android::Library::exists()) new android::Library(vm, static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    library().init(width, height);
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeFrame(JNIEnv*, jclass) {
    library().frame();
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeTouch(JNIEnv*, jclass, jint action, jint id,
                                                                   jfloat x, jfloat y) {
    engine::Engine* engine = library().engine();
    if (!engine) return;
    const engine::Point point = library().toScreen(x, y);
    switch (action) {
    case kDown:
    case kPointerDown: engine->touchBegan(id, point); break;
    case kUp:
    case kPointerUp: engine->touchEnded(id, point); break;
    case kMove: engine->touchMoved(id, point); break;
    case kCancel: engine->touchCancelled(id, point); break;
    default: break;
    }
}

JNIEXPORT jboolean JNICALL Java_com_qorvex_engine_Renderer_nativeKey(JNIEnv*, jclass, jint keyCode) {
    engine::Engine* engine = library().engine();
    if (!engine) return JNI_FALSE;
    switch (keyCode) {
    case kBack: engine->pressBackKey(); return JNI_TRUE;
    case kMenu: engine->pressMenuKey(); return JNI_TRUE;
    default: return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    if (engine::Engine* engine = library().engine()) engine->insertText(android::toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeDeleteBackward(JNIEnv*, jclass) {
    if (engine::Engine* engine = library().engine()) engine->deleteBackward();
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeKeyboardChanged(JNIEnv*, jclass,
                                                                             jboolean shown) {
    library().post([shown] { library().engine()->keyboardChanged(shown != JNI_FALSE); });
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativePause(JNIEnv*, jclass) {
    if (engine::Engine* engine = library().engine()) engine->pause();
}

JNIEXPORT void JNICALL Java_com_qorvex_engine_Renderer_nativeResume(JNIEnv*, jclass) {
    if (engine::Engine* engine = library().engine()) engine->resume();
}

}  // extern "C"
