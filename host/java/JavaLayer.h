#pragma once

#include "engine/java/TableBridge.h"

#include <set>
#include <string_view>

namespace host {

using engine::java::Arguments;

/// The app's Java classes as tables of handlers. It remembers the latest calls, so a class that only needs recording
/// is a table of names and signatures, and a test can put its own answer in place of any handler.
class JavaLayer : public engine::java::TableBridge {
public:
    bool HasMethod(const engine::java::Method& method) override;
    std::optional<engine::java::Value> CallStatic(const engine::java::Method& method,
                                                  const std::vector<engine::java::Value>& arguments) override;

    /// Answers every method of this name, in any class, from now on.
    void Answer(const std::string& methodName, engine::java::Handler handler);

    /// The arguments of each remembered call of this name, oldest first.
    std::vector<Arguments> CallsTo(const std::string& methodName) const;
    /// The names of the remembered calls, each once.
    std::set<std::string> CalledMethods() const;
    void ForgetCalls();
    /// The methods that were asked for but are in no table, or were given the wrong arguments.
    std::vector<std::string> GetRefusedCalls() const;

private:
    struct Call {
        const std::string* methodName = nullptr;
        Arguments arguments;
    };

    std::optional<engine::java::Handler> Record(std::string_view methodName, const Arguments& arguments);
    void Refuse(const engine::java::Method& method);

    mutable std::mutex recordMutex;
    // A ring of the latest calls, oldest at `oldestCall` once full, so that recording a call made every frame needs
    // no memory of its own: each name is kept once.
    std::vector<Call> calls;
    std::size_t oldestCall = 0;
    std::set<std::string, std::less<>> methodNames;
    std::map<std::string, engine::java::Handler, std::less<>> answers;
    std::vector<std::string> refusedCalls;
};

} // namespace host
