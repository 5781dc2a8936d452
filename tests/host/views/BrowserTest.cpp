/*
 * Opens lists of addresses through a browser with a recording launcher and checks which were
 * launched and which were complained of, and why.
 */
#include "host/views/Browser.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both lists keep the order of the calls.
struct Outcome {
    std::vector<std::string> launched;
    std::vector<std::string> complaints;
};

/// A browser whose launcher fails with the reason given, and that keeps what it launched and what it complained of.
Outcome OpenAll(const std::vector<std::string>& urls, const std::string& launcherFailure, bool withLauncher = true) {
    Outcome outcome;
    host::Browser browser;
    if (withLauncher) {
        // The lambdas write to the local outcome by reference, which holds because every address
        // is opened before the function returns.
        browser.SetLauncher([&](const std::string& url) {
            outcome.launched.push_back(url);
            return launcherFailure;
        });
    }
    browser.SetComplaint(
        [&](const std::string& url, const std::string& reason) { outcome.complaints.push_back(url + " | " + reason); });
    for (const std::string& url : urls) browser.Open(url);
    return outcome;
}

TEST(BrowserTest, OpensWebAndMailAddressesAndSaysWhyAnyOtherStaysShut) {
    // The file address never gets to the launcher; the browser itself gives the reason.
    const Outcome outcome = OpenAll({"https://a.test/terms", "mailto:help@a.test", "file:///etc/passwd"}, "");
    EXPECT_THAT(outcome.launched, ElementsAre("https://a.test/terms", "mailto:help@a.test"));
    EXPECT_THAT(outcome.complaints,
                ElementsAre("file:///etc/passwd | only web and mail addresses open outside the game"));
}

TEST(BrowserTest, PassesOnTheReasonWhenTheDesktopCannotOpenALink) {
    const Outcome outcome = OpenAll({"https://a.test/privacy"}, "no browser here");
    EXPECT_THAT(outcome.complaints, ElementsAre("https://a.test/privacy | no browser here"));
}

TEST(BrowserTest, WithoutAWindowNothingOpensAndNothingComplains) {
    // Without a launcher even the file address, which is otherwise refused with a complaint, is
    // passed over in silence, so the missing window is considered before the kind of address.
    const Outcome outcome = OpenAll({"https://a.test/terms", "file:///etc/passwd"}, "", false);
    EXPECT_THAT(outcome.launched, IsEmpty());
    EXPECT_THAT(outcome.complaints, IsEmpty());
}

} // namespace
