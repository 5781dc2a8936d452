#include "host/script/PageScript.h"

#include "engine/base/Clock.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "host/Host.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "host/script/Words.h"
#include "host/views/PageServer.h"
#include "host/views/WebGameView.h"
#include "server/Digests.h"

#include <httplib.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace host::page_script {
namespace {

struct Sent {
    std::string unsignedText;
    std::string signedText;
};

/// What the last `page send` posted.
Sent last;
std::int64_t lastStamp = 0;

WebGameView& View(Player& player) {
    WebGameView* view = player.GetHost().Find<WebGameView>();
    if (!view || !view->Exists()) throw ScriptError("no game page is open");
    return *view;
}

/// "%26" becomes "&"; a "+" stays, as the pages leave it.
std::string UnescapePercents(const std::string& text) {
    const auto isHex = [&](std::size_t at) { return std::isxdigit(static_cast<unsigned char>(text[at])) != 0; };
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%' || at + 2 >= text.size() || !isHex(at + 1) || !isHex(at + 2)) {
            plain += text[at];
            continue;
        }
        plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
        at += 2;
    }
    return plain;
}

/// A member of the page's query, split by hand and unescaped as the pages do: Base64 keeps its "+".
std::string QueryValue(const std::string& address, const std::string& key) {
    const std::size_t query = address.find('?');
    if (query == std::string::npos) return {};
    for (std::size_t at = query + 1; at < address.size();) {
        std::size_t end = address.find('&', at);
        if (end == std::string::npos) end = address.size();
        const std::string pair = address.substr(at, end - at);
        if (pair.starts_with(key + "=")) return UnescapePercents(pair.substr(key.size() + 1));
        at = end + 1;
    }
    return {};
}

std::optional<Json::Value> ParseObject(const std::string& text);

/// The lounge signs with its own key until it loads one of its own machines, whose name signs from then on. A new
/// lounge page starts again with its own key, as the app does.
std::string LoungeKey(const WebGameView& view) {
    const std::vector<std::string> delivered = view.GetDelivered();
    for (auto text = delivered.rbegin(); text != delivered.rend(); ++text) {
        const std::optional<Json::Value> message = ParseObject(*text);
        if (!message || (*message)["event"] != "post_message") continue;
        const Json::Value& call = (*message)["message"];
        if (call.isObject() && call["type"] == "machineLoad" && call["machineParams"]["machineName"].isString()) {
            return call["machineParams"]["machineName"].asString();
        }
    }
    return "GOLD_PARLOR";
}

std::string Sign(const WebGameView& view, const std::string& text) {
    const std::string& address = view.GetAddress();
    const std::string key =
        view.GetMode() == WebGameView::Mode::Lounge ? LoungeKey(view) : QueryValue(address, "machineName");
    return server::Md5(key + "|" + text + "|" + QueryValue(address, "userID") + velisto::GetSettings().webMessageSalt);
}

std::string WithMember(const std::string& json, const std::string& member) {
    const std::size_t brace = json.rfind('}');
    if (brace == std::string::npos || brace == 0) throw ScriptError("expected a JSON object");
    const bool empty = json.find_first_not_of(" {", 0) == brace;
    return json.substr(0, brace) + (empty ? "" : ",") + member + json.substr(brace);
}

std::string Stamped(const std::string& json) {
    lastStamp = std::max<std::int64_t>(engine::Clock::Milliseconds(), lastStamp + 1);
    return WithMember(json, "\"timeStamp\":" + std::to_string(lastStamp));
}

void Post(Player& player, const std::string& text) {
    View(player).FromPage(text);
    player.WaitFrames(2);
}

void SendSigned(Player& player, const std::string& json) {
    last.unsignedText = Stamped(json);
    last.signedText = WithMember(last.unsignedText, "\"hashValue\":\"" + Sign(View(player), last.unsignedText) + "\"");
    Post(player, last.signedText);
}

std::optional<Json::Value> ParseObject(const std::string& text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value message;
    if (!reader->parse(text.data(), text.data() + text.size(), &message, nullptr) || !message.isObject()) return {};
    return message;
}

bool IsBackTap(const std::string& text) {
    const std::optional<Json::Value> message = ParseObject(text);
    if (!message || (*message)["event"] != "post_message") return false;
    return (*message)["name"] == "TW_BACK_BUTTON_TAP" || (*message)["name"] == "BACK_BUTTON_TAP";
}

/// Whether the page takes a message of the app's, as its connector does: a hash written last must be that of the text
/// before it under the page's own name.
bool PageTakes(const WebGameView& view, const std::string& text) {
    const std::optional<Json::Value> message = ParseObject(text);
    if (!message || !message->isMember("hashValue")) return message.has_value();
    const std::string member = ",\"hashValue\":\"" + (*message)["hashValue"].asString() + "\"}";
    if (!text.ends_with(member)) return false;
    return Sign(view, text.substr(0, text.size() - member.size()) + "}") == (*message)["hashValue"].asString();
}

/// The page on show, and how many of the run's messages to the pages had been looked at when it was last answered.
std::string answeredAddress;
std::size_t answeredCount = 0;

} // namespace

void Send(Player& player, Words& words) {
    // Only the in-house pages are launched with the player's id, which they sign with; a studio's page signs nothing,
    // and a signed message from it is a forgery to the app.
    const WebGameView& view = View(player);
    if (view.GetMode() == WebGameView::Mode::Game && QueryValue(view.GetAddress(), "userID").empty()) {
        throw ScriptError("the page of an outside studio signs nothing: send its messages with page raw");
    }
    SendSigned(player, words.Rest());
}

void Raw(Player& player, Words& words) { Post(player, words.Rest()); }

void Replay(Player& player, Words&) {
    if (last.signedText.empty()) throw ScriptError("nothing was sent yet");
    Post(player, last.signedText);
}

void Restamp(Player& player, Words&) {
    if (last.signedText.empty()) throw ScriptError("nothing was sent yet");
    const std::size_t stamp = last.unsignedText.find("\"timeStamp\":");
    const std::string oldHash = last.signedText.substr(last.signedText.rfind("\"hashValue\":"));
    const std::string restamped = Stamped(last.unsignedText.substr(0, stamp - 1) + "}");
    Post(player, WithMember(restamped, oldHash.substr(0, oldHash.size() - 1)));
}

void Redeem(Player& player, Words& words) {
    const std::string product = words.Word();
    const std::int64_t points = words.Number();
    Json::Value order(Json::objectValue);
    order["event"] = "machine_event";
    order["name"] = "redeemCoins";
    order["param1"] = product;
    order["param2"] = std::to_string(points);
    order["param3"] = velisto::GetSettings().socialAppSecret;
    order["param4"] = "";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    SendSigned(player, Json::writeString(writer, order));
}

namespace {

/// As often as a page asks its game server again when the answer went wrong.
constexpr int kGameServerTries = 5;

std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

/// A page's request to its game server, stamped and signed as the page signs its messages.
std::string SignedQuestion(const WebGameView& view, Json::Value question) {
    question["userID"] = QueryValue(view.GetAddress(), "userID");
    question["machineName"] = QueryValue(view.GetAddress(), "machineName");
    const std::string text = Stamped(Compact(question));
    return WithMember(text, "\"hashValue\":\"" + Sign(view, text) + "\"");
}

/// Asks the page's game server at the page's own origin, and asks the same again, as the pages ask, while the answer
/// is lost or damaged: an answer is one whose member `numbered` is `number`. A refusal fails the line, naming `what`.
Json::Value AskGameServer(Player& player, const char* path, const std::string& body, const char* numbered,
                          std::int64_t number, const std::string& what) {
    const PageServer* pages = player.GetHost().Find<PageServer>();
    if (!pages) throw ScriptError("no page server");
    httplib::Client client("127.0.0.1", pages->GetPort());
    for (int attempt = 0; attempt < kGameServerTries; ++attempt) {
        const httplib::Result reply = client.Post(path, body, "application/json");
        if (reply && reply->status == 400) throw ScriptError("the game server refused " + what);
        const std::optional<Json::Value> answer =
            reply && reply->status == 200 ? ParseObject(reply->body) : std::nullopt;
        if (answer && (*answer)[numbered].isIntegral() && (*answer)[numbered].asInt64() == number) return *answer;
        player.WaitFrames(60);
    }
    throw ScriptError("the game server did not answer " + what);
}

/// The tournament page's question to its game server: where it stands (round 0), or the next round.
Json::Value AskTournamentRound(Player& player, std::int64_t round) {
    Json::Value question(Json::objectValue);
    question["round"] = static_cast<Json::Int64>(round);
    return AskGameServer(player, PageServer::kTournamentRound, SignedQuestion(View(player), question), "round", round,
                         "round " + std::to_string(round));
}

/// The bingo page's last buy-in as it was sent, and what it was answered.
struct BuyIn {
    std::string body;
    std::int64_t number = 0;
    Json::Value answer;
};
BuyIn lastBuyIn;

/// The room that the bingo page was opened for, as its launch's machine data names it.
std::string BingoRoom(const WebGameView& view) {
    const std::optional<Json::Value> data =
        ParseObject(velisto::base64_decode(QueryValue(view.GetAddress(), "machineData")));
    if (!data || !(*data)["machine_identifier"].isString()) throw ScriptError("the page is no bingo room's");
    return (*data)["machine_identifier"].asString();
}

std::string AskBuyIn(Player& player, std::int64_t number, std::int64_t cost, const std::string& room) {
    Json::Value question(Json::objectValue);
    question["buyIn"] = static_cast<Json::Int64>(number);
    if (number > 0) {
        question["cost"] = static_cast<Json::Int64>(cost);
        question["room"] = room;
    }
    return SignedQuestion(View(player), question);
}

} // namespace

void TournamentRounds(Player& player, Words& words) {
    const int count = words.Number();
    std::int64_t round = AskTournamentRound(player, 0)["rounds"].asInt64();
    for (int played = 0; played < count; ++played) {
        SendSigned(player, R"({"event":"disable_hud"})");
        const Json::Value answer = AskTournamentRound(player, ++round);
        const std::int64_t left = answer["endTime"].asInt64() - answer["serverTime"].asInt64();
        SendSigned(player,
                   R"({"event":"machine_event","name":"count_down_time","param1":)" + std::to_string(left) + "}");
        SendSigned(player, R"({"event":"enable_hud"})");
    }
}

void BuyCards(Player& player, Words& words) {
    if (!words.IsNumberNext()) {
        if (words.Word() != "again") throw ScriptError("expected a cost or again");
        if (lastBuyIn.body.empty()) throw ScriptError("no cards were bought yet");
        const Json::Value answer = AskGameServer(player, PageServer::kBingoBuyIn, lastBuyIn.body, "buyIn",
                                                 lastBuyIn.number, "the buy-in again");
        if (answer != lastBuyIn.answer) throw ScriptError("the buy-in sent again was answered " + Compact(answer));
        return;
    }
    const std::int64_t cost = words.Number();
    const std::string room = BingoRoom(View(player));
    const std::int64_t made = AskGameServer(player, PageServer::kBingoBuyIn, AskBuyIn(player, 0, 0, room), "buyIn", 0,
                                            "the buy-ins")["buyIns"]
                                  .asInt64();
    lastBuyIn = {.body = AskBuyIn(player, made + 1, cost, room), .number = made + 1};
    lastBuyIn.answer = AskGameServer(player, PageServer::kBingoBuyIn, lastBuyIn.body, "buyIn", lastBuyIn.number,
                                     "buy-in " + std::to_string(lastBuyIn.number));
    Json::Value card(Json::objectValue);
    card["category"] = "buyIn";
    card["subCategory"] = "buyIn_normal";
    card["type"] = "sink";
    card["value"] = std::to_string(lastBuyIn.answer["cost"].asInt64());
    card["machine_identifier"] = room;
    Json::Value message(Json::objectValue);
    message["event"] = "machine_result";
    message["param"].append(card);
    SendSigned(player, Compact(message));
}

void Draws(Player& player, Words& words) {
    std::string draws;
    while (!words.IsEmpty()) {
        const std::string draw = words.Word();
        char* end = nullptr;
        const double value = std::strtod(draw.c_str(), &end);
        if (end == draw.c_str() || *end != '\0' || value < 0 || value >= 1) {
            throw ScriptError("a draw is a number from 0 up to 1: " + draw);
        }
        draws += (draws.empty() ? "" : ",") + draw;
    }
    if (draws.empty()) throw ScriptError("page draws needs at least one draw");
    View(player).RunScript("(function () { var draws = [" + draws +
                           "], next = 0; Math.random = function () { return draws[next++ % draws.length]; }; })();");
}

void Gone(Player& player, Words&) {
    View(player).RendererGone(WebGameView::RendererEnd::Crashed);
    player.WaitFrames(2);
}

namespace {

std::vector<std::string> EventsOf(const std::vector<std::string>& messages) {
    std::vector<std::string> events;
    for (const std::string& text : messages) {
        if (const std::optional<Json::Value> message = ParseObject(text)) {
            events.push_back((*message)["event"].asString());
        }
    }
    return events;
}

} // namespace

namespace {

long long Figure(const Json::Value& value) {
    if (value.isIntegral()) return value.asInt64();
    if (value.isString()) return std::atoll(value.asCString());
    return 0;
}

/// A bingo room's result: its elements name their category.
void CountBingoResult(const Json::Value& elements, RoundsTold& told) {
    for (const Json::Value& element : elements) {
        if (!element.isObject()) continue;
        const std::string category = element["category"].asString();
        if (category == "buyIn" && element["type"].asString() == "sink") told.bet += Figure(element["value"]);
        if (category == "quest_data") {
            told.win += Figure(element["value"]["QUEST_DATA"]["TOTAL_WIN"]["primaryCurrency"]);
        }
    }
}

} // namespace

std::optional<EnginePoint> ElementPlace(Player& player, const std::string& name) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    if (!view || !name.starts_with(kElementPrefix)) return std::nullopt;
    return view->FindElement(name.substr(std::string_view(kElementPrefix).size()));
}

RoundsTold TotalOfRoundsTold(Player& player) {
    RoundsTold told;
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    if (!view) return told;
    for (const std::string& text : view->GetSent()) {
        const std::optional<Json::Value> message = ParseObject(text);
        if (!message || (*message)["event"].asString() != "machine_result") continue;
        const Json::Value& result = (*message)["param"];
        if (result.isArray()) {
            CountBingoResult(result, told);
        } else if (result.isObject() && result.isMember("_totalBetAmount")) {
            told.bet += Figure(result["_totalBetAmount"]);
            told.win += Figure(result["_totalWinAmount"]);
        }
    }
    return told;
}

std::vector<std::string> EventsReceived(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view ? EventsOf(view->GetDelivered()) : std::vector<std::string>();
}

std::vector<std::string> EventsSent(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view ? EventsOf(view->GetSent()) : std::vector<std::string>();
}

std::string Address(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view && view->Exists() ? view->GetAddress() : "";
}

std::optional<std::string> Text(Player& player, const std::string& elementId) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view ? view->ReadText(elementId) : std::nullopt;
}

std::optional<std::string> Picture(Player& player, const std::string& elementId) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view ? view->ReadPicture(elementId) : std::nullopt;
}

bool IsShown(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view && view->IsVisible();
}

int Loads(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view ? view->GetLoads() : 0;
}

std::string RendererEnd(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    return view ? view->GetRendererEnd() : std::string();
}

void AnswerBackTaps(Player& player) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    if (!view || !view->Exists()) return;
    // Another page, or another run: all that the page on show keeps is new. The view hands out the page's own only.
    if (view->GetAddress() != answeredAddress || view->CountDelivered() < answeredCount) {
        answeredAddress = view->GetAddress();
        answeredCount = 0;
    }
    const WebGameView::Deliveries fresh = view->GetDeliveredSince(answeredCount);
    answeredCount = fresh.total;
    // A tap that the page cannot check is dropped, as the page drops it.
    const bool tapped = std::any_of(fresh.texts.begin(), fresh.texts.end(), [view](const std::string& text) {
        return IsBackTap(text) && PageTakes(*view, text);
    });
    if (!tapped) return;
    // Each page leaves its own way, as ours do.
    const std::string type = QueryValue(answeredAddress, "machineType");
    if (type == "LoyaltyMall") return SendSigned(player, R"({"event":"machine_event","name":"exit_loyaltymall"})");
    SendSigned(player, type == "TRIVIA" ? R"({"event":"machine_event","param1":"Trivia","param2":"exit_game"})"
                                        : R"({"event":"exit_machine"})");
}

bool PlaySlotRound(Player& player, const std::string& machineId, long bet, long win) {
    const WebGameView* view = player.GetHost().Find<WebGameView>();
    if (!view || !view->Exists() || !view->IsVisible()) return false;
    const std::string address = view->GetAddress();
    if (address.find("/TWHTML/") == std::string::npos || QueryValue(address, "machineType") != "SLOTS") return false;
    static std::string loadedAddress;
    if (std::exchange(loadedAddress, address) != address) SendSigned(player, R"({"event":"machine_loaded"})");
    const std::string machine = "\"param\":\"" + machineId + "\"";
    SendSigned(player, R"({"event":"spin_started","param":0})");
    SendSigned(player, R"({"event":"analytics_primary_sink","origin":"spin",)" + machine +
                           ",\"value\":" + std::to_string(bet) + "}");
    if (win > 0) {
        SendSigned(player, R"({"event":"analytics_primary_source","origin":"line_win",)" + machine +
                               ",\"value\":" + std::to_string(win) + "}");
    }
    SendSigned(player, R"({"event":"trigger_interrupts"})");
    return true;
}

} // namespace host::page_script
