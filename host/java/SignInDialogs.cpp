#include "host/java/SignInDialogs.h"

#include "host/Host.h"
#include "host/views/AlertView.h"

#include <utility>

namespace host {

void SignInDialogs::Ask(const std::string& provider, const std::string& account, std::function<void()> onAccept,
                        std::function<void()> onRefuse) {
    const Outcome outcome = std::exchange(nextOutcome, Outcome::Ask);
    if (outcome != Outcome::Ask) {
        host.Post(outcome == Outcome::Accept ? std::move(onAccept) : std::move(onRefuse));
        return;
    }
    // Cancel comes first, so that the back key backs out of the sign-in as on a phone.
    host.Find<AlertView>()->Show({"Sign in with " + provider,
                                  "Sunny Cove would like to use your account " + account + ".",
                                  {{"Cancel", std::move(onRefuse)}, {"Continue", std::move(onAccept)}}});
}

} // namespace host
