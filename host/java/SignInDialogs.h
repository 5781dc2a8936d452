#pragma once

#include "host/Component.h"

#include <functional>
#include <string>

namespace host {

class Host;

/// The sign-in screens of the phone's accounts (the social network, Apple, Google): a dialog that the player accepts
/// or cancels, or, once a script has said how the next one ends, no dialog at all.
class SignInDialogs : public Component {
public:
    enum class Outcome { Ask, Accept, Cancel, Fail };

    explicit SignInDialogs(Host& host) : host(host) {}

    /// How the next sign-in ends, without its dialog; those after it ask again.
    void SetNextOutcome(Outcome outcome) { nextOutcome = outcome; }

    /// `onAccept` or `onRefuse` runs on the main thread, once, when the sign-in ends.
    void Ask(const std::string& provider, const std::string& account, std::function<void()> onAccept,
             std::function<void()> onRefuse);

private:
    Host& host;
    Outcome nextOutcome = Outcome::Ask;
};

} // namespace host
