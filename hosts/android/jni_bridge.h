#pragma once

#include <optional>
#include <string>

#include <jni.h>

#include "engine/platform/java.h"

namespace android {

/// The text of a Java string as standard UTF-8; empty for null.
std::string toUtf8(JNIEnv* env, jstring text);

/// Calls static Java methods through the Java Native Interface, from any thread.
class JniBridge : public engine::JavaBridge {
public:
    /// Remembers the class loader of `appClass`: a thread that native code started cannot find the app's
    /// classes by itself. The bridge lives as long as the library.
    JniBridge(JavaVM* vm, JNIEnv* env, const char* appClass);

    bool callVoid(const engine::JavaCall& call) override;
    std::optional<int32_t> callInt(const engine::JavaCall& call) override;
    std::optional<std::string> callString(const engine::JavaCall& call) override;

private:
    jclass findClass(JNIEnv* env, const std::string& name) const;
    template <class Result, class Invoke>
    std::optional<Result> invoke(const engine::JavaCall& call, const char* resultType,
                                 Invoke invokeMethod) const;

    JavaVM* m_vm;
    jobject m_classLoader = nullptr;
    jmethodID m_loadClass = nullptr;
};

}  // namespace android
