#include "server/Digests.h"
#include "server/Registry.h"

#include <curl/curl.h>

#include <algorithm>
#include <sstream>

namespace server {
namespace {

constexpr char kBatchField[] = "TarnwickAnalyticsTracker";
/// Of each tracker, as many as the requests that the dispatcher keeps.
constexpr std::size_t kMostTracked = 10'000;

std::string Decode(std::string value) {
    std::replace(value.begin(), value.end(), '+', ' ');
    int length = 0;
    const std::unique_ptr<char, void (*)(void*)> decoded(
        curl_easy_unescape(nullptr, value.c_str(), static_cast<int>(value.size()), &length), curl_free);
    return decoded ? std::string(decoded.get(), length) : "";
}

/// Read as any web server would, so an unescaped "&", "+" or "%" in a text does the damage that it would do there.
Json::Value ReadForm(const Request& request) {
    Json::Value form = MakeObject();
    std::istringstream fields(request.body);
    for (std::string field; std::getline(fields, field, '&');) {
        const std::size_t equals = field.find('=');
        if (equals == std::string::npos) continue;
        form[field.substr(0, equals)] = Decode(field.substr(equals + 1));
    }
    return form;
}

/// Only tests read what was tracked, and a long run must not fill the memory with it.
KeptTexts& Kept(World& world, const std::string& tracker) {
    return world.tracked.try_emplace(tracker, kMostTracked).first->second;
}

/// Returns how many events the batch held.
int Accept(const Json::Value& form, KeptTexts& tracked) {
    const Json::Value batch = ParseJson(form[kBatchField].asString()).value_or(Json::Value());
    if (!batch.isArray()) throw Refusal("the batch is not a JSON array");
    for (const Json::Value& event : batch) tracked.Add(WriteJson(event));
    return static_cast<int>(batch.size());
}

Reply Acknowledge(int number) { return {std::to_string(number), 200, "text/plain"}; }

Reply TrackEvents(const Request& request, World& world) {
    const Json::Value form = ReadForm(request);
    if (form["hashValue"] != Md5(form[kBatchField].asString() + world.Setting("analyticsSalt"))) {
        throw Refusal("bad digest");
    }
    Accept(form, Kept(world, "analytics"));
    return Acknowledge(1);
}

Reply TrackSales(const Request& request, World& world) {
    return Acknowledge(Accept(ReadForm(request), Kept(world, "sales")));
}

Reply TrackError(const Request& request, World& world) {
    const Json::Value form = ReadForm(request);
    if (!form.isMember("error_tag")) throw Refusal("the report has no tag");
    Kept(world, "errors").Add(WriteJson(form));
    return Acknowledge(1);
}

} // namespace

void RegisterTrackers(Registry& registry) {
    registry.AddRoute("/v2/tpc-tracker.php", TrackEvents);
    registry.AddRoute("/v2/sale-tracker.php", TrackSales);
    registry.AddRoute("/error_tracker.php", TrackError);
}

} // namespace server
