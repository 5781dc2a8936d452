#include "host/script/Monkey.h"

#include "engine/base/Clock.h"
#include "host/Host.h"
#include "host/java/InAppHelper.h"
#include "host/script/ButtonTour.h"
#include "host/script/CoreProbe.h"
#include "host/script/PageScript.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "host/views/AlertView.h"
#include "host/views/WebGameView.h"
#include "server/DevServer.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace host {
namespace {

// Longer than any spinner of the game lasts while the server answers.
constexpr long kLongestBlockedFrames = 60 * 60;
// A screen that the monkey has not left for this long is left on purpose, by its way out.
constexpr long kLongestStayFrames = 3 * 60 * 60;
constexpr int kWaysOutTries = 6;
constexpr const char* kWaysOut[] = {"CloseBtn", "CloseButton", "hud_back_button", "BackButton",
                                    "OkBtn",    "CollectBtn",  "CollectButton"};
constexpr const char* kLobby = "main_lobby";
// While calls fail, a loading or a screen that holds every touch says so within this long, with a way on.
constexpr long kLongestSilenceFrames = 60 * 60;
// The server fails now and then, at random: after a calm of this many frames, for this many.
constexpr int kShortestCalm = 30 * 60;
constexpr int kLongestCalm = 5 * 60 * 60;
constexpr int kShortestOutage = 5 * 60;
constexpr int kLongestShortOutage = 60 * 60;
constexpr int kLongestOutage = 4 * 60 * 60;
// The server answers for at least this long before the monkey ends.
constexpr long kSettleFrames = 60 * 60;
// A page that the game opened has loaded within this long, while the network and the server answer.
constexpr long kLongestPageLoadFrames = 60 * 60;
// In the window, how long a tap waits for the mouse's click that it asked for.
constexpr auto kLongestClickWait = std::chrono::seconds(5);
// A popup on top that offers nothing to tap has closed, or been closed by the back key, within this long.
constexpr long kLongestStrandedFrames = 60 * 60;
// The game is killed now and then, as a phone's system kills it, most often within a second of a round's start or of
// a purchase: one chance in so many after each of those, or after any other move.
constexpr int kRoundKillOdds = 10;
constexpr int kPageRoundKillOdds = 5;
constexpr int kPurchaseKillOdds = 3;
constexpr int kAnyMoveKillOdds = 2000;
constexpr int kLatestKillFrames = 60;
// In the window a move takes about this many frames, and the page's rounds and the purchases come seldom: a monkey of a
// few thousand frames there has the game killed about once, within a second of a page's round or of a purchase where
// it meets one, and its last fifth is the server's to settle in (a minute of frames is most of such a monkey).
constexpr long kWindowFramesPerMove = 50;
constexpr int kWindowRoundKillOdds = 2;
constexpr long kWindowFramesPerRoundKillOdds = 1200;
constexpr int kWindowPurchaseKillOdds = 2;
constexpr long kWindowSettleShare = 5;
// At the end, the popups still queued are closed for at most this long, until none has shown for the second.
constexpr long kLongestEndFrames = 2 * 60 * 60;
constexpr long kQuietEndFrames = 5 * 60;
// The store's bookings, of packs and of sales alike, and the popup buttons that close a popup at the end.
constexpr const char* kStoreBookings = "InappPurchaseV2";
constexpr const char* kClosingWords[] = {"Close", "Continue", "Ok", "Collect"};
// Where the pages' game server writes down each round that it kept, and the route by which a page keeps one.
constexpr const char* kKeptRoundBooks = "keptRoundBooks";
constexpr const char* kKeepRoute = "/rounds/keep";
// At the end, how long the page on show is given to tell the rounds that it kept.
constexpr auto kLongestSettleWait = std::chrono::seconds(20);

class Monkey {
public:
    // The server's faults and the kills are each drawn apart from the player's moves, so that a seed plays as it did
    // before them until its first fault or kill.
    Monkey(Player& player, unsigned seed, const MonkeyPlay& play)
        : player(player), host(player.GetHost()), seed(seed), random(seed), serverFails(play.serverFails),
          outages(seed ^ 0x5eed'fa17U), page(host.Find<WebGameView>()),
          windowed(page != nullptr && page->HasRealPage()), kills(play.kills), checksStakes(play.stakes),
          killing(seed ^ 0x6b11'1ed5U), store(host.Find<BillingStore>()),
          stateFile(host.GetOptions().dataDirectory / ("monkey-" + std::to_string(seed) + ".state")) {}

    void Play(long frames) {
        // A game killed by its monkey goes on where it was killed, in its new process.
        const bool resumed = LoadState();
        frameBase = played - player.GetFrameCount();
        // A journey may have played for a while before the monkey comes: its watch starts now.
        WatchAfresh();
        visited.insert(lastPlace);
        outageChangesAt = Now() + Draw(kShortestCalm, kLongestCalm);
        end = frames;
        if (windowed && kills) ScaleKillsToTheWindow();
        if (resumed) std::cout << "monkey " << seed << ", frame " << Now() << ": the game has started again\n";
        thanksClosedSeen = probe::StorePurchaseThanksClosed();
        ordersSeen = CountOrders();
        roundsKeptSeen = CountRoundsKept();
        while (Now() < end) {
            Act();
            Check();
        }
        if (!host.IsOnline()) host.SetOnline(true);
        if (outage) EndOutage();
        std::cout << "monkey " << seed << " saw";
        for (const std::string& place : visited) std::cout << "; " << place;
        std::cout << std::endl;
        if (windowed) std::cout << "monkey " << seed << " pressed the pages' own controls " << pageTaps << " times\n";
        if (kills || checksStakes) CheckBooks();
        if (windowed) SettleKeptRounds();
    }

private:
    /// The frames played since the monkey began, across the game's starts.
    long Now() const { return frameBase + player.GetFrameCount(); }

    void Act() {
        if (kills) ArmKillAfterPurchase();
        const int roll = Between(0, 999);
        if (roll < 150 && PlayARound()) {
            // A player in a slot mostly spins, which is how levels, and the features behind them, open.
            if (kills)
                ArmKill(windowed ? pageRoundKillOdds : kRoundKillOdds, windowed ? "a page's control" : "a round");
        } else if (roll < 350) {
            Tap(AnyPoint());
        } else if (roll < 550) {
            // Random points seldom find a small button, and the deeper screens lie behind them. In the window, the
            // page on show has buttons of its own, as many as the frame's.
            if (!windowed || Between(0, 1) == 0 || !PressAPageControl()) Tap(AnyButton());
        } else if (roll < 650) {
            player.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 730) {
            player.PressBack();
        } else if (roll < 760) {
            // Now and then long enough for the game to start over when it comes back.
            player.SpendInBackground(Between(0, 9) == 0 ? Between(3600, 90000) : Between(1, 120));
        } else if (roll < 775 && host.IsOnline()) {
            host.SetOnline(false);
            onlineAgainAt = Now() + Between(30, 600);
        } else if (roll < 780) {
            probe::Reload();
        }
        if (kills && !killAt) ArmKill(anyMoveKillOdds, "a move");
        // A player who quits opens the game again, where it was: the monkey plays on rather than end the journey.
        host.WithdrawQuit();
        // There is no page to answer a back tap headless: the monkey plays its part. In the window the page does.
        if (!windowed) page_script::AnswerBackTaps(player);
        const int wait = Between(2, 90);
        if (killAt && *killAt <= Now() + wait) {
            player.WaitFrames(static_cast<int>(std::max(0L, *killAt - Now())));
            Kill();
        }
        player.WaitFrames(wait);
        if (!host.IsOnline() && Now() >= onlineAgainAt) host.SetOnline(true);
        // The server answers again a minute before the end, as it would for a while before the player stops: the
        // game has had its chance to learn what the lost replies did when its coins are held to the server's.
        const long now = Now();
        if (outage && (now >= outageChangesAt || now >= end - settleFrames)) {
            EndOutage();
        } else if (serverFails && !outage && now >= outageChangesAt && now < end - settleFrames) {
            StartOutage();
        }
    }

    /// Headless a monkey plays tens of thousands of frames, many of them rounds; in the window a few thousand, with few
    /// rounds or purchases among them, where the headless odds would seldom kill the game at all. There the odds are
    /// the frames' that the monkey may be killed in: about one kill from its moves, and one chance in two after a
    /// page's round or a purchase (in fewer as the monkey plays longer).
    void ScaleKillsToTheWindow() {
        settleFrames = std::min(kSettleFrames, end / kWindowSettleShare);
        const long killable = std::max(0L, end - settleFrames);
        anyMoveKillOdds = static_cast<int>(std::clamp(killable / kWindowFramesPerMove, 1L, long{kAnyMoveKillOdds}));
        pageRoundKillOdds = static_cast<int>(
            std::clamp(killable / kWindowFramesPerRoundKillOdds, long{kWindowRoundKillOdds}, long{kPageRoundKillOdds}));
        purchaseKillOdds = kWindowPurchaseKillOdds;
    }

    /// Every call of the server fails, loses its reply or answers late, for seconds or minutes.
    void StartOutage() {
        constexpr server::Fault kFaults[] = {server::Fault::Fail, server::Fault::Lose, server::Fault::Fail,
                                             server::Fault::Lose, server::Fault::Delay};
        const server::Fault fault = kFaults[Draw(0, static_cast<int>(std::size(kFaults)) - 1)];
        host.GetServer().AddFault(fault, "*", server::DevServer::kAlways);
        outage = fault;
        const long now = Now();
        silentSince = now;
        outageChangesAt = now + Draw(kShortestOutage, Draw(0, 2) == 0 ? kLongestOutage : kLongestShortOutage);
        std::cout << "monkey " << seed << ", frame " << now << ": the server "
                  << (fault == server::Fault::Fail   ? "fails"
                      : fault == server::Fault::Lose ? "loses the replies of"
                                                     : "answers late")
                  << " every call until frame " << outageChangesAt << std::endl;
    }

    void EndOutage() {
        host.GetServer().ClearFaults();
        outage.reset();
        outageChangesAt = Now() + Draw(kShortestCalm, kLongestCalm);
    }

    /// Now and then, at one chance in `odds`, the game is killed within a second from now: not in the last minute,
    /// which is the server's to settle what the game sent.
    void ArmKill(int odds, const char* after) {
        if (killAt || Now() >= end - settleFrames) return;
        if (Kills(1, odds) != 1) return;
        killAt = Now() + Kills(0, kLatestKillFrames);
        killedAfter = after;
    }

    /// Within a second of the player's paying in the device's store, and of a page's keeping a round on its server.
    void ArmKillAfterPurchase() {
        const std::int64_t orders = CountOrders();
        if (std::exchange(ordersSeen, orders) < orders) {
            std::cout << "monkey " << seed << ", frame " << Now() << ": the store took order " << orders << '\n';
            ArmKill(purchaseKillOdds, "a purchase");
        }
        const int rounds = CountRoundsKept();
        if (std::exchange(roundsKeptSeen, rounds) < rounds) ArmKill(pageRoundKillOdds, "a round kept");
    }

    std::int64_t CountOrders() const { return store ? store->CountOrders() : 0; }
    int CountRoundsKept() const { return windowed ? host.GetServer().CountRequests(kKeepRoute) : 0; }

    /// As a phone's system kills the game: the monkey's own state is kept for the process that starts after it, on the
    /// same data, some seconds or, now and then, hours later.
    [[noreturn]] void Kill() {
        const std::time_t away = Kills(0, 5) == 0 ? Kills(60, 3 * 60 * 60) : Kills(1, 30);
        ++killCount;
        played = Now();
        // A thanks that the game heard closed before the kill has been seen, whatever the kill cuts off after.
        CountThanks();
        SaveState();
        std::cout << "monkey " << seed << ", frame " << Now() << ": the game is killed (" << killCount << ", after "
                  << killedAfter << "), and started again " << away << " s later" << std::endl;
        KillAndStartAgain(engine::Clock::Seconds() + away);
    }

    void SaveState() const {
        const std::filesystem::path written = stateFile.string() + ".new";
        {
            std::ofstream out(written);
            out << played << ' ' << killCount << ' ' << thanked << ' ' << pageTaps << '\n'
                << random << '\n'
                << outages << '\n'
                << killing << '\n';
            for (const std::string& place : visited) out << place << '\n';
        }
        std::filesystem::rename(written, stateFile);
    }

    /// False when the monkey begins afresh. The state is read once: a later start without a kill begins afresh.
    bool LoadState() {
        std::ifstream in(stateFile);
        if (!in) return false;
        in >> played >> killCount >> thanked >> pageTaps >> random >> outages >> killing;
        if (!in) Fail("cannot read the state of the monkey killed before, " + stateFile.string());
        in.ignore();
        for (std::string place; std::getline(in, place);) visited.insert(place);
        in.close();
        std::filesystem::remove(stateFile);
        return true;
    }

    /// The store's thanks that the player has closed since the last count, as the game heard: each is a booking told.
    /// One on show when the game is killed was never closed, and tells nothing; nor does one that left unclosed.
    void CountThanks() {
        for (const int closed = probe::StorePurchaseThanksClosed(); thanksClosedSeen < closed; ++thanksClosedSeen) {
            ++thanked;
            std::cout << "monkey " << seed << ", frame " << Now() << ": a purchase thanked for (" << thanked << ")\n";
        }
    }

    /// Once the game has played: the popups still queued are closed, and then every booking of the store has been
    /// thanked for once, across all the game's starts, or is still on the game's file to be told: its thanks on show
    /// or cut off, which the next start tells again, or a booking of a guest that a sign-in replaced, which only that
    /// guest is told. Each round that a page kept has moved the server's coins by its win less its stake, once.
    void CheckBooks() {
        CloseWhatIsLeft();
        const int bookings = host.GetServer().CountBookings(kStoreBookings);
        const probe::UntoldBookings untold = probe::StoreBookingsUntold();
        std::cout << "monkey " << seed << " was killed " << killCount << " times; the store booked " << bookings
                  << " purchases, thanked for " << thanked << " times, " << untold.player
                  << " still to be told to the player and " << untold.others << " to another of the device, on "
                  << Place() << std::endl;
        if (thanked + untold.player + untold.others != bookings) {
            Fail("the store booked " + std::to_string(bookings) + " purchases and the game thanked for " +
                 std::to_string(thanked) + ", with " + std::to_string(untold.player + untold.others) +
                 " still on file to be told");
        }
        if (checksStakes) CheckKeptRounds();
    }

    void CloseWhatIsLeft() {
        long quietSince = Now();
        for (const long last = Now() + kLongestEndFrames; Now() < last && Now() - quietSince < kQuietEndFrames;) {
            CountThanks();
            // A purchase that the game has not finished is still to be told of, once its validation gets through.
            if (probe::HasPopups() || (store && store->CountUnfinished() > 0)) quietSince = Now();
            if (AlertShown()) {
                // The system's alert takes every touch, so a popup's button under it closes nothing; its back key
                // keeps the player in the game.
                quietSince = Now();
                player.PressBack();
            } else if (!probe::PopupNames().empty() && probe::AcceptsTouches()) {
                const std::optional<EnginePoint> way = FindClosingButton();
                way ? Tap(*way) : player.PressBack();
                if (!windowed) page_script::AnswerBackTaps(player);
            }
            player.WaitFrames(30);
        }
        CountThanks();
    }

    bool AlertShown() const {
        const AlertView* alert = host.Find<AlertView>();
        return alert && alert->GetAlert().has_value();
    }

    std::optional<EnginePoint> FindClosingButton() const {
        for (const ReachableButton& button : ReachableButtons(host)) {
            for (const char* word : kClosingWords) {
                if (button.name.find(word) != std::string::npos) return button.centre;
            }
        }
        return std::nullopt;
    }

    /// A page's round takes its stake and pays its win on the server as it is kept, and the page tells the app of the
    /// win once its reels stop, in the wall clock's time, which the window's unpaced frames outrun: until then the
    /// app's coins are the server's less that win. At the end the page on show is given the time to tell each round
    /// that it kept. One that the player cut off by leaving its page is told at its machine's next opening: its win
    /// is said (`kept rounds untold, winning ...`), and the coins are held to the server's less some of those wins.
    /// A start after a kill, or a record fetched since, shows the server's coins with the win in them.
    void SettleKeptRounds() {
        const auto asked = std::chrono::steady_clock::now();
        while (!UntoldRoundWins().empty() && page->IsVisible() &&
               std::chrono::steady_clock::now() - asked < kLongestSettleWait) {
            player.NextFrame();
        }
        const std::vector<std::int64_t> wins = UntoldRoundWins();
        if (wins.empty()) return;
        std::cout << "monkey " << seed << ": kept rounds untold, winning";
        for (const std::int64_t win : wins) std::cout << ' ' << win;
        std::cout << "; on " << Place() << ", the page " << (page->IsVisible() ? "on show" : "hidden") << std::endl;
    }

    /// What the server paid for each round that a page kept and has not taken back to tell, nor withdrawn.
    std::vector<std::int64_t> UntoldRoundWins() {
        std::vector<std::int64_t> wins;
        for (const std::string& text : host.GetServer().GetDocuments(kKeptRoundBooks)) {
            Json::Value document;
            if (!Json::Reader().parse(text, document)) continue;
            if (!document["told"].asBool() && !document["withdrawn"].asBool()) {
                wins.push_back(document["paid"].asInt64());
            }
        }
        return wins;
    }

    /// Each round that a page kept on its server has taken its stake there and paid its win, once, unless it was
    /// withdrawn as one that never started, which took and paid nothing: as the server's books of the kept rounds
    /// (`keptRoundBooks`, by player, machine and round) say, and as the coins show that the pages' requests moved in
    /// all (the server's round ledger), which are the sum of every standing round's win less its stake.
    void CheckKeptRounds() {
        struct Book {
            std::int64_t wager = 0;
            std::int64_t win = 0;
            std::int64_t staked = 0;
            std::int64_t paid = 0;
            bool withdrawn = false;
        };
        std::map<std::string, Book> books;
        std::int64_t standing = 0;
        for (const std::string& text : host.GetServer().GetDocuments(kKeptRoundBooks)) {
            Json::Value document;
            if (!Json::Reader().parse(text, document)) continue;
            const Book book{document["wager"].asInt64(), document["win"].asInt64(), document["staked"].asInt64(),
                            document["paid"].asInt64(), document["withdrawn"].asBool()};
            books[document["machineName"].asString() + " " + document["round"].asString()] = book;
            standing += book.paid - book.staked;
        }
        std::int64_t moved = 0;
        int kept = 0;
        for (const server::DevServer::RoundBooking& booking : host.GetServer().GetRoundLedger()) {
            moved += booking.coins;
            if (booking.route != kKeepRoute || booking.round.empty()) continue;
            ++kept;
            const std::string name = booking.machine + " " + booking.round;
            const auto book = books.find(name);
            if (book == books.end()) Fail("the round " + name + " was kept, and its stake never taken on the server");
            const Book& held = book->second;
            const bool right = held.withdrawn ? held.staked == 0 && held.paid == 0
                                              : held.staked == held.wager && held.paid == held.win;
            if (!right) {
                Fail("the round " + name + ", kept with a stake of " + std::to_string(held.wager) + " and a win of " +
                     std::to_string(held.win) + (held.withdrawn ? " and withdrawn" : "") + ", took " +
                     std::to_string(held.staked) + " and paid " + std::to_string(held.paid));
            }
        }
        if (moved != standing) {
            Fail("the pages' rounds moved the server's coins by " + std::to_string(moved) + ", where their wins less " +
                 "their stakes come to " + std::to_string(standing));
        }
        std::cout << "monkey " << seed << ": " << kept << " rounds kept, each took its stake and paid its win once"
                  << std::endl;
    }

    /// A popup on top that offers nothing to tap must close, or close by the back key, within a minute: a loading and
    /// the network's failing or slowness tell their own wait.
    void CheckStranded(long now) {
        const bool told = !host.IsOnline() || outage || probe::IsMachineOpening() || probe::PopupNames().empty();
        if (told || !ReachableButtons(host).empty()) {
            strandedSince = now;
            return;
        }
        if (now - strandedSince <= kLongestStrandedFrames) return;
        const std::string place = Place();
        player.PressBack();
        if (!windowed) page_script::AnswerBackTaps(player);
        player.WaitFrames(120);
        if (Place() == place && ReachableButtons(host).empty()) {
            Fail("the popup on top has offered nothing to tap for a minute, and the back key does not close it, on " +
                 place);
        }
        strandedSince = Now();
    }

    void Check() {
        const std::vector<std::string> refused = host.GetJava().GetRefusedCalls();
        if (!refused.empty()) Fail("the core called the unknown Java method " + refused.front());
        CountThanks();
        const long now = Now();
        // Offline, the game may hold every touch on purpose until the connection is back.
        // In the window a late reply takes the wall clock's time, which unpaced frames pass many times over.
        // A page shown over the frame holds touches while it loads or answers, in the wall clock's time too.
        const bool late = windowed && outage == server::Fault::Delay;
        const auto wall = std::chrono::steady_clock::now();
        if (probe::AcceptsTouches() || !host.IsOnline() || late) {
            blockedSince = now;
            blockedFrom = wall;
        }
        if (now - blockedSince > kLongestBlockedFrames && (!windowed || wall - blockedFrom > std::chrono::minutes(1))) {
            Fail("touches have been blocked for a minute on " + Place());
        }
        CheckToldWhileCallsFail(now);
        CheckPage(now);
        CheckStranded(now);

        const std::string place = Place();
        if (place != lastPlace || place == kLobby) {
            lastPlace = place;
            stayingSince = now;
            visited.insert(place);
        }
        if (now - stayingSince > kLongestStayFrames && !LeaveByAWayOut()) {
            Fail(place + " cannot be left; its buttons: " + ShownButtons());
        }
    }

    /// While the server fails, a loading that goes nowhere or a screen that takes no touch must tell the player, with a
    /// popup, within a minute. Offline, the game tells of the lost connection itself.
    void CheckToldWhileCallsFail(long now) {
        const std::vector<std::string> screen = probe::ScreenNames();
        const bool loading = std::any_of(screen.begin(), screen.end(), [](const std::string& name) {
            return name.find("LoadingScreen") != std::string::npos;
        });
        const bool silent = (loading || !probe::AcceptsTouches()) && probe::PopupNames().empty();
        // Replies that come late are no failure.
        if (!outage || outage == server::Fault::Delay || !host.IsOnline() || !silent) silentSince = now;
        if (now - silentSince > kLongestSilenceFrames) {
            Fail(std::string(loading ? "the loading" : "a screen that takes no touch") +
                 " has told nothing for a minute while calls fail, on " + Place());
        }
    }

    /// A page on show loads while calls get through, and its renderer lives.
    void CheckPage(long now) {
        if (!page) return;
        const std::string end = page->GetRendererEnd();
        if (!end.empty()) Fail("the renderer of the page " + page->GetAddress() + " ended: " + end);
        // A view kept hidden behind the lobby shows the player nothing, loaded or not. A real page loads in the wall
        // clock's time, which the window's unpaced frames pass many times over: there a minute is the wall's.
        const auto wall = std::chrono::steady_clock::now();
        if (!page->IsVisible() || page->IsLoaded() || outage || !host.IsOnline()) {
            pageWaitingSince = now;
            pageWaitingFrom = wall;
        }
        if (windowed ? wall - pageWaitingFrom > std::chrono::minutes(1)
                     : now - pageWaitingSince > kLongestPageLoadFrames) {
            Fail("the page " + page->GetAddress() + " has not loaded for a minute, on " + Place());
        }
    }

    /// A tap. In the window, a real click of the mouse: the monkey asks for it on its output, where the player's
    /// hand (`scripts/monkey --window`) reads it, and waits for the window to take a click. A click on a view of the
    /// device over the frame is taken by the view and not counted: the wait then ends after a while.
    void Tap(EnginePoint point) {
        if (!windowed) return player.Tap(point);
        const int clicks = host.GetClicks();
        std::cout << "monkey click " << static_cast<int>(point.x) << ' ' << static_cast<int>(point.y) << std::endl;
        const auto asked = std::chrono::steady_clock::now();
        while (host.GetClicks() == clicks && std::chrono::steady_clock::now() - asked < kLongestClickWait) {
            player.NextFrame();
        }
    }

    /// Presses the back key and the buttons that lead away, until the place changes.
    bool LeaveByAWayOut() {
        for (int attempt = 0; attempt < kWaysOutTries && Place() == lastPlace; ++attempt) {
            const std::optional<EnginePoint> way = FindWayOut();
            way ? Tap(*way) : player.PressBack();
            if (!windowed) page_script::AnswerBackTaps(player);
            player.WaitFrames(120);
            CountThanks();
            // A real page answers the back key in the wall clock's time, which unpaced frames outrun.
            const auto asked = std::chrono::steady_clock::now();
            while (windowed && std::chrono::steady_clock::now() - asked < std::chrono::seconds(2)) player.NextFrame();
        }
        const bool left = Place() != lastPlace;
        WatchAfresh();
        return left;
    }

    std::optional<EnginePoint> FindWayOut() const {
        for (const char* name : kWaysOut) {
            if (const std::optional<EnginePoint> native = host.FindNativeItem(name)) return native;
            // On the topmost of the screen, the popup and a reveal's card over it: a way out under a card is no
            // way out until the card is gone.
            if (const std::optional<EnginePoint> centre = probe::FindOnTop(name)) return centre;
        }
        return std::nullopt;
    }

    void WatchAfresh() {
        blockedSince = stayingSince = silentSince = pageWaitingSince = strandedSince = Now();
        pageWaitingFrom = blockedFrom = std::chrono::steady_clock::now();
        lastPlace = Place();
    }

    /// The screen, and the popup over it by its class and its first two layouts (a frame and what fills it), as many
    /// popups share a class and a frame.
    static std::string Place() {
        const std::vector<std::string> screen = probe::ScreenNames();
        const std::vector<std::string> popup = probe::PopupNames();
        std::string place = screen.empty() ? "no screen" : screen.front();
        for (std::size_t index = 0; index < std::min<std::size_t>(popup.size(), 3); ++index) {
            place += (index == 0 ? " under " : " ") + popup[index];
        }
        return place;
    }

    std::string ShownButtons() const {
        std::string names;
        for (const ReachableButton& button : ReachableButtons(host)) names += (names.empty() ? "" : ", ") + button.name;
        return names.empty() ? "none" : names;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw ScriptError("monkey " + std::to_string(seed) + ", frame " + std::to_string(Now()) + ": " + reason);
    }

    int Between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random); }
    int Draw(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(outages); }
    int Kills(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(killing); }

    /// A round of the slot on show, as the page would play it when its spin button is tapped. In the window, a tap on
    /// one of the page's own controls.
    bool PlayARound() {
        if (windowed) return PressAPageControl();
        constexpr long kBets[] = {100, 500, 2500};
        const std::vector<std::string> screen = probe::ScreenNames();
        if (screen.empty() || !probe::PopupNames().empty()) return false;
        const long bet = kBets[Between(0, static_cast<int>(std::size(kBets)) - 1)];
        const long win = Between(0, 1) == 0 ? 0 : bet * Between(1, 4);
        return page_script::PlaySlotRound(player, screen.front(), bet, win);
    }

    /// A click on one of the controls of the page on show; false when it shows none.
    bool PressAPageControl() {
        const std::vector<EnginePoint> controls = page->FindControls();
        if (controls.empty()) return false;
        Tap(controls[static_cast<std::size_t>(Between(0, static_cast<int>(controls.size()) - 1))]);
        ++pageTaps;
        return true;
    }

    EnginePoint AnyButton() {
        const std::vector<ReachableButton> buttons = ReachableButtons(host);
        if (buttons.empty()) return AnyPoint();
        return buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))].centre;
    }

    EnginePoint AnyPoint() {
        const FrameSize size = host.GetFrameSize();
        return {static_cast<float>(Between(0, size.width - 1)), static_cast<float>(Between(0, size.height - 1))};
    }

    Player& player;
    Host& host;
    const unsigned seed;
    std::mt19937 random;
    long blockedSince = 0;
    std::chrono::steady_clock::time_point blockedFrom = std::chrono::steady_clock::now();
    long stayingSince = 0;
    long onlineAgainAt = 0;
    const bool serverFails;
    std::mt19937 outages;
    std::optional<server::Fault> outage;
    long outageChangesAt = 0;
    long silentSince = 0;
    WebGameView* const page;
    const bool windowed;
    long pageWaitingSince = 0;
    std::chrono::steady_clock::time_point pageWaitingFrom = std::chrono::steady_clock::now();
    long end = 0;
    int pageTaps = 0;
    std::string lastPlace;
    std::set<std::string> visited;
    const bool kills;
    const bool checksStakes;
    std::mt19937 killing;
    std::optional<long> killAt;
    const char* killedAfter = "";
    BillingStore* const store;
    const std::filesystem::path stateFile;
    /// Across the game's starts: the frames played before this one, the kills, and the store's thanks closed.
    long played = 0;
    long frameBase = 0;
    int killCount = 0;
    int thanked = 0;
    /// The store's thanks closed in this process that have been counted.
    int thanksClosedSeen = 0;
    std::int64_t ordersSeen = 0;
    int roundsKeptSeen = 0;
    long strandedSince = 0;
    /// The last frames, which are the server's to settle in, and the odds of a kill after each move, page's round and
    /// purchase.
    long settleFrames = kSettleFrames;
    int anyMoveKillOdds = kAnyMoveKillOdds;
    int pageRoundKillOdds = kPageRoundKillOdds;
    int purchaseKillOdds = kPurchaseKillOdds;
};

} // namespace

void PlayMonkey(Player& player, unsigned seed, long frames, const MonkeyPlay& play) {
    // Said first, so that a crash can be played again.
    std::cout << "monkey " << seed << ", " << frames << " frames" << std::endl;
    Monkey(player, seed, play).Play(frames);
}

} // namespace host
