#pragma once

#include "engine/java/JavaBridge.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace engine::java {

/// One call's arguments, already checked against the method's signature. A null reference reads as empty.
struct Arguments {
    std::vector<Value> values;

    bool Bool(std::size_t index) const { return Read<bool>(index); }
    std::int32_t Int(std::size_t index) const { return Read<std::int32_t>(index); }
    std::int64_t Long(std::size_t index) const { return Read<std::int64_t>(index); }
    float Float(std::size_t index) const { return Read<float>(index); }
    double Double(std::size_t index) const { return Read<double>(index); }
    std::string Text(std::size_t index) const { return Read<std::string>(index); }
    StringArray Texts(std::size_t index) const { return Read<StringArray>(index); }
    StringMap Map(std::size_t index) const { return Read<StringMap>(index); }

private:
    template <class T>
    T Read(std::size_t index) const {
        const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
        return value ? *value : T{};
    }
};

/// The body of one Java method, written in C++. It is made from a constant result, or from a function that takes
/// `const Arguments&` or nothing and returns a `Value` or nothing. An empty one does nothing.
class Handler {
public:
    Handler() = default;

    template <class Body, class = std::enable_if_t<!std::is_same_v<Body, Handler>>>
    Handler(Body body)
        : function([body = std::move(body)](const Arguments& arguments) -> Value {
              if constexpr (std::is_invocable_v<Body, const Arguments&>) {
                  return Run(body, arguments);
              } else if constexpr (std::is_invocable_v<Body>) {
                  return Run(body);
              } else {
                  return body;
              }
          }) {}

    Value operator()(const Arguments& arguments) const { return function ? function(arguments) : Value(); }

private:
    template <class Body, class... Parameters>
    static Value Run(const Body& body, const Parameters&... parameters) {
        if constexpr (std::is_void_v<decltype(body(parameters...))>) {
            body(parameters...);
            return {};
        } else {
            return body(parameters...);
        }
    }

    std::function<Value(const Arguments&)> function;
};

/// The back end for a host without a Java VM: classes are tables of handlers. A handler runs on the caller's thread.
class TableBridge : public Bridge {
public:
    struct Row {
        std::string name;
        std::string signature;
        Handler handler = {};
    };

    /// A row replaces an earlier one of the same name and signature.
    void Define(const std::string& className, const std::vector<Row>& rows);

    bool HasMethod(const Method& method) override;
    std::optional<Value> CallStatic(const Method& method, const std::vector<Value>& arguments) override;

private:
    // Shared, so that a handler runs outside the lock and outlives a row that replaces it while it runs.
    std::shared_ptr<const Handler> Find(const Method& method);

    std::mutex mutex;
    std::map<MethodKey, std::shared_ptr<const Handler>, MethodOrder> handlers;
};

} // namespace engine::java
