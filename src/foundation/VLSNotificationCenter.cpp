#include "foundation/VLSNotificationCenter.h"

#include "engine/base/Weak.h"
#include "foundation/ErrorReport.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace velisto {
namespace {

struct VLSNotificationObserver {
    /// Emptied on removal, so that a delivery under way skips it.
    Callback callback;
    Weak<EngineObject> defaultObject;
};

struct VLSNotificationObject {
    std::string name;
    Ref<EngineObject> data;
};

using Observers = std::vector<std::shared_ptr<VLSNotificationObserver>>;
using Queue = std::vector<VLSNotificationObject>;

void DropDead(Observers& observers) {
    std::erase_if(observers, [](const auto& observer) { return !observer->callback; });
}

} // namespace

struct VLSNotificationCenter::State {
    // Most passes of the main loop find nothing queued, and then take no lock that a posting worker would wait for.
    // The queue taken is replaced by the one delivered last, emptied, so that posting into it finds room.
    Queue TakeQueue() {
        if (!anyQueued.load(std::memory_order_acquire)) return {};
        const std::scoped_lock lock(mutex);
        anyQueued.store(false, std::memory_order_relaxed);
        return std::exchange(firedNotifications, std::move(spareQueue));
    }

    /// Takes back a delivered queue for its room, and its names for theirs. Its objects have been let go already.
    void GiveBack(Queue delivered) {
        const std::scoped_lock lock(mutex);
        for (VLSNotificationObject& notification : delivered) KeepName(std::move(notification.name));
        delivered.clear();
        if (delivered.capacity() > spareQueue.capacity()) spareQueue = std::move(delivered);
    }

    /// Under the mutex. A name longer than a string holds in itself is copied into the room of one delivered before.
    std::string TakeName(const std::string& name) {
        if (spareNames.empty()) return name;
        std::string taken = std::move(spareNames.back());
        spareNames.pop_back();
        taken.assign(name);
        return taken;
    }

    /// Under the mutex.
    void KeepName(std::string name) {
        if (spareNames.size() < kMostSpareNames) spareNames.push_back(std::move(name));
    }

    /// As many as a busy frame posts, so that a burst does not hold its room for the rest of the run.
    static constexpr std::size_t kMostSpareNames = 256;

    std::unordered_map<std::string, Observers> observersByName;
    /// Guards the queue alone. No observer or destructor runs under it, as either may post.
    std::mutex mutex;
    Queue firedNotifications;
    Queue spareQueue;
    std::vector<std::string> spareNames;
    /// Room for a delivery's copy of its observers, kept between deliveries.
    Observers spareRecipients;
    /// Whether the queue has anything. Written under the mutex only.
    std::atomic<bool> anyQueued = false;
};

VLSNotificationCenter::VLSNotificationCenter() : state(std::make_unique<State>()) {}

VLSNotificationCenter::~VLSNotificationCenter() = default;

VLSNotificationCenter* VLSNotificationCenter::sharedNotificationCenter() {
    static auto* center = new VLSNotificationCenter;
    return center;
}

void VLSNotificationCenter::addObserver(Callback observer, const std::string& name, EngineObject* defaultObject) {
    Observers& observers = state->observersByName[name];
    DropDead(observers);
    for (const auto& existing : observers) {
        if (existing->callback.HasTarget(observer.GetTarget())) return;
    }
    observers.push_back(
        std::make_shared<VLSNotificationObserver>(VLSNotificationObserver{std::move(observer), defaultObject}));
}

void VLSNotificationCenter::removeObserver(const CallbackTarget* target, const std::string& name) {
    const auto found = state->observersByName.find(name);
    if (found == state->observersByName.end()) return;

    // What the handler has captured may remove observers when it goes, so it goes last.
    Callback removed;
    for (const auto& observer : found->second) {
        if (observer->callback.HasTarget(target)) std::swap(removed, observer->callback);
    }
    DropDead(found->second);
    if (found->second.empty()) state->observersByName.erase(found);
}

void VLSNotificationCenter::postNotification(const char* name, EngineObject* object, bool replace) {
    if (name) {
        postNotification(std::string(name), object, replace);
    } else {
        ReportError("PostNotification With NULL", "postNotification is NULL");
    }
}

void VLSNotificationCenter::postNotification(const std::string& name, EngineObject* object, bool replace) {
    Ref<EngineObject> data = object;
    Ref<EngineObject> replacedData;

    const std::scoped_lock lock(state->mutex);
    Queue& queue = state->firedNotifications;
    if (replace) {
        const auto oldest =
            std::find_if(queue.begin(), queue.end(), [&](const auto& queued) { return queued.name == name; });
        if (oldest != queue.end()) {
            replacedData = std::move(oldest->data);
            state->KeepName(std::move(oldest->name));
            queue.erase(oldest);
        }
    }
    queue.push_back({state->TakeName(name), std::move(data)});
    state->anyQueued.store(true, std::memory_order_release);
}

void VLSNotificationCenter::ProcessFiredNotifications() {
    Queue fired = state->TakeQueue();
    if (fired.empty()) return;
    for (VLSNotificationObject& notification : fired) {
        ProcessNotification(notification.name, notification.data);
        notification.data = nullptr;
    }
    state->GiveBack(std::move(fired));
}

void VLSNotificationCenter::ClearFiredNotifications() { state->TakeQueue(); }

void VLSNotificationCenter::ProcessNotification(const std::string& name, EngineObject* object) {
    const auto found = state->observersByName.find(name);
    if (found == state->observersByName.end()) return;

    // The observers as they stood, whatever the callbacks add or remove; a delivery within a delivery copies afresh.
    Observers recipients = std::move(state->spareRecipients);
    recipients.assign(found->second.begin(), found->second.end());
    for (const auto& observer : recipients) observer->callback(object ? object : observer->defaultObject.Get());
    recipients.clear();
    state->spareRecipients = std::move(recipients);
}

void StopObserving(const std::string& name, const CallbackTarget* target) {
    VLSNotificationCenter::sharedNotificationCenter()->removeObserver(target, name);
}

void Post(const std::string& name, EngineObject* object) {
    VLSNotificationCenter::sharedNotificationCenter()->postNotification(name, object, false);
}

void PostReplacing(const std::string& name, EngineObject* object) {
    VLSNotificationCenter::sharedNotificationCenter()->postNotification(name, object, true);
}

} // namespace velisto
