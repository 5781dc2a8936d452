/*
 * Starts a Java virtual machine inside the test process, has Java load the core library, and then
 * exercises the bridge in both directions. The early tests send values through `JavaClass` to a
 * probe class and check what comes back, including after failures, from a foreign thread and under
 * many references. Two further tests let Java call in: touches and text reach a scene, then the
 * application starts and renders. The last ones compare the text of the core's sources, as read by
 * `JniSources`, with the classes and symbols that are really loaded. The virtual machine is shared
 * by the suite, so it must be up before any bridge call is made.
 */
#include "engine/java/JniBridge.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "engine/app/EngineDirector.h"
#include "engine/files/Files.h"
#include "engine/graphics/OffscreenContext.h"
#include "engine/input/EngineInputDelegate.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "engine/scene/EngineScene.h"
#include "tests/jvm/JniSources.h"
#include "tests/support/Paths.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <map>
#include <thread>

namespace {

using engine::java::JavaClass;
using engine::java::StringArray;
using engine::java::StringMap;
using testing::ElementsAre;

// Being constexpr, this can hold no more than the name: no virtual machine exists yet when it is
// initialised, so the class has to be looked up when a call is made.
constexpr JavaClass kProbe("com/sunnycove/probe/Probe");

class JniBridge : public testing::Test {
protected:
    // Runs once for the suite, not once per test, because a process can hold only one Java virtual
    // machine. What one test leaves behind on the Java side is therefore still there for the next.
    static void SetUpTestSuite() {
        // With this option the virtual machine checks the arguments and state of JNI calls, so
        // misuse such as calling on with a pending exception is reported instead of passing
        // unnoticed.
        JavaVMOption option{const_cast<char*>("-Xcheck:jni"), nullptr};
        // One option is passed, and JNI_FALSE makes creation fail on an option the virtual machine
        // does not know, rather than dropping the checks silently.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, &option, JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        LoadLibraryFromJava(env);
        engine::jni::SetJavaVM(vm);
    }

private:
    // The launcher is defined by hand because the class path is empty: only its loader may know the probe.
    static void LoadLibraryFromJava(JNIEnv* env) {
        const auto folder = test::BuildDirectory() / "tests/jvm";
        const std::string code =
            test::ReadFile(folder / "CMakeFiles/jvm_probes.dir/com/sunnycove/probe/Launcher.class");
        // The null name lets the virtual machine take the name from the class file, and the null
        // loader puts the class into the bootstrap loader. The length comes from the string's size
        // because class files contain zero bytes.
        jclass launcher = env->DefineClass(nullptr, nullptr, reinterpret_cast<const jbyte*>(code.data()),
                                           static_cast<jsize>(code.size()));
        ASSERT_TRUE(launcher);
        jmethodID launch = env->GetStaticMethodID(launcher, "launch", "(Ljava/lang/String;Ljava/lang/String;)V");
        env->CallStaticVoidMethod(launcher, launch, engine::jni::NewString(env, folder / "jvm_probes.jar"),
                                  engine::jni::NewString(env, test::BuildDirectory() / "libsunnycove.so"));
        // The answer is kept before the exception is printed, since `ExceptionDescribe` also
        // clears it; asking afterwards would report success.
        const bool threw = env->ExceptionCheck();
        env->ExceptionDescribe();
        ASSERT_FALSE(threw);
    }
};

TEST_F(JniBridge, PassesEveryKindOfArgument) {
    constexpr const char* kSignature =
        "(ZIJFDLjava/lang/String;[Ljava/lang/String;Ljava/util/HashMap;)Ljava/lang/String;";
    // The values are picked to show a lossy passage: 1 << 40 is 1099511627776 and would become 0
    // in 32 bits, 0.1 sent through a float would print extra digits, and the emoji lies outside
    // the range that JNI's modified UTF-8 writes like ordinary UTF-8.
    EXPECT_EQ(kProbe.Call<std::string>("describe", kSignature, true, -7, std::int64_t{1} << 40, 1.5F, 0.1,
                                       std::string("é"), StringArray{"a", ""}, StringMap{{"k", "v"}, {"🎰", "7"}}),
              "true -7 1099511627776 1.5 0.1 é [a, ] {k=v, 🎰=7}");
    // An empty alternative arrives as Java's null, which prints "null" and so differs from the
    // empty text tested in the array above.
    const std::monostate null;
    EXPECT_EQ(kProbe.Call<std::string>("describe", kSignature, false, 0, std::int64_t{0}, 0.0F, 0.0, null, null, null),
              "false 0 0 0.0 0.0 null null null");
}

TEST_F(JniBridge, ReturnsEveryKindOfResult) {
    // The same method name serves five overloads; only the signature picks the one to call, and it
    // has to agree with the C++ result type.
    EXPECT_TRUE(kProbe.Call<bool>("negate", "(Z)Z", false));
    EXPECT_EQ(kProbe.Call<int>("negate", "(I)I", 7), -7);
    // Five thousand million does not fit 32 bits, so a result cut down to an int would show.
    EXPECT_EQ(kProbe.Call<std::int64_t>("negate", "(J)J", std::int64_t{5'000'000'000}), -5'000'000'000);
    EXPECT_EQ(kProbe.Call<float>("negate", "(F)F", 1.5F), -1.5F);
    EXPECT_EQ(kProbe.Call<double>("negate", "(D)D", 0.1), -0.1);
    EXPECT_EQ(kProbe.Call<std::string>("nothing", "()Ljava/lang/String;"), "");

    // Built by count because a "\0" literal converted to a string would end at once and be empty.
    const std::string nul(1, '\0');
    // Four characters go out in one text and return as four entries: three bytes for the euro
    // sign, four for the emoji, a zero that must not end the text, and 0xFF, which is never valid
    // UTF-8 and comes back as the replacement character.
    EXPECT_THAT(kProbe.Call<StringArray>("characters", "(Ljava/lang/String;)[Ljava/lang/String;", "€🎰" + nul + "\xFF"),
                ElementsAre("€", "🎰", nul, "\uFFFD"));
}

TEST_F(JniBridge, AFailedCallGivesNothingAndLeavesNoException) {
    EXPECT_FALSE(kProbe.HasMethod("negate", "(S)S"));
    EXPECT_FALSE(kProbe.TryCall("missing", "()V", {}));
    EXPECT_FALSE(JavaClass("com/sunnycove/Missing").TryCall("missing", "()V", {}));
    // The method exists, but a text is offered where the signature wants an int; the call must be
    // refused rather than passed on.
    EXPECT_FALSE(kProbe.TryCall("negate", "(I)I", {std::string("7")}));
    EXPECT_FALSE(kProbe.TryCall("fail", "()Ljava/lang/String;", {}));
    // A lookup that succeeds after the failures above shows that none of them left an exception
    // pending, which would spoil the next JNI call.
    EXPECT_TRUE(kProbe.HasMethod("negate", "(I)I"));
}

TEST_F(JniBridge, ADetachedWorkerFindsTheAppsClassesAndIsLetGoWhenItEnds) {
    // On a thread attached from native code, JNI's own class lookup starts at the system loader,
    // which knows nothing here because the class path is empty. The worker can find both classes
    // only if the bridge goes through the app's loader.
    std::packaged_task<bool()> work([] {
        return JavaClass("com/sunnycove/engine/EngineRenderer").HasMethod("nativeRender", "()Z") &&
               kProbe.TryCall("rememberCaller", "()V", {});
    });
    std::future<bool> called = work.get_future();
    std::thread(std::move(work)).detach();
    // The future delivers the task's result, not the end of the thread, which is why the thread's
    // departure is asked of Java separately afterwards.
    ASSERT_TRUE(called.get());
    EXPECT_TRUE(kProbe.Call<bool>("callerHasLeft", "()Z"));
}

TEST_F(JniBridge, LeaksNoReferences) {
    // With 500 array elements and 501 map entries, one reference kept per element would add up to
    // a count that cannot be overlooked.
    const StringArray manyTexts(500, "text");
    StringMap manyEntries{{"key", "value"}};
    for (int index = 0; index < 500; ++index) manyEntries.emplace_back(std::to_string(index), "value");
    EXPECT_THAT(kProbe.Call<StringArray>(
                    "watch", "(Ljava/lang/String;[Ljava/lang/String;Ljava/util/HashMap;)[Ljava/lang/String;",
                    std::string("text"), manyTexts, manyEntries),
                ElementsAre("text!"));
    // Compared as a `TryCall` result, so a count that failed and gave nothing cannot pass for zero
    // leaks. It has to follow `watch`, whose references it counts.
    EXPECT_EQ(kProbe.TryCall("countLeaks", "()I", {}), engine::java::Value(0));
}

TEST_F(JniBridge, JavaCallsIn) {
    struct Receiver : EngineLayer, EngineInputDelegate {
        void OnTouchesBegan(const EngineTouchSet& touches) override { fingers = touches; }
        bool canAttachWithIME() override { return true; }
        void insertText(const std::string& text) override { typed += text; }
        // The added mark tells the two directions apart: Java reads back "win 🎰!" while the
        // receiver has stored "win 🎰".
        std::string getContentText() override { return typed + "!"; }

        EngineTouchSet fingers;
        std::string typed;
    };
    // The receiver must accept touches, own the text input and sit in the running scene before
    // Java calls, otherwise touches and text have nowhere to arrive.
    const auto receiver = MakeRef<Receiver>();
    receiver->SetTouchEnabled(true);
    receiver->attachWithIME();
    const auto scene = MakeRef<EngineScene>();
    scene->SetChild(receiver);
    EngineDirector::Shared().RunWithScene(scene);

    EXPECT_EQ(kProbe.Call<std::string>("touchAndType", "()Ljava/lang/String;"), "win 🎰!");
    EXPECT_EQ(receiver->typed, "win 🎰");
    ASSERT_EQ(receiver->fingers.size(), 2U);
    EXPECT_EQ(receiver->fingers[1]->GetLocationInView(), (EnginePoint{2.5F, 9}));
}

TEST_F(JniBridge, JavaStartsTheApplicationAndItsFramesLoadTheGame) {
    const test::TemporaryDirectory data;
    std::filesystem::create_directories(data.Path() / "documents");
    // The writable folder and the package are set, and a drawing context exists, before Java
    // starts the application, because the frames that follow load from the one and draw into the
    // other.
    engine::files::SetWritableFolder(data.Path() / "documents");
    ASSERT_TRUE(engine::files::SetPackagePath(test::BuildDirectory() / "package.zip"));
    const auto surface = engine::OffscreenContext::Create(1136, 640);
    ASSERT_TRUE(surface);

    EXPECT_EQ(kProbe.Call<int>("startAndRender", "(III)I", 1136, 640, 30), 30);
    EXPECT_NE(EngineDirector::Shared().GetView(), nullptr);
    ASSERT_NE(tarnwick::TWGame::GetGameLoader(), nullptr);
    EXPECT_GT(tarnwick::TWGame::GetGameLoader()->GetProgression(), 0);
}

// Every source of the core that calls a Java class or exports a native method, found by what it writes; the stand-ins
// in java/com are the Java side it expects.
struct CoreSource {
    std::string file;
    test::jni::JniSource read;
};

const std::vector<CoreSource>& ReadCoreSources() {
    // Read on first use and kept, so the tests below share one pass over both source trees.
    static const std::vector<CoreSource> sources = [] {
        const auto root = test::SourceDirectory();
        std::vector<CoreSource> read;
        for (const char* folder : {"src", "engine"}) {
            for (const auto& file : test::jni::FindJniSources(root / folder)) {
                read.push_back({std::filesystem::relative(file, root), test::jni::ReadJniSource(file, root / "src")});
            }
        }
        return read;
    }();
    return sources;
}

TEST_F(JniBridge, EverySourceOfTheJavaLayerIsRead) {
    const auto& sources = ReadCoreSources();
    // Walks the folder independently of `FindJniSources`, so a file which that search skips, or
    // from which no call or export was extracted, is named here instead of quietly escaping the
    // later checks.
    for (const auto& entry : std::filesystem::directory_iterator(test::SourceDirectory() / "src/jni")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string file = std::filesystem::relative(entry.path(), test::SourceDirectory());
        EXPECT_TRUE(std::any_of(sources.begin(), sources.end(),
                                [&file](const auto& source) {
                                    return source.file == file &&
                                           !(source.read.calls.empty() && source.read.exports.empty());
                                }))
            << file << " is not read";
    }
}

TEST_F(JniBridge, TheAppsJavaSideHasEveryMethodTheCoreCalls) {
    std::size_t checked = 0;
    for (const auto& [file, source] : ReadCoreSources()) {
        SCOPED_TRACE(file);
        EXPECT_EQ(source.calls.size(), source.callSites) << "a call the test cannot read";
        for (const auto& call : source.calls) {
            // A call whose class could not be worked out carries an empty class name and fails
            // here, although it was counted as read.
            EXPECT_THAT(call.className, testing::StartsWith("com/velisto/vlsjavalib/")) << call.name;
            EXPECT_TRUE(JavaClass(call.className.c_str()).HasMethod(call.name, call.signature))
                << call.className << "." << call.name << call.signature;
        }
        checked += source.calls.size();
    }
    // A floor on the total keeps the test from passing when the reading finds next to nothing.
    EXPECT_GT(checked, 250U);
}

TEST_F(JniBridge, EveryNativeOfTheAppsJavaSideBindsToAnExportOfTheCore) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so the symbols
    // are sought in the copy that Java loaded during set-up.
    void* core = dlopen((test::BuildDirectory() / "libsunnycove.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(core);
    // A class's natives may be exported from more than one source.
    std::map<std::string, std::vector<test::jni::NativeExport>> exportsByClass;
    for (const auto& [file, source] : ReadCoreSources()) {
        EXPECT_EQ(source.exportsRead, source.exportSites) << file << ": an export the test cannot read";
        for (const auto& native : source.exports) exportsByClass[native.className].push_back(native);
    }
    EXPECT_GT(exportsByClass.size(), 12U);

    for (const auto& [className, exports] : exportsByClass) {
        SCOPED_TRACE(className);
        const StringArray natives =
            kProbe.Call<StringArray>("nativesOf", "(Ljava/lang/String;)[Ljava/lang/String;", className);
        EXPECT_FALSE(natives.empty()) << "no stand-in declares a native method";

        for (const auto& native : exports) {
            // The bracket ends the name, so `stop(` does not match `stopAll(`, and the "instance "
            // prefix makes a static declaration of an instance export count as missing.
            const std::string declaration = (native.instance ? "instance " : "") + native.name + "(";
            const auto declared =
                std::find_if(natives.begin(), natives.end(),
                             [&declaration](const std::string& entry) { return entry.starts_with(declaration); });
            if (declared == natives.end()) {
                ADD_FAILURE() << declaration << " is exported but not declared native";
                continue;
            }
            auto types = test::jni::SignatureTypes(declared->substr(declaration.size() - 1));
            auto cppTypes = native.parameterTypes;
            // The result goes last because `SignatureTypes` lists it there, which lets one loop
            // compare parameters and result.
            cppTypes.push_back(native.returnType);
            EXPECT_EQ(types.size(), cppTypes.size()) << *declared;
            for (std::size_t index = 0; index < std::min(types.size(), cppTypes.size()); ++index) {
                EXPECT_TRUE(test::jni::TakesJavaType(cppTypes[index], types[index]))
                    << *declared << " " << cppTypes[index];
            }
        }
        // Now the other way round: each native that Java declares must have a symbol. From
        // `instance draw(I)V` the name starts at 9 and ends before the bracket at 13, giving
        // `draw`.
        for (const auto& entry : natives) {
            const auto start = entry.starts_with("instance ") ? std::string("instance ").size() : 0;
            const std::string name = entry.substr(start, entry.find('(') - start);
            EXPECT_TRUE(dlsym(core, test::jni::ExportName(className, name).c_str())) << entry << " binds to nothing";
        }
    }
}

} // namespace
