#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace velisto {

/// The publish-and-subscribe hub, and the only road from a worker or a Java callback to the main loop. Posting queues;
/// the main loop delivers once a frame. `Observe`, `StopObserving` and `Post` below are the short way to use it.
class VLSNotificationCenter {
public:
    static VLSNotificationCenter* sharedNotificationCenter();

    /// Main thread only. A target observes a name once: a second registration is ignored. `defaultObject` is borrowed,
    /// and is passed when a notification carries no object. An observer whose target has died is dropped.
    void addObserver(Callback observer, const std::string& name, EngineObject* defaultObject = nullptr);
    /// Main thread only. Takes effect at once, also in the middle of a delivery.
    void removeObserver(const CallbackTarget* target, const std::string& name);

    /// Any thread. With `replace`, the oldest queued notification of that name is dropped. A null name is reported.
    void postNotification(const char* name, EngineObject* object = nullptr, bool replace = false);
    void postNotification(const std::string& name, EngineObject* object = nullptr, bool replace = false);
    void postNotification(const std::string& name, bool replace) { postNotification(name, nullptr, replace); }
    void postNotification(const char* name, bool replace) { postNotification(name, nullptr, replace); }

    /// Delivers everything queued so far. What is posted meanwhile waits for the next call.
    void ProcessFiredNotifications();
    /// Drops everything queued.
    void ClearFiredNotifications();

private:
    struct State;

    VLSNotificationCenter();
    ~VLSNotificationCenter();
    void ProcessNotification(const std::string& name, EngineObject* object);

    std::unique_ptr<State> state;
};

/// `Observe(kCoinsChanged, this, &Hud::Refresh)`; the handler is anything that a `Callback` takes.
template <class Target, class Handler>
void Observe(const std::string& name, Target* target, Handler handler) {
    VLSNotificationCenter::sharedNotificationCenter()->addObserver(Callback(target, std::move(handler)), name);
}

void StopObserving(const std::string& name, const CallbackTarget* target);
void Post(const std::string& name, EngineObject* object = nullptr);
/// Posts in place of the oldest queued notification of that name.
void PostReplacing(const std::string& name, EngineObject* object = nullptr);

} // namespace velisto
