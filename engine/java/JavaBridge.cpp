/*
 * Checks arguments against JNI signatures and forwards static Java calls to the installed bridge.
 * `JavaClass` only packs its names into a `Method` view; it does not check arguments itself, so a
 * back end calls `MatchesSignature` before using them.
 */
#include "engine/java/JavaBridge.h"

#include <atomic>
#include <string_view>

namespace engine::java {
namespace {

// Initialised at compile time, so a call made during another file's static initialisation finds
// null and counts as a missing method.
constinit std::atomic<Bridge*> installedBridge = nullptr;

bool IsOfType(const Value& value, std::string_view type) {
    // In the order of the alternatives of `Value`, after the null reference.
    constexpr std::string_view kTypes[] = {
        "Z", "I", "J", "F", "D", "Ljava/lang/String;", "[Ljava/lang/String;", "Ljava/util/HashMap;"};
    // Null fits a reference type, whose notation is longer than one character, but not a primitive
    // such as "I".
    if (std::holds_alternative<std::monostate>(value)) return type.size() > 1;
    const std::string_view actual = kTypes[value.index() - 1];
    return actual == type || (actual.size() > 1 && type == "Ljava/lang/Object;");
}

std::string_view FirstType(std::string_view parameters) {
    const std::size_t element = parameters.find_first_not_of('[');
    if (element == std::string_view::npos) return {};
    // "[Ljava/lang/String;I" has its ';' at 18 and yields 19 characters. Without a ';', `npos + 1`
    // wraps to 0 and gives an empty type, which matches no argument.
    return parameters.substr(0, (parameters[element] == 'L' ? parameters.find(';') : element) + 1);
}

} // namespace

void SetBridge(Bridge* bridge) { installedBridge = bridge; }

bool MatchesSignature(std::string_view signature, const std::vector<Value>& arguments) {
    const std::size_t close = signature.find(')');
    if (!signature.starts_with('(') || close == std::string_view::npos) return false;
    std::string_view parameters = signature.substr(1, close - 1);
    for (const Value& argument : arguments) {
        const std::string_view type = FirstType(parameters);
        if (!IsOfType(argument, type)) return false;
        parameters.remove_prefix(type.size());
    }
    // Types left over mean too few arguments.
    return parameters.empty();
}

bool JavaClass::HasMethod(std::string_view name, std::string_view signature) const {
    // Read once, so the null check and the call use the same pointer.
    Bridge* bridge = installedBridge;
    return bridge && bridge->HasMethod({className, name, signature});
}

std::optional<Value> JavaClass::TryCall(std::string_view name, std::string_view signature,
                                        const std::vector<Value>& arguments) const {
    Bridge* bridge = installedBridge;
    if (!bridge) return std::nullopt;
    return bridge->CallStatic({className, name, signature}, arguments);
}

} // namespace engine::java
