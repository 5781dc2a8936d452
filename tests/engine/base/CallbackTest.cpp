/*
 * Checks callbacks tied to a target object: how they pass an argument on, fall silent when the
 * target dies, and can be found by target. Targets share a virtual base, so a callback made
 * through one base can be matched through another. The last test replaces a callback from inside
 * its own call.
 */
#include "engine/base/Callback.h"

#include "engine/base/EngineArray.h"
#include "engine/base/EngineString.h"
#include "engine/base/Weak.h"

#include <gtest/gtest.h>

namespace {

struct Listener : virtual CallbackTarget {
    void Count() { ++calls; }
    // An argument of another type arrives as null, so the array passed below is heard as "null".
    void Hear(EngineString* text) { heard = text ? text->GetText() : "null"; }

    int calls = 0;
    std::string heard;
};

struct Registrant : virtual CallbackTarget {
    explicit Registrant(std::vector<Callback>& registry) : registry(registry) {}
    ~Registrant() override {
        // The virtual base is destroyed after this destructor, so the object can still be matched
        // here even though its Listener part is already gone.
        std::erase_if(registry, [this](const Callback& callback) { return callback.HasTarget(this); });
    }

    std::vector<Callback>& registry;
};

// Both bases inherit the target virtually, so a widget has one target part, not two, and it is the
// same through either base.
struct Widget : Registrant, Listener {
    using Registrant::Registrant;
};

TEST(Callback, CastsItsArgumentToTheParameterType) {
    Listener listener;
    const Callback callbacks[] = {Callback(&listener, &Listener::Hear),
                                  Callback(&listener, [&](EngineString* text) { listener.Hear(text); })};
    for (const Callback& callback : callbacks) {
        callback(EngineString::Create("hello"));
        EXPECT_EQ(listener.heard, "hello");
        callback(EngineArray::Create());
        EXPECT_EQ(listener.heard, "null");
    }
}

TEST(Callback, DoesNothingOnceItsTargetHasDied) {
    auto listener = std::make_unique<Listener>();
    const Callback callback(listener.get(), &Listener::Count);
    const Weak<Listener> weak = listener.get();
    callback();
    EXPECT_EQ(weak->calls, 1);

    listener.reset();
    callback();
    // The callback itself turns false with its target, so callers can test it before use.
    EXPECT_FALSE(callback);
    EXPECT_FALSE(weak);
}

TEST(Callback, RegisteredThroughOneBaseIsRemovedFromAnotherBasesDestructor) {
    std::vector<Callback> registry;
    Listener bystander;
    registry.emplace_back(&bystander, &Listener::Count);
    {
        Widget widget(registry);
        registry.emplace_back(static_cast<Listener*>(&widget), &Listener::Count);
    }
    ASSERT_EQ(registry.size(), 1U);
    EXPECT_TRUE(registry[0].HasTarget(&bystander));
}

TEST(Callback, MayBeReplacedWhileItRuns) {
    // The first is small enough to be kept in place, the second is not.
    Listener listener;
    Callback callback;
    const std::string text(100, 'x');
    // Clears the variable it was called through and then uses its captures, so the running
    // function has to outlive the assignment.
    const Callback small(&listener, [&callback, &listener, &text] {
        callback = nullptr;
        listener.heard = text;
    });
    // Holds the 100 characters by value: had the assignment destroyed the function at once, the
    // text read next would be gone.
    const Callback large(&listener, [&callback, &listener, text] {
        callback = nullptr;
        listener.heard = text;
    });
    for (const Callback& replaced : {small, large}) {
        listener.heard.clear();
        callback = replaced;
        callback();
        EXPECT_EQ(listener.heard, text);
        EXPECT_FALSE(callback);
    }
}

} // namespace
