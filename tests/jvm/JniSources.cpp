/*
 * Extracts from C++ source text which Java methods are called and which native functions are
 * exported, using regular expressions rather than a parser. `FindJniSources` selects the files and
 * `ReadJniSource` takes one apart, resolving class names and signatures through constants in the
 * file or in headers. Loose patterns count the places where something is written and strict ones
 * read them, so a caller can compare the two numbers to notice a form that is not understood. The
 * remaining functions translate between C++ types, JNI signatures and symbol names.
 */
#include "tests/jvm/JniSources.h"

#include "tests/support/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <regex>

namespace test::jni {

namespace {

namespace fs = std::filesystem;

// Counts matches that do not overlap; an iterator without arguments marks the end.
std::size_t Count(const std::string& text, const std::regex& pattern) {
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

/// Joins adjacent literals, as the compiler does.
std::string Literals(const std::string& text) {
    // Whatever stands between the literals is dropped, so `"(I" "I)V"` gives `(II)V`. An escaped
    // quote would end a literal early; the texts expected here are class names and signatures,
    // which have none.
    static const std::regex literal(R"re("([^"]*)")re");
    std::string joined;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) joined += (*it)[1];
    return joined;
}

std::map<std::string, std::string> TextConstants(const std::string& text) {
    static const std::regex constant(R"re(constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*((?:"[^"]*"\s*)+);)re");
    std::map<std::string, std::string> constants;
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
        // If a name is defined twice in a file, the later text replaces the earlier.
        constants[(*it)[1]] = Literals((*it)[2]);
    }
    return constants;
}

/// `Outer::Screen::m_java_class` is read from the header `Screen.h`.
std::string HeaderConstant(const std::string& qualified, const fs::path& sources) {
    // In `Outer::Screen::m_java_class` the last separator is at 13 and the one before it at 5, so
    // the owner starts at 7 and is `Screen`. Without an outer scope there is no earlier separator
    // and the owner starts at 0.
    const auto last = qualified.rfind("::");
    const auto before = qualified.rfind("::", last - 1);
    const auto start = before == std::string::npos ? 0 : before + 2;
    const std::string owner = qualified.substr(start, last - start);
    const std::regex value(qualified.substr(last + 2) + R"re(\s*=\s*"([^"]*)")re");
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        // Headers of the same name may exist in several folders; the search goes on until one of
        // them holds the constant, and gives an empty text if none does.
        if (entry.path().filename() != owner + ".h") continue;
        const std::string header = ReadFile(entry.path());
        if (std::smatch match; std::regex_search(header, match, value)) return match[1];
    }
    return {};
}

// Tries the cheapest source first: a literal, a constant of the same file, then a header. An
// expression that fits none of these becomes an empty text, which stays visible to the caller as
// an unresolved name.
std::string Resolve(const std::string& expression, const std::map<std::string, std::string>& constants,
                    const fs::path& sources) {
    if (expression.starts_with('"')) return Literals(expression);
    if (const auto found = constants.find(expression); found != constants.end()) return found->second;
    if (expression.find("::") != std::string::npos) return HeaderConstant(expression, sources);
    return {};
}

std::vector<std::string> ParameterTypes(const std::string& list) {
    // Takes the first word after each comma. The list starts with a comma when it has entries, so
    // `, jint x, jstring y` gives jint and jstring, and an empty list gives no types.
    static const std::regex parameter(R"re(,\s*(\w+))re");
    std::vector<std::string> types;
    for (std::sregex_iterator it(list.begin(), list.end(), parameter), end; it != end; ++it) types.push_back((*it)[1]);
    return types;
}

/// The parameters of an export: `JNIEnv*`, then `jclass` or `jobject`, then the Java method's.
const std::string kParameters = R"re(\(\s*JNIEnv\s*\*\s*\w*\s*,\s*(jclass|jobject)\s*\w*\s*((?:,[^)]*)?)\))re";

NativeExport Export(const std::string& package, const std::string& className, const std::string& name,
                    const std::string& returnType, const std::string& receiver, const std::string& parameters) {
    // The package arrives with its closing underscore, so `com_velisto_` becomes `com/velisto/`
    // and the class name can be appended directly.
    std::string path = package;
    for (char& character : path) character = character == '_' ? '/' : character;
    return {path + className, name, returnType, ParameterTypes(parameters), receiver == "jobject"};
}

// These words must cover whatever the two site patterns below can match: a file with none of them
// is dropped before a pattern is tried. Widening a pattern means adding its word here.
constexpr const char* kSiteWords[] = {".Call", ".TryCall", ".HasMethod", "Java_"};

const std::regex& CallSite() {
    // Asks for no more than the method name and the bracket after it, so it also matches calls
    // whose arguments the stricter pattern in `ReadJniSource` cannot read.
    static const std::regex site(R"re(\.(?:Call|TryCall|HasMethod)\s*[<(])re");
    return site;
}

const std::regex& ExportSite() {
    static const std::regex site(R"re(\bJava_\w)re");
    return site;
}

} // namespace

std::vector<fs::path> FindJniSources(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = ReadFile(entry.path());
        // The patterns are slow on a whole tree; a source that could match names one of these.
        const bool mayMatch = std::any_of(std::begin(kSiteWords), std::end(kSiteWords),
                                          [&text](const char* word) { return text.find(word) != std::string::npos; });
        if (mayMatch && Count(text, CallSite()) + Count(text, ExportSite()) > 0) found.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the order of reports the same
    // between runs.
    std::sort(found.begin(), found.end());
    return found;
}

JniSource ReadJniSource(const fs::path& file, const fs::path& sources) {
    const std::string text = ReadFile(file);
    const auto constants = TextConstants(text);
    JniSource source;

    static const std::regex javaClass(R"re(constexpr\s+engine::java::JavaClass\s+(\w+)\(\s*("[^"]*"|[\w:]+)\s*\))re");
    // Maps the C++ name of each class constant to its Java class, so that a call written on that
    // name can be attributed.
    std::map<std::string, std::string> classes;
    for (std::sregex_iterator it(text.begin(), text.end(), javaClass), end; it != end; ++it) {
        classes[(*it)[1]] = Resolve((*it)[2], constants, sources);
    }

    // From `kProbe.Call<int>("negate", "(I)I", 7)` this captures `kProbe`, `negate` and the quoted
    // signature. The method name must be a literal, whereas the signature may also be the name of
    // a constant.
    static const std::regex call(
        R"re(\b(\w+)\.(?:Call|TryCall|HasMethod)\s*(?:<[^(]*>)?\(\s*"(\w+)"\s*,\s*("[^"]*"|\w+))re");
    source.callSites = Count(text, CallSite());
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        const auto owner = classes.find((*it)[1]);
        // A call on an unknown name is still recorded, with an empty class, so the number of calls
        // read stays equal to the number of sites and the failure shows in the class name.
        source.calls.push_back(
            {owner == classes.end() ? std::string() : owner->second, (*it)[2], Resolve((*it)[3], constants, sources)});
    }

    // A macro that writes exports, such as `#define NOTICE(method) ... Java_com_Class_##method(...)`, exports one
    // function for each line `NOTICE(name)`; one that writes only the name, such as
    // `#define METHOD(Result, name) ... Result JNICALL Java_com_Class_##name`, is followed at each use by the
    // parameters.
    static const std::regex definition(R"re(#define\s+(\w+)\(\w+\))re");
    // The package part is lazy and grows until a method name is followed directly by the
    // parameters. `Java_com_velisto_Foo_run(` thus splits into `com_velisto_`, `Foo` and `run`.
    // The optional `##` marks a name completed by a macro.
    static const std::regex exported(
        R"re(JNIEXPORT\s+(\w+)\s+JNICALL\s+Java_((?:[A-Za-z0-9]+_)+?)([A-Za-z0-9]+)_(##)?([A-Za-z0-9]+)\s*)re" +
        kParameters);
    // The back references require that the macro's first parameter is the result type and its
    // second the pasted name. The line must end after the name, which separates this form from
    // macros that also write the parameters.
    static const std::regex naming(
        R"re(#define\s+(\w+)\(\s*(\w+)\s*,\s*(\w+)\s*\)[\s\\]*(?:extern\s+"C"\s+)?JNIEXPORT\s+\2\s+JNICALL\s+)re"
        R"re(Java_((?:[A-Za-z0-9]+_)+?)([A-Za-z0-9]+)_##\3\s*\n)re");
    source.exportSites = Count(text, ExportSite());
    for (std::sregex_iterator it(text.begin(), text.end(), exported), end; it != end; ++it) {
        const auto& match = *it;
        ++source.exportsRead;
        NativeExport native = Export(match[2], match[3], match[5], match[1], match[6], match[7]);
        if (!match[4].matched) {
            source.exports.push_back(std::move(native));
            continue;
        }
        // Ends up as the last one-parameter macro defined before the match, which is the one whose
        // body contains this export.
        std::string macro;
        const auto before = text.begin() + match.position(0);
        for (std::sregex_iterator define(text.begin(), before, definition), end; define != end; ++define) {
            macro = (*define)[1];
        }
        // Only uses at the start of a line count, which leaves out the macro's own definition,
        // where `#define` comes first.
        const std::regex use("\\n" + macro + R"re(\((\w+)\))re");
        for (std::sregex_iterator line(text.begin(), text.end(), use), end; line != end; ++line) {
            // Class, types and receiver are the same for each use of the macro; just the name
            // changes before the copy is stored.
            native.name = (*line)[1];
            source.exports.push_back(native);
        }
    }
    for (std::sregex_iterator it(text.begin(), text.end(), naming), end; it != end; ++it) {
        const auto& macro = *it;
        ++source.exportsRead;
        // The definition itself does not match, since no JNI parameter list follows its brackets.
        // A use such as `METHOD(jint, count)(JNIEnv*, jclass)` does, and supplies result, name and
        // receiver.
        const std::regex use(R"re(\b)re" + macro[1].str() + R"re(\(\s*(\w+)\s*,\s*(\w+)\s*\)\s*)re" + kParameters);
        for (std::sregex_iterator line(text.begin(), text.end(), use), end; line != end; ++line) {
            source.exports.push_back(Export(macro[4], macro[5], (*line)[2], (*line)[1], (*line)[3], (*line)[4]));
        }
    }
    return source;
}

bool TakesJavaType(const std::string& cppType, const std::string& descriptor) {
    static const std::map<std::string, std::string> exact{
        {"jboolean", "Z"}, {"jint", "I"},       {"jlong", "J"},
        {"jfloat", "F"},   {"jdouble", "D"},    {"jstring", "Ljava/lang/String;"},
        {"void", "V"},     {"jintArray", "[I"}, {"jfloatArray", "[F"}};
    if (const auto found = exact.find(cppType); found != exact.end()) return found->second == descriptor;
    // A `jobject` can hold any reference, arrays included, so only primitive types and void are
    // refused.
    if (cppType == "jobject") return descriptor.starts_with('L') || descriptor.starts_with('[');
    // An array of arrays is itself an array of objects, so `[[I` is accepted while `[I` is not. A
    // C++ type that none of these rules covers is refused, so a new one has to be added to the
    // table first.
    if (cppType == "jobjectArray") return descriptor.starts_with("[L") || descriptor.starts_with("[[");
    return false;
}

std::vector<std::string> SignatureTypes(const std::string& signature) {
    std::vector<std::string> types;
    for (std::size_t start = 0; start < signature.size();) {
        if (signature[start] == '(' || signature[start] == ')') {
            ++start;
            continue;
        }
        // Skips the array brackets to the element type: a primitive ends on its own letter, a
        // class at its semicolon. In `(I[Ljava/lang/String;)V` this gives three entries. A
        // signature that is cut short ends the loop, leaving the types read so far.
        std::size_t end = signature.find_first_not_of('[', start);
        if (end == std::string::npos) break;
        end = signature[end] == 'L' ? signature.find(';', end) : end;
        if (end == std::string::npos) break;
        types.push_back(signature.substr(start, end + 1 - start));
        start = end + 1;
    }
    return types;
}

std::string ExportName(const std::string& className, const std::string& method) {
    std::string name = "Java_";
    // Follows JNI's escaping, in which a plain underscore stands for a slash and a real one must
    // be written `_1`: class `com/a_b/C` and method `run` give `Java_com_a_1b_C_run`. A dollar
    // sign becomes `_00024`.
    const auto escape = [&name](const std::string& text) {
        for (const char character : text) {
            if (character == '/') {
                name += '_';
            } else if (character == '_') {
                name += "_1";
            } else if (std::isalnum(static_cast<unsigned char>(character))) {
                name += character;
            } else {
                // Two characters of prefix, four hexadecimal digits and the closing zero take
                // seven of the eight bytes; the cast to an unsigned char keeps the number from
                // needing more digits.
                char code[8];
                std::snprintf(code, sizeof code, "_0%04x", static_cast<unsigned char>(character));
                name += code;
            }
        }
    };
    escape(className);
    // Added outside the escaping, because this underscore separates class and method and must not
    // turn into `_1`.
    name += '_';
    escape(method);
    return name;
}

} // namespace test::jni
