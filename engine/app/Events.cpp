/*
 * Keeps callbacks by event name and calls them in the order they subscribed.
 */
#include "engine/app/Events.h"

#include <map>
#include <vector>

namespace engine::events {
namespace {

std::vector<Callback>& ObserversOf(const std::string& name) {
    static std::map<std::string, std::vector<Callback>> observers;
    std::vector<Callback>& callbacks = observers[name];
    // Each lookup drops the callbacks whose target has died.
    std::erase_if(callbacks, [](const Callback& callback) { return !callback; });
    return callbacks;
}

} // namespace

void Observe(const std::string& name, Callback callback) { ObserversOf(name).push_back(std::move(callback)); }

void Post(const std::string& name) {
    // A copy, because a callback may call Observe for the same name and so reallocate the list.
    const std::vector<Callback> snapshot = ObserversOf(name);
    for (const Callback& callback : snapshot) callback();
}

} // namespace engine::events
