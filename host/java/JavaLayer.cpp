/*
 * Adds recording, replaceable answers and a list of refusals to the handler tables of TableBridge.
 * CallStatic records a call first and looks for an answer set under its name; only without one
 * does the call go on to the table. One mutex guards all of this state and is released before a
 * handler runs.
 */
#include "host/java/JavaLayer.h"

#include <algorithm>

namespace host {
namespace {

using namespace engine::java;

constexpr std::size_t kRememberedCalls = 2000;
// Saved files pass through here whole; remembering them would hold on to megabytes.
constexpr std::size_t kLongestRememberedText = 8192;

// Works on its own copy, so only the remembered text is cut: of 10000 bytes the record keeps the
// first 8192, while the handler gets them all.
Arguments Shortened(Arguments arguments) {
    for (Value& value : arguments.values) {
        if (auto* text = std::get_if<std::string>(&value)) value = text->substr(0, kLongestRememberedText);
    }
    return arguments;
}

} // namespace

bool JavaLayer::HasMethod(const Method& method) {
    const bool found = TableBridge::HasMethod(method);
    if (!found) Refuse(method);
    return found;
}

std::optional<Value> JavaLayer::CallStatic(const Method& method, const std::vector<Value>& arguments) {
    const Arguments wrapped{arguments};
    // Record returns a copy of the handler and has released the mutex by now, so an answer may
    // itself call into this layer without deadlock.
    if (const std::optional<Handler> answer = Record(method.name, wrapped)) return (*answer)(wrapped);
    std::optional<Value> result = TableBridge::CallStatic(method, arguments);
    if (!result) Refuse(method);
    return result;
}

void JavaLayer::Answer(const std::string& methodName, Handler handler) {
    const std::lock_guard lock(recordMutex);
    answers[methodName] = std::move(handler);
}

std::vector<Arguments> JavaLayer::CallsTo(const std::string& methodName) const {
    const std::lock_guard lock(recordMutex);
    std::vector<Arguments> found;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        // While the ring fills, `oldestCall` is 0 and this is plain order. Once full with the
        // oldest at 3, index 0 reads slot 3 and index 1999 wraps to slot 2.
        const Call& call = calls[(oldestCall + index) % calls.size()];
        if (*call.methodName == methodName) found.push_back(call.arguments);
    }
    return found;
}

std::set<std::string> JavaLayer::CalledMethods() const {
    const std::lock_guard lock(recordMutex);
    std::set<std::string> names;
    for (const Call& call : calls) names.insert(*call.methodName);
    return names;
}

void JavaLayer::ForgetCalls() {
    const std::lock_guard lock(recordMutex);
    calls.clear();
    // The refilled vector starts at slot 0 again, so a leftover offset would put CallsTo out of
    // order. Answers, refusals and known names are kept.
    oldestCall = 0;
}

std::vector<std::string> JavaLayer::GetRefusedCalls() const {
    const std::lock_guard lock(recordMutex);
    return refusedCalls;
}

std::optional<Handler> JavaLayer::Record(std::string_view methodName, const Arguments& arguments) {
    const std::lock_guard lock(recordMutex);
    auto name = methodNames.find(methodName);
    if (name == methodNames.end()) name = methodNames.emplace(methodName).first;
    // The pointer stays good because a std::set never moves its elements and no name is ever
    // erased from this one.
    Call call{&*name, Shortened(arguments)};
    if (calls.size() < kRememberedCalls) {
        // Allocates the whole ring on the first call; afterwards the capacity is already there.
        calls.reserve(kRememberedCalls);
        calls.push_back(std::move(call));
    } else {
        calls[oldestCall] = std::move(call);
        oldestCall = (oldestCall + 1) % kRememberedCalls;
    }
    const auto answer = answers.find(methodName);
    return answer == answers.end() ? std::nullopt : std::optional(answer->second);
}

void JavaLayer::Refuse(const Method& method) {
    const std::string description =
        std::string(method.className).append(".").append(method.name).append(method.signature);
    const std::lock_guard lock(recordMutex);
    // Each refusal is listed once, however often it recurs, in the form "package/Class.Method()V".
    if (std::count(refusedCalls.begin(), refusedCalls.end(), description) == 0) refusedCalls.push_back(description);
}

} // namespace host
