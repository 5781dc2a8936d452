#include "engine/java/TableBridge.h"

#include "engine/base/Log.h"

namespace engine::java {
namespace {

std::string KeyOf(const Method& method) { return method.className + '.' + method.name + method.signature; }

} // namespace

void TableBridge::Define(const std::string& className, const std::vector<Row>& rows) {
    const std::lock_guard lock(mutex);
    for (const Row& row : rows) handlers[KeyOf({className, row.name, row.signature})] = row.handler;
}

bool TableBridge::HasMethod(const Method& method) { return Find(method).has_value(); }

std::optional<Value> TableBridge::CallStatic(const Method& method, const std::vector<Value>& arguments) {
    const std::optional<Handler> handler = Find(method);
    if (!handler || !MatchesSignature(method.signature, arguments)) {
        Log("[Java] : %s %s", handler ? "Wrong arguments for" : "No method", KeyOf(method).c_str());
        return std::nullopt;
    }
    return (*handler)(Arguments{arguments});
}

std::optional<Handler> TableBridge::Find(const Method& method) {
    const std::lock_guard lock(mutex);
    const auto found = handlers.find(KeyOf(method));
    return found == handlers.end() ? std::nullopt : std::optional(found->second);
}

} // namespace engine::java
