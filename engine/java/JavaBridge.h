#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::java {

using StringArray = std::vector<std::string>;
/// A `java.util.HashMap` of strings.
using StringMap = std::vector<std::pair<std::string, std::string>>;
/// An argument or result. `std::monostate` is `void` or a null reference; texts are UTF-8.
using Value =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, StringArray, StringMap>;

/// A static Java method. The signature is in JNI notation, such as "(Ljava/lang/String;I)Z". It views the caller's
/// texts, so that a call builds no string; a back end that keeps a method keeps a `MethodKey`.
struct Method {
    std::string_view className;
    std::string_view name;
    std::string_view signature;

    bool operator==(const Method&) const = default;
};

/// A method's own copy of its names, to be kept.
struct MethodKey {
    std::string className;
    std::string name;
    std::string signature;

    explicit MethodKey(const Method& method)
        : className(method.className), name(method.name), signature(method.signature) {}
    Method View() const { return {className, name, signature}; }
};

/// Orders kept methods so that a map of them is searched with a `Method`, without copying its names.
struct MethodOrder {
    using is_transparent = void;

    template <class Left, class Right>
    bool operator()(const Left& left, const Right& right) const {
        return Names(left) < Names(right);
    }

private:
    using NameTuple = std::tuple<std::string_view, std::string_view, std::string_view>;
    static NameTuple Names(const Method& method) { return {method.className, method.name, method.signature}; }
    static NameTuple Names(const MethodKey& key) { return Names(key.View()); }
};

/// The way out to the app's Java layer, callable from any thread. Each argument must have the type that the
/// signature gives it; a call whose arguments do not is refused like a missing method.
class Bridge {
public:
    virtual ~Bridge() = default;

    virtual bool HasMethod(const Method& method) = 0;
    /// Nothing when the method is missing or throws.
    virtual std::optional<Value> CallStatic(const Method& method, const std::vector<Value>& arguments) = 0;
};

/// Borrowed. Until one is set, every method is missing.
void SetBridge(Bridge* bridge);

/// Whether `arguments` are, in number and type, the parameters of `signature`.
bool MatchesSignature(std::string_view signature, const std::vector<Value>& arguments);

/// The static methods of one Java class.
///
///     constexpr JavaClass kFileSaver("com/example/FileSaver");
///     bool removed = kFileSaver.Call<bool>("remove", "(Ljava/lang/String;)Z", path);
class JavaClass {
public:
    constexpr explicit JavaClass(const char* className) : className(className) {}

    bool HasMethod(std::string_view name, std::string_view signature) const;

    /// A missing method, an exception or a null result gives an empty, zero or false `Result`.
    template <class Result = void, class... Arguments>
    Result Call(std::string_view name, std::string_view signature, const Arguments&... arguments) const {
        [[maybe_unused]] std::optional<Value> value = TryCall(name, signature, {Value(arguments)...});
        if constexpr (!std::is_void_v<Result>) {
            Result* result = value ? std::get_if<Result>(&*value) : nullptr;
            return result ? std::move(*result) : Result{};
        }
    }

    std::optional<Value> TryCall(std::string_view name, std::string_view signature,
                                 const std::vector<Value>& arguments) const;

private:
    const char* className;
};

} // namespace engine::java
