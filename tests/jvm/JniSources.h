#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace test::jni {

/// A static Java method that the core calls, as its source names it.
struct JavaCall {
    std::string className;
    std::string name;
    std::string signature;
};

/// A `Java_…` function that the core exports for a native method.
struct NativeExport {
    std::string className;
    std::string name;
    std::string returnType;
    /// The JNI types after `JNIEnv*` and the `jclass` of a static method or the `jobject` of an instance's.
    std::vector<std::string> parameterTypes;
    bool instance = false;
};

/// What one of the core's JNI sources expects of the Java side. The sites count every call and `Java_` name written in
/// the source, so that one the reading missed shows as a difference (an export macro is one site and one read).
struct JniSource {
    std::vector<JavaCall> calls;
    std::vector<NativeExport> exports;
    std::size_t callSites = 0;
    std::size_t exportSites = 0;
    std::size_t exportsRead = 0;
};

/// The sources below `folder` that call a Java method or write a `Java_` name.
std::vector<std::filesystem::path> FindJniSources(const std::filesystem::path& folder);

/// Reads the calls and exports of `file`; class names given as constants of headers are looked up under `sources`.
JniSource ReadJniSource(const std::filesystem::path& file, const std::filesystem::path& sources);

/// Whether a parameter of JNI type `cppType` takes the Java type of `descriptor`, such as "Ljava/lang/String;".
bool TakesJavaType(const std::string& cppType, const std::string& descriptor);

/// The types of a JNI signature, such as "(I[Ljava/lang/String;)V", one a descriptor: the parameters, then the result.
std::vector<std::string> SignatureTypes(const std::string& signature);

/// The symbol under which the virtual machine looks for a native method.
std::string ExportName(const std::string& className, const std::string& method);

} // namespace test::jni
