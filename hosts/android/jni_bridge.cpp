#include "hosts/android/jni_bridge.h"

#include <algorithm>
#include <vector>

#include "engine/platform/console.h"
#include "engine/platform/utf8.h"

namespace android {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";
constexpr jint kLocalReferences = 16;

/// Clears a pending exception; true when there was one.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Texts cross as UTF-16: the interface's own "UTF" calls garble characters beyond U+FFFF, and stop the
// program on broken input.
jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = engine::utf8::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

/// Android's header and the JDK's declare the first parameter differently.
template <class EnvPointer>
bool attach(JavaVM* vm, jint (JavaVM::*attachThread)(EnvPointer*, void*), JNIEnv*& env) {
    EnvPointer attached = nullptr;
    const bool succeeded = (vm->*attachThread)(&attached, nullptr) == JNI_OK;
    env = static_cast<JNIEnv*>(attached);
    return succeeded;
}

/// The calling thread's access to Java for one call. It frees the call's local references, and detaches a
/// thread that it had to attach.
class CallScope {
public:
    explicit CallScope(JavaVM* vm) : m_vm(vm) {
        void* env = nullptr;
        if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
            m_env = static_cast<JNIEnv*>(env);
        } else {
            m_attachedHere = attach(vm, &JavaVM::AttachCurrentThread, m_env);
        }
        m_hasFrame = m_env && m_env->PushLocalFrame(kLocalReferences) == JNI_OK;
    }
    ~CallScope() {
        if (m_env) threw(m_env);
        if (m_hasFrame) m_env->PopLocalFrame(nullptr);
        if (m_attachedHere) m_vm->DetachCurrentThread();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Null when the thread cannot call Java.
    JNIEnv* env() const { return m_hasFrame ? m_env : nullptr; }

private:
    JavaVM* m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attachedHere = false;
    bool m_hasFrame = false;
};

std::string signatureOf(const engine::JavaCall& call, const char* resultType) {
    std::string signature = "(";
    for (const engine::JavaValue& argument : call.arguments) {
        signature += std::holds_alternative<int32_t>(argument) ? "I" : kStringType;
    }
    return signature + ")" + resultType;
}

std::optional<std::vector<jvalue>> argumentsOf(JNIEnv* env, const engine::JavaCall& call) {
    std::vector<jvalue> values;
    for (const engine::JavaValue& argument : call.arguments) {
        jvalue& value = values.emplace_back();
        if (const auto* number = std::get_if<int32_t>(&argument)) {
            value.i = *number;
        } else {
            value.l = toJava(env, std::get<std::string>(argument));
            if (threw(env)) return std::nullopt;
        }
    }
    return values;
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return threw(env) ? std::string() : engine::utf8::fromUtf16(units);
}

JniBridge::JniBridge(JavaVM* vm, JNIEnv* env, const char* appClass) : m_vm(vm) {
    jclass app = env->FindClass(appClass);
    if (threw(env)) return;
    jmethodID getLoader =
        env->GetMethodID(env->GetObjectClass(app), "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (threw(env)) return;
    jobject loader = env->CallObjectMethod(app, getLoader);
    if (threw(env) || !loader) return;
    m_loadClass =
        env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (!threw(env)) m_classLoader = env->NewGlobalRef(loader);
}

jclass JniBridge::findClass(JNIEnv* env, const std::string& name) const {
    jobject found = nullptr;
    if (m_classLoader) {
        std::string dotted = name;
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        jstring javaName = toJava(env, dotted);
        if (threw(env)) return nullptr;
        found = env->CallObjectMethod(m_classLoader, m_loadClass, javaName);
    } else {
        found = env->FindClass(name.c_str());
    }
    return threw(env) ? nullptr : static_cast<jclass>(found);
}

template <class Result, class Invoke>
std::optional<Result> JniBridge::invoke(const engine::JavaCall& call, const char* resultType,
                                        Invoke invokeMethod) const {
    const CallScope scope(m_vm);
    JNIEnv* env = scope.env();
    jclass owner = env ? findClass(env, call.className) : nullptr;
    if (!owner) return std::nullopt;
    jmethodID method =
        env->GetStaticMethodID(owner, call.method.c_str(), signatureOf(call, resultType).c_str());
    if (threw(env)) return std::nullopt;
    const auto arguments = argumentsOf(env, call);
    if (!arguments) return std::nullopt;

    std::optional<Result> result = invokeMethod(env, owner, method, arguments->data());
    if (!threw(env)) return result;
    engine::consoleWarning("the Java method {}.{} threw an exception", call.className, call.method);
    return std::nullopt;
}

bool JniBridge::callVoid(const engine::JavaCall& call) {
    const auto invokeMethod = [](JNIEnv* env, auto... target) {
        env->CallStaticVoidMethodA(target...);
        return true;
    };
    return invoke<bool>(call, "V", invokeMethod).has_value();
}

std::optional<int32_t> JniBridge::callInt(const engine::JavaCall& call) {
    return invoke<int32_t>(call, "I",
                           [](JNIEnv* env, auto... target) { return env->CallStaticIntMethodA(target...); });
}

std::optional<std::string> JniBridge::callString(const engine::JavaCall& call) {
    return invoke<std::string>(call, kStringType,
                               [](JNIEnv* env, auto... target) -> std::optional<std::string> {
                                   jobject text = env->CallStaticObjectMethodA(target...);
                                   if (env->ExceptionCheck() || !text) return std::nullopt;
                                   return toUtf8(env, static_cast<jstring>(text));
                               });
}

}  // namespace android
