/*
 * Runs script commands by reading their arguments from Words and then changing the development
 * server's world inside WithWorld, or moving the shared engine clock. Commands about a player look
 * up the last saved key with LastPlayer; an empty key means that nobody is known. The lambdas
 * given to WithWorld note their outcome in captured locals, and the ScriptError is thrown once
 * WithWorld has returned.
 */
#include "host/script/ServerScript.h"

#include "engine/base/Clock.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/script/Words.h"
#include "server/Contests.h"
#include "server/DevServer.h"
#include "server/EmailAccounts.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "server/methods/DailyChallenges.h"
#include "server/methods/Subscriptions.h"
#include "server/methods/Sweepstakes.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace host::server_script {
namespace {

// Sunday comes first so that an index serves both as tm_wday and as the number of days since the
// start of the sweepstakes week.
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

/// The key of the player whom the server saved last; empty when it knows nobody yet.
std::string LastPlayer(server::World& world) {
    const std::vector<std::string> keys = world.store.Keys(server::kPlayers);
    // back() on an empty vector is undefined, so an empty string stands for nobody; callers must
    // test for it before they build a record.
    return keys.empty() ? std::string() : keys.back();
}

/// Changes the coins of the player whom the server saved last; false when it knows nobody yet.
bool ChangeServerCoins(Player& player, const std::function<void(server::PlayerRecord&)>& change) {
    bool known = false;
    player.GetHost().GetServer().WithWorld([&](server::World& world) {
        // With no key the lambda returns before `change` runs, so nothing is saved and `known`
        // stays false. Otherwise the change comes before Save, which is what keeps it.
        const std::string key = LastPlayer(world);
        if (key.empty()) return;
        server::PlayerRecord record(world, key);
        change(record);
        record.Save();
        known = true;
    });
    return known;
}

} // namespace

void SetCoins(Player& player, Words& words) {
    const std::int64_t coins = words.Number();
    const bool known =
        ChangeServerCoins(player, [&](server::PlayerRecord& record) { record.SetNumber("coins", coins); });
    // The server's record is changed first. When it knows nobody, the || stops here and the app's
    // coins are left as they were.
    if (!known || !probe::SetCoins(coins)) throw ScriptError("the player is not known yet");
}

void BookProviderRound(Player& player, Words& words) {
    const std::int64_t bet = words.Number();
    const std::int64_t win = words.Number();
    // Books the net result in one step: bet 100 and win 250 add 150, while bet 100 and win 0 add
    // -100.
    if (!ChangeServerCoins(player, [&](server::PlayerRecord& record) { record.Add("coins", win - bet); })) {
        throw ScriptError("the player is not known yet");
    }
}

void CancelSubscription(Player& player, Words&) {
    bool running = false;
    player.GetHost().GetServer().WithWorld([&](server::World& world) {
        const std::string key = LastPlayer(world);
        if (key.empty()) return;
        server::PlayerRecord record(world, key);
        // Saved only when a subscription was cancelled. An unknown player also leaves `running`
        // false, so both cases end in the same message below.
        running = server::CancelSubscription(world, record);
        if (running) record.Save();
    });
    if (!running) throw ScriptError("no subscription runs");
}

void BookTournamentScore(Player& player, Words& words) {
    if (!words.Take("score")) throw ScriptError("server tournament takes score WIN");
    const std::int64_t win = words.Number();
    // Two flags, because an unknown player and the lack of a running tournament are reported
    // differently; the score is booked only once a player is known.
    bool known = false;
    bool running = false;
    player.GetHost().GetServer().WithWorld([&](server::World& world) {
        const std::string key = LastPlayer(world);
        known = !key.empty();
        if (known) running = server::BookTournamentScore(world, key, win);
    });
    if (!known) throw ScriptError("the player is not known yet");
    if (!running) throw ScriptError("no tournament runs now");
}

void MoveClockTo(Player& player, Words& words) {
    constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
    if (!words.Take("to")) throw ScriptError("clock takes to DAY HH:MM:SS");
    const auto day = std::find(std::begin(kDays), std::end(kDays), words.Word());
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // The || reads the time only after the day has been recognised, so a wrong day gives the usage
    // message even when no time follows it.
    if (day == std::end(kDays) || std::sscanf(words.Word().c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
        throw ScriptError("clock takes to DAY HH:MM:SS, with DAY from Sun to Sat");
    const std::int64_t now = engine::Clock::Seconds();
    // On Wednesday at 10:00:00, `Tue 09:00:00` first gives week start + 205200 s, which is before
    // now (week start + 295200 s). A week of 604800 s is added, and the clock advances by 514800
    // s. A moment equal to now advances it by nothing.
    std::int64_t moment = server::SweepstakesWeekStart(now) + (day - std::begin(kDays)) * kSecondsPerDay +
                          hours * 3600 + minutes * 60 + seconds;
    if (moment < now) moment += 7 * kSecondsPerDay;
    engine::Clock::Advance(std::chrono::seconds(moment - now));
    player.NextFrame();
}

std::vector<std::string> ClockNow() {
    const std::time_t now = engine::Clock::Seconds();
    std::tm parts{};
    gmtime_r(&now, &parts);
    // "Wed 10:11:05" takes 12 characters and the terminator, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", kDays[parts.tm_wday], parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return {text, kDays[parts.tm_wday]};
}

void SetServerData(Player& player, Words& words) {
    const std::string file = words.Word();
    const std::string key = words.Word();
    const std::string text = words.Rest();
    Json::Value value;
    // Parsing comes before the world is touched, so text that is not JSON changes no data. Rest()
    // lets the JSON contain spaces.
    if (!Json::Reader().parse(text, value, false)) throw ScriptError(text + " is not JSON");
    player.GetHost().GetServer().WithWorld([&](server::World& world) { world.data.File(file)[key] = value; });
}

void ChooseSweepstakesWinner(Player& player, Words& words) {
    const std::string who = words.Word();
    if (who != "me" && who != "house") throw ScriptError("server draw takes me or house");
    bool known = true;
    player.GetHost().GetServer().WithWorld([&](server::World& world) {
        const std::string key = LastPlayer(world);
        // The house can be chosen before any player is known; `me` needs a key, which is passed on
        // in place of the word.
        known = who == "house" || !key.empty();
        if (known) server::SetSweepstakesWinner(world, who == "house" ? who : key);
    });
    if (!known) throw ScriptError("the player is not known yet");
}

void CompleteChallenge(Player& player, Words& words) {
    if (!words.Take("done")) throw ScriptError("server challenge takes done QUEST");
    const std::string quest = words.Word();
    // An empty string means success; the two failures put their own messages here.
    std::string failure;
    player.GetHost().GetServer().WithWorld([&](server::World& world) {
        const std::string key = LastPlayer(world);
        if (key.empty()) {
            failure = "the player is not known yet";
        } else if (!server::CompleteDailyChallenge(world, key, quest)) {
            failure = "today's challenges have no quest " + quest;
        }
    });
    if (!failure.empty()) throw ScriptError(failure);
}

void SetEmailVerification(Player& player, Words& words) {
    const std::string what = words.Word();
    server::DevServer& server = player.GetHost().GetServer();
    // Confirming an address leaves the verification settings alone, hence the early return.
    if (what == "verify") {
        const std::string address = words.Word();
        bool known = false;
        server.WithWorld([&](server::World& world) { known = server::VerifyEmailAddress(world, address); });
        if (!known) throw ScriptError("no account has that address");
        return;
    }
    // `instant` keeps the defaults of this struct, and `link` overrides them: `link 60 immediate`
    // sets 60 seconds and the immediate flag. An unknown word throws before the server is reached.
    server::EmailVerification verification;
    if (what == "link") {
        verification.atOnce = false;
        verification.secondsToVerify = words.Number();
        verification.immediate = words.Take("immediate");
    } else if (what != "instant") {
        throw ScriptError("server email takes instant, link SECONDS [immediate] or verify ADDRESS");
    }
    server.WithWorld([&](server::World& world) { server::SetEmailVerification(world, verification); });
}

} // namespace host::server_script
