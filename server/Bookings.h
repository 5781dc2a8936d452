#pragma once

#include "server/Registry.h"

#include <cstdint>
#include <functional>

// What every coin-changing method is built on: each booking happens once, whatever is repeated, lost or forged.
namespace server {

/// Runs `book` once for each booking key of the method, and answers every repeat with the first call's result, so
/// that a client retrying after a lost reply sees its success and nothing is paid twice. A call that names a key booked
/// by a call with other parameters is refused. The booking belongs to the call's transaction: a call that is refused
/// books nothing, and its key stays free. Methods that book the same things (two ways of reporting one payment) name
/// a `family` of their own, whose keys they share.
Json::Value BookOnce(const RpcCall& call, const std::string& bookingKey, const std::function<Json::Value()>& book,
                     const std::string& family = {});
/// Books once for each player and signature of the signed parameter, which covers the payload and the second it was
/// signed in: the same payload signed twice within one second is one booking for that player. The signature proves
/// the app and not the player, so two players whose payloads and seconds agree each book their own.
Json::Value BookOncePerSignature(const RpcCall& call, std::size_t index, const std::string& playerKey,
                                 const std::function<Json::Value()>& book);
/// The method, booking once for each player that its first parameter names and signature of its parameter at
/// `index`.
Registry::Method OncePerSignature(std::size_t index, Registry::Method method);

/// A whole number of coins, points or items, as a JSON integer or as the text of one ("-250"), or else a refusal that
/// names `what`. Fractions, exponents, leading zeros or signs other than one "-", and figures beyond 64 bits are
/// refused.
std::int64_t ReadAmount(const Json::Value& value, const std::string& what);
/// As `ReadAmount`, and refuses one below zero.
std::int64_t ReadCount(const Json::Value& value, const std::string& what);

/// As `BookOnce`, for a key that stands for one payment which the method has checked (a store token whose receipt is
/// the store's): a repeat by the player who booked it is answered with the first call's result whatever else it
/// carries, such as the payment reported first as a sale's and then as a plain pack. Another player's is refused.
Json::Value BookOncePerPayment(const RpcCall& call, const std::string& bookingKey, const std::string& payer,
                               const std::function<Json::Value()>& book, const std::string& family);

} // namespace server
