/*
 * Records calls from the display code as text, so that a test can compare what happened, and in
 * which order, with one string. Probe acts as an overlay item and ProbeScreen as a screen. Both
 * write their name and the event into a Journal held by reference, which must outlive them, and
 * then run the reaction that a test stored under that event.
 */
#pragma once

#include "display/screens/VLSTouchable.h"
#include "display/screens/VLSUpdatable.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

#include <functional>

namespace test {

/// What the probes of one test were told, in order.
class Journal {
public:
    void Add(const std::string& event) { text += text.empty() ? event : ", " + event; }
    /// The events since the last call.
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
};

/// A drawable, touchable overlay item that writes what it is told into a journal.
struct Probe : velisto::VLSUpdatable, velisto::VLSTouchable {
    Probe(Journal& journal, const std::string& name) : journal(journal) { setName(name); }

    void Load() override { Note("load"); }
    void Update() override { Note("update"); }
    void UnLoad() override {}
    void Draw() override { Note("draw"); }
    // Deletes the probe, so it must live on the heap and must not be used after this call. The
    // event is noted first, while the name can still be read.
    void Destroy() override {
        Note("destroy");
        delete this;
    }

    void EnableTouch() override { Note("enable"); }
    void DisableTouch() override { Note("disable"); }
    bool HandleTouchAtX(int, int) override { return Note("down"); }
    bool HandleTouchMoveAtX(int, int) override { return Note("move"); }
    bool HandleTouchEndAtX(int, int) override { return Note("up"); }

    bool Note(const std::string& event) {
        journal.Add(getName() + " " + event);
        // Compared before the reaction runs, because a reaction may destroy this probe and its
        // members.
        const bool taken = takes == event;
        // The function is copied out of the map, so it can finish even if it destroys the probe.
        // An event without a reaction gets an empty function, which the condition skips.
        if (const auto reaction = reactions[event]) reaction();
        return taken;
    }

    Journal& journal;
    /// The touch phase that it takes.
    std::string takes;
    std::map<std::string, std::function<void()>> reactions;
};

/// A screen that writes its hooks, drawing aside, into a journal.
struct ProbeScreen : velisto::VLSGameScreen {
    ProbeScreen(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void LoadContent() override { Note("load"); }
    void UnloadContent() override { Note("unload"); }
    void Update(std::int64_t) override { Note("update"); }
    void Minimised() override { Note("covered"); }
    void Maximised() override { Note("uncovered"); }
    void ScreenRevealed() override { Note("revealed"); }
    void HandleBackButton() override { Note("back"); }
    void HandleHomeButton() override { Note("home"); }
    bool HandleTouchAtX(int x, int y) override { return NoteTouch("down", x, y); }
    bool HandleTouchMoveAtX(int x, int y) override { return NoteTouch("move", x, y); }
    bool HandleTouchEndAtX(int x, int y) override { return NoteTouch("up", x, y); }

    void Note(const std::string& event) {
        journal.Add(name + " " + event);
        if (const auto reaction = reactions[event]) reaction();
    }

    // The coordinates are part of the event, so a reaction is stored under "down 2 314", not
    // "down". The screen takes every touch.
    bool NoteTouch(const std::string& phase, int x, int y) {
        Note(phase + " " + std::to_string(x) + " " + std::to_string(y));
        return true;
    }

    Journal& journal;
    std::string name;
    std::map<std::string, std::function<void()>> reactions;
};

} // namespace test
