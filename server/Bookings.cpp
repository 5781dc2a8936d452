/*
 * Runs a coin-changing action once per booking key and answers a repeat from the stored result.
 * BookOnce holds the core sequence of look up, compare fingerprints, run and store; the
 * per-signature helpers only choose its key, and BookOncePerPayment puts a check of the payer in
 * front of it. The records sit in the world's kBookings collection. ReadAmount and ReadCount turn
 * JSON figures into 64-bit integers or throw a Refusal.
 */
#include "server/Bookings.h"

#include "server/Digests.h"

#include <charconv>
#include <cmath>

namespace server {
namespace {

/// Doubles hold every whole number up to 2^53 exactly.
constexpr double kLargestExactDouble = 9007199254740992.0;

/// The parameters as they came, signatures included.
std::string Fingerprint(const RpcCall& call) {
    // Each parameter is followed by its signature, so the same payload under a new signature gives
    // another fingerprint.
    Json::Value sent(Json::arrayValue);
    for (std::size_t index = 0; index < call.params.size(); ++index) {
        sent.append(call.params[index]);
        sent.append(call.signatures[index]);
    }
    return Md5(WriteJson(sent));
}

// The line break ends the method or family part. DevServer::CountBookings matches on it, so both
// must change together.
std::string KeyOf(const RpcCall& call, const std::string& bookingKey, const std::string& family) {
    return (family.empty() ? call.request.name : family) + "\n" + bookingKey;
}

std::optional<std::int64_t> ParseWholeNumber(const std::string& text) {
    // The minus is cut off only to check the shape: "-" and "-05" fail, "0" passes. from_chars
    // below reads the sign too, so the lowest 64-bit value still fits.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping before the end means trailing characters, as in "12x"; the error covers overflow
    // and a leading plus.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace

Json::Value BookOnce(const RpcCall& call, const std::string& bookingKey, const std::function<Json::Value()>& book,
                     const std::string& family) {
    Store& store = call.world.store;
    const std::string key = KeyOf(call, bookingKey, family);
    const std::string fingerprint = Fingerprint(call);
    const Json::Value booked = store.Get(kBookings, key);
    if (booked.isObject()) {
        if (booked["fingerprint"] != fingerprint)
            throw Refusal("the key " + bookingKey + " was booked by another call");
        call.world.Log(call.request.name + " repeated: " + bookingKey + " was booked before, and is answered again");
        return booked["result"];
    }
    const Json::Value result = book();
    store.Put(kBookings, key,
              MakeObject({{"fingerprint", fingerprint}, {"result", result}, {"time", Json::Int64{call.world.Now()}}}));
    return result;
}

Json::Value BookOncePerSignature(const RpcCall& call, std::size_t index, const std::string& playerKey,
                                 const std::function<Json::Value()>& book) {
    return BookOnce(call, "signature " + call.Signature(index) + " of " + playerKey, book);
}

Registry::Method OncePerSignature(std::size_t index, Registry::Method method) {
    return [index, method = std::move(method)](const RpcCall& call) {
        return BookOncePerSignature(call, index, call.Text(0), [&] { return method(call); });
    };
}

std::int64_t ReadAmount(const Json::Value& value, const std::string& what) {
    std::optional<std::int64_t> amount;
    if (value.isString()) amount = ParseWholeNumber(value.asString());
    // isInt64 also holds for a double such as 5.0, so the type test leaves doubles to the tighter
    // bound below.
    if (value.isInt64() && value.type() != Json::realValue) amount = value.asInt64();
    // The bound is tested before the cast, which is undefined for a double out of range. 3.0 gives
    // 3, while 3.5 and NaN are refused.
    if (value.type() == Json::realValue && std::abs(value.asDouble()) <= kLargestExactDouble &&
        std::trunc(value.asDouble()) == value.asDouble()) {
        amount = static_cast<std::int64_t>(value.asDouble());
    }
    if (!amount) throw Refusal(what + " is not a whole number: " + WriteJson(value));
    return *amount;
}

std::int64_t ReadCount(const Json::Value& value, const std::string& what) {
    const std::int64_t count = ReadAmount(value, what);
    if (count < 0) throw Refusal(what + " is below zero: " + std::to_string(count));
    return count;
}

Json::Value BookOncePerPayment(const RpcCall& call, const std::string& bookingKey, const std::string& payer,
                               const std::function<Json::Value()>& book, const std::string& family) {
    Store& store = call.world.store;
    const std::string key = KeyOf(call, bookingKey, family);
    const Json::Value booked = store.Get(kBookings, key);
    // A matching payer skips the fingerprint comparison. An empty or different payer, or a record
    // without one, goes on to BookOnce, which compares.
    if (booked.isObject() && !payer.empty() && booked["payer"] == payer) {
        call.world.Log(call.request.name + " repeated: " + bookingKey + " was booked before, and is answered again");
        return booked["result"];
    }
    const Json::Value result = BookOnce(call, bookingKey, book, family);
    // This was read before BookOnce ran, so a missing record means that this call has just made
    // it. An existing record keeps the payer it has.
    if (!booked.isObject()) {
        Json::Value record = store.Get(kBookings, key);
        record["payer"] = payer;
        store.Put(kBookings, key, record);
    }
    return result;
}

} // namespace server
