#pragma once

#include "games/web/PageMessageHandler.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinRoundState.h"
#include "tests/support/CasinoLedger.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/ReportedErrors.h"

#include <string>
#include <vector>

namespace test {

/// What a web-game screen does with the messages that its page handler passes on, written down.
class RecordingScreen : public dorodavir::PageMessageHandler::Screen {
public:
    void ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary*) override { events.push_back(eventName); }
    std::int64_t CalculateWinByBalance(EngineDictionary*) override { return winByBalance; }
    void HandleErrorEventFromWebview() override { ++pageErrors; }

    /// The in-house events accepted.
    std::vector<std::string> events;
    std::int64_t winByBalance = 0;
    int pageErrors = 0;
};

/// A game core with a player, a ledger in place of the casino, and one page of a given package type whose messages a
/// real page handler reads.
class WebGameTest : public GameCoreTest {
protected:
    static constexpr const char* kPlayerKey = "blob_1234";
    static constexpr const char* kMachineName = "ReefRiches";

    WebGameTest();
    ~WebGameTest() override;

    /// A fresh page of that kind; its round state starts anew.
    void OpenPage(dorodavir::GamePackageType packageType, dorodavir::GameType gameType = dorodavir::GameType::Slots);
    /// As the page posts it: through the web view's callback and "kDoroDavirResponse", delivered at once.
    void Post(const std::string& text);
    /// The text with `,"hashValue":"H"` before its last brace, H the page's signature of the text.
    static std::string Signed(const std::string& json, const std::string& machineName = kMachineName);
    /// The signature of the salt's web pages, worked out without the app's code.
    static std::string PageHash(const std::string& machineName, const std::string& json);
    /// The text as the inside of a JSON string.
    static std::string Escape(const std::string& text);

    CasinoLedger casino{5000};
    ReportedErrors errors;
    dorodavir::SGMachineParams record;
    std::unique_ptr<dorodavir::SpinRoundState> round;
    RecordingScreen screen;
    std::unique_ptr<dorodavir::PageMessageHandler> handler;

private:
    /// Stands in for the screen's observer.
    class Observer : public CallbackTarget {
    public:
        explicit Observer(WebGameTest& test) : test(test) {}
        void Deliver(EngineObject* notification) { test.handler->HandleGameEvents(notification); }

    private:
        WebGameTest& test;
    };

    Observer observer{*this};
};

} // namespace test
