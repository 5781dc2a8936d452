/*
 * Carries out static Java calls through JNI from whichever thread asks. A call gets the thread's
 * environment, opens a frame for local references, checks the arguments, finds the method,
 * converts the arguments, invokes and turns the result into a C++ value before the frame closes.
 * Classes and method ids are cached under one mutex, which is not held while Java code runs. A
 * pending exception is cleared before the bridge returns, so failures reach the caller as an empty
 * optional.
 */
#include "engine/java/JniBridge.h"

#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine::jni {
namespace {

using java::Method;
using java::Value;

// Added to the argument count of a frame, for the references that lookups, conversions and the
// result need besides.
constexpr jint kSpareLocalReferences = 16;

/// Whether a Java exception was pending. None is afterwards.
bool TakeException(JNIEnv* env) {
    // Few JNI functions may be called while an exception is pending, so this has to run before the
    // next ordinary one.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// The calling thread's environment. A thread that had to be attached is detached when it ends.
JNIEnv* Environment(JavaVM* vm) {
    // Its `vm` stays null on a thread that was attached elsewhere, such as one of Java's own, and
    // that thread is then not detached here.
    struct Attachment {
        JavaVM* vm = nullptr;

        ~Attachment() {
            if (vm) vm->DetachCurrentThread();
        }
    };
    thread_local Attachment attachment;

    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
    // As a daemon, the thread does not hold up the shutdown of the virtual machine.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    attachment.vm = vm;
    return env;
}

/// Frees the local references made in its scope. A native thread never returns to Java, which would otherwise do it.
class LocalFrame {
public:
    LocalFrame(JNIEnv* environment, std::size_t references) : env(environment) {
        // A null environment leaves the frame closed, so callers that test the frame have covered
        // a failed attach too.
        open = env && env->PushLocalFrame(static_cast<jint>(references) + kSpareLocalReferences) == JNI_OK;
        if (env && !open) TakeException(env);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    ~LocalFrame() {
        // Popping without a successful push would free the references of the frame outside this
        // one.
        if (open) env->PopLocalFrame(nullptr);
    }

    explicit operator bool() const { return open; }

private:
    JNIEnv* env;
    bool open = false;
};

// Returns a local reference in the caller's frame. A failure may leave an exception pending, which
// `CallStatic` takes after converting the argument.
jobject NewHashMap(JNIEnv* env, const java::StringMap& entries) {
    jclass mapClass = env->FindClass("java/util/HashMap");
    jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    jobject map = env->NewObject(mapClass, env->GetMethodID(mapClass, "<init>", "()V"));
    env->DeleteLocalRef(mapClass);
    for (const auto& [key, value] : entries) {
        if (env->ExceptionCheck()) return nullptr;
        // Frees the key, the value and the object `put` returns after each entry, so a large map
        // does not use up the local references.
        const LocalFrame frame(env, 0);
        env->CallObjectMethod(map, put, NewString(env, key), NewString(env, value));
    }
    return map;
}

// A visitor with an overload for each alternative of `Value`. Java reads the union member that the
// signature names, which is why the arguments are matched against it before conversion. Objects
// made here are local references.
struct ArgumentConverter {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = NewString(env, text)}; }
    jvalue operator()(const java::StringArray& texts) const { return {.l = NewStringArray(env, texts)}; }
    jvalue operator()(const java::StringMap& entries) const { return {.l = NewHashMap(env, entries)}; }
};

// A null `id` means not found. `owner` is a global reference that the class cache holds.
struct StaticMethod {
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

/// An object other than a string or a string array reads as null.
std::optional<Value> Invoke(JNIEnv* env, StaticMethod method, std::string_view resultType, const jvalue* arguments) {
    const auto [owner, id] = method;
    switch (resultType.front()) {
    // An optional that holds a null value, unlike `nullopt`, says that the call was made.
    case 'V': env->CallStaticVoidMethodA(owner, id, arguments); return Value();
    case 'Z': return env->CallStaticBooleanMethodA(owner, id, arguments) != JNI_FALSE;
    case 'I': return std::int32_t{env->CallStaticIntMethodA(owner, id, arguments)};
    case 'J': return std::int64_t{env->CallStaticLongMethodA(owner, id, arguments)};
    case 'F': return env->CallStaticFloatMethodA(owner, id, arguments);
    case 'D': return env->CallStaticDoubleMethodA(owner, id, arguments);
    case 'L':
    case '[': break;
    default: return std::nullopt;
    }
    jobject result = env->CallStaticObjectMethodA(owner, id, arguments);
    // The exception is left for `CallStatic`, which then discards this value. It has to be checked
    // first, as converting the result makes further JNI calls.
    if (env->ExceptionCheck() || !result) return Value();
    if (resultType == "Ljava/lang/String;") return ToString(env, static_cast<jstring>(result));
    if (resultType == "[Ljava/lang/String;") return ToStrings(env, static_cast<jobjectArray>(result));
    return Value();
}

/// The bridge's back end on a real virtual machine.
class JniBridge : public java::Bridge {
public:
    // Looks for the class loader on the constructing thread, so that thread must be one whose
    // context loader knows the app's classes.
    explicit JniBridge(JavaVM* machine) : vm(machine) { KeepClassLoader(Environment(vm)); }

    bool HasMethod(const Method& method) override {
        JNIEnv* env = Environment(vm);
        const LocalFrame frame(env, 0);
        return frame && FindMethod(env, method).id;
    }

    std::optional<Value> CallStatic(const Method& method, const std::vector<Value>& arguments) override {
        JNIEnv* env = Environment(vm);
        const LocalFrame frame(env, arguments.size());
        if (!frame) return Fail(method, "cannot be reached from this thread");
        if (!java::MatchesSignature(method.signature, arguments)) return Fail(method, "was given the wrong arguments");
        const StaticMethod target = FindMethod(env, method);
        if (!target.id) return Fail(method, "is missing");

        std::vector<jvalue> values;
        for (const Value& argument : arguments) {
            values.push_back(std::visit(ArgumentConverter{env}, argument));
            // Checked after each argument, because converting the next one would call JNI with the
            // exception still pending.
            if (TakeException(env)) return Fail(method, "could not be given its arguments");
        }
        // "(Ljava/lang/String;I)Z" gives "Z". The ')' is there, or the match above would have
        // failed.
        const std::string_view resultType = method.signature.substr(method.signature.find(')') + 1);
        std::optional<Value> result = Invoke(env, target, resultType, values.data());
        if (TakeException(env)) return Fail(method, "threw an exception");
        return result;
    }

private:
    static std::nullopt_t Fail(const Method& method, const char* reason) {
        // The names are views that need not end in a null character, so their lengths are passed
        // along.
        Log("Java method %.*s.%.*s%.*s %s", static_cast<int>(method.className.size()), method.className.data(),
            static_cast<int>(method.name.size()), method.name.data(), static_cast<int>(method.signature.size()),
            method.signature.data(), reason);
        return std::nullopt;
    }

    // Leaving early keeps `classLoader` null, and classes are then found through JNI's `FindClass`
    // alone.
    void KeepClassLoader(JNIEnv* env) {
        const LocalFrame frame(env, 0);
        if (!frame) return;
        jclass threadClass = env->FindClass("java/lang/Thread");
        jobject thread = env->CallStaticObjectMethod(
            threadClass, env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
        if (TakeException(env)) return;
        jobject loader = env->CallObjectMethod(
            thread, env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
        if (TakeException(env) || !loader) return;
        // The local reference ends with the frame, while later calls on other threads need the
        // loader.
        classLoader = env->NewGlobalRef(loader);
        loadClass = env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    }

    // `FindClass` sees only the system's classes on a thread that native code started.
    jobject LoadClass(JNIEnv* env, std::string name) const {
        jobject found = env->FindClass(name.c_str());
        // The exception is taken first, so that it is cleared even when there is no loader to fall
        // back on.
        if (!TakeException(env) || !classLoader) return found;
        // `loadClass` expects dots: "com/example/FileSaver" becomes "com.example.FileSaver".
        std::replace(name.begin(), name.end(), '/', '.');
        found = env->CallObjectMethod(classLoader, loadClass, NewString(env, name));
        return TakeException(env) ? nullptr : found;
    }

    jclass FindClass(JNIEnv* env, const std::string& name) {
        // A lock declared in the condition lasts through the `return`, so the map is read under
        // it.
        if (const std::lock_guard lock(mutex); classes.contains(name)) return classes[name];
        // Unlocked, because a static initialiser may call back into native code.
        jobject found = LoadClass(env, name);
        if (!found) return nullptr;
        const std::lock_guard lock(mutex);
        jclass& kept = classes[name];
        // Two threads may have loaded the class at once; the later one finds the entry filled and
        // makes no second global reference.
        if (!kept) kept = static_cast<jclass>(env->NewGlobalRef(found));
        return kept;
    }

    // An id stays valid while its class is loaded, and the classes found are kept for good. A missing method is
    // looked for again each time.
    StaticMethod FindMethod(JNIEnv* env, const Method& method) {
        {
            // The lock ends with this block, because `FindClass` locks the same mutex, which is
            // not recursive.
            const std::lock_guard lock(mutex);
            if (const auto found = methods.find(method); found != methods.end()) return found->second;
        }
        java::MethodKey key(method);
        jclass owner = FindClass(env, key.className);
        if (!owner) return {};
        jmethodID id = env->GetStaticMethodID(owner, key.name.c_str(), key.signature.c_str());
        // Java throws for a method it cannot find; the exception must not outlive the lookup.
        if (TakeException(env) || !id) return {};
        const std::lock_guard lock(mutex);
        return methods.try_emplace(std::move(key), StaticMethod{owner, id}).first->second;
    }

    JavaVM* vm;
    // A global reference. Set in the constructor along with `loadClass` and not changed later, so
    // both are read without the lock.
    jobject classLoader = nullptr;
    jmethodID loadClass = nullptr;
    // Guards `classes` and `methods`.
    std::mutex mutex;
    std::map<std::string, jclass> classes;
    std::map<java::MethodKey, StaticMethod, java::MethodOrder> methods;
};

} // namespace

// The first call builds the bridge and fixes its machine; a later call installs that same bridge
// again.
void SetJavaVM(JavaVM* vm) {
    // A process has one virtual machine, and detached workers may call out until it ends.
    static auto* bridge = new JniBridge(vm);
    java::SetBridge(bridge);
}

} // namespace engine::jni
