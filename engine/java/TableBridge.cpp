/*
 * Answers calls to Java from a table of C++ handlers, without a virtual machine. `Define` fills
 * the table, and both asking for a method and calling one go through `Find`. The mutex covers the
 * table, not the handlers' work.
 */
#include "engine/java/TableBridge.h"

#include "engine/base/Log.h"

namespace engine::java {

void TableBridge::Define(const std::string& className, const std::vector<Row>& rows) {
    const std::lock_guard lock(mutex);
    for (const Row& row : rows) {
        // The same class, name and signature replace the earlier handler; another signature is a
        // separate overload.
        handlers.insert_or_assign(MethodKey({className, row.name, row.signature}),
                                  std::make_shared<const Handler>(row.handler));
    }
}

bool TableBridge::HasMethod(const Method& method) { return Find(method) != nullptr; }

std::optional<Value> TableBridge::CallStatic(const Method& method, const std::vector<Value>& arguments) {
    // Shared ownership keeps the handler alive if `Define` replaces it during the call. It runs
    // unlocked, so it may itself use the table.
    const std::shared_ptr<const Handler> handler = Find(method);
    if (!handler || !MatchesSignature(method.signature, arguments)) {
        Log("[Java] : %s %.*s.%.*s%.*s", handler ? "Wrong arguments for" : "No method",
            static_cast<int>(method.className.size()), method.className.data(), static_cast<int>(method.name.size()),
            method.name.data(), static_cast<int>(method.signature.size()), method.signature.data());
        return std::nullopt;
    }
    return (*handler)(Arguments{arguments});
}

std::shared_ptr<const Handler> TableBridge::Find(const Method& method) {
    const std::lock_guard lock(mutex);
    const auto found = handlers.find(method);
    return found == handlers.end() ? nullptr : found->second;
}

} // namespace engine::java
