#include "net/rpc/ReplyReader.h"

#include "engine/base/EngineDictionary.h"
#include "foundation/VLSJSONParser.h"

#include <json/value.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <charconv>
#include <iterator>
#include <utility>

namespace velisto {
namespace {

constexpr char kReloadCountKey[] = "reloadCount";
constexpr char kNewSessionKey[] = "isNewSession";
constexpr const char* kOrderKeys[] = {kReloadCountKey, kNewSessionKey};

/// Far below the tree reader's own limit, past which it refuses the whole reply.
constexpr int kDeepestNesting = 32;
/// A whole number of this many digits is an int of the tree whatever its value.
constexpr std::size_t kMostPlainDigits = 18;

/// The text of a member that is a JSON string; none otherwise.
std::optional<std::string> FindString(const Json::Value& reply, std::string_view key) {
    const Json::Value* value = reply.find(key.data(), key.data() + key.size());
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value || !value->getString(&begin, &end)) return std::nullopt;
    return std::string(begin, end);
}

/// Whether the member is there and not null: a tree of the reply leaves a null member out.
bool Contains(const Json::Value& reply, std::string_view key) {
    const Json::Value* value = reply.find(key.data(), key.data() + key.size());
    return value && !value->isNull();
}

/// A plain whole number as the tree reads it, an int; none for a fraction, an exponent or more digits.
std::optional<Json::Value> PlainWholeNumber(std::string_view text) {
    const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    if (digits == 0 || digits > kMostPlainDigits) return std::nullopt;
    Json::LargestInt number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Json::Value(number);
}

/// Hears the streaming reader's events: each top-level member that the client reads takes its value, the last one
/// counting where a name repeats, as in the tree. Returning false ends the reading, with no members.
class MemberHandler {
public:
    using Ch = char;

    bool Null() { return Scalar(Json::Value()); }
    bool Bool(bool value) { return Scalar(Json::Value(value)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        std::optional<Json::Value> number = PlainWholeNumber(std::string_view(text, length));
        return number && Scalar(std::move(*number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        if (depth == 1 && member == Member::Result) {
            members.result.emplace(text, length);
            return true;
        }
        if (depth == 1 && member == Member::HashKey) {
            members.hashKey.emplace(text, length);
            return true;
        }
        return Scalar(Json::Value(text, text + length));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        if (depth == 1) member = Name(std::string_view(text, length));
        return true;
    }
    bool StartObject() {
        if (depth > 0) return Open();
        depth = 1;
        return true;
    }
    bool EndObject(rapidjson::SizeType /*count*/) { return Close(); }
    // The reply is an object, not an array.
    bool StartArray() { return depth > 0 && Open(); }
    bool EndArray(rapidjson::SizeType /*count*/) { return Close(); }

    // Numbers come as their text, so these are never called.
    bool Int(int /*value*/) { return false; }
    bool Uint(unsigned /*value*/) { return false; }
    bool Int64(std::int64_t /*value*/) { return false; }
    bool Uint64(std::uint64_t /*value*/) { return false; }
    bool Double(double /*value*/) { return false; }

    ReplyMembers Take() {
        for (std::size_t index = 0; index < std::size(kOrderKeys); ++index) {
            if (orders[index]) members.orders->Set(kOrderKeys[index], VLSJSONParser::ConvertValue(*orders[index]));
        }
        return std::move(members);
    }

private:
    enum class Member { Other, Result, HashKey, Error, ReloadCount, NewSession };

    static Member Name(std::string_view name) {
        if (name == "result") return Member::Result;
        if (name == "hashKey") return Member::HashKey;
        if (name == "error") return Member::Error;
        if (name == kReloadCountKey) return Member::ReloadCount;
        if (name == kNewSessionKey) return Member::NewSession;
        return Member::Other;
    }

    /// An object or an array inside the reply; what lies inside it counts for nothing but its form.
    bool Open() {
        if (depth == 1) {
            switch (member) {
            case Member::Result: members.result.reset(); break;
            case Member::HashKey: members.hashKey.reset(); break;
            case Member::Error: members.hasError = true; break;
            // Only the tree converts a nested value.
            case Member::ReloadCount:
            case Member::NewSession: return false;
            case Member::Other: break;
            }
        }
        return ++depth <= kDeepestNesting;
    }

    bool Close() {
        --depth;
        return true;
    }

    /// A string, number, boolean or null.
    bool Scalar(Json::Value value) {
        if (depth == 0) return false; // The reply is not an object.
        if (depth > 1) return true;
        switch (member) {
        case Member::Result: members.result.reset(); break;
        case Member::HashKey: members.hashKey.reset(); break;
        case Member::Error: members.hasError = !value.isNull(); break;
        case Member::ReloadCount: orders[0] = std::move(value); break;
        case Member::NewSession: orders[1] = std::move(value); break;
        case Member::Other: break;
        }
        return true;
    }

    ReplyMembers members;
    std::optional<Json::Value> orders[std::size(kOrderKeys)];
    Member member = Member::Other;
    int depth = 0;
};

} // namespace

ReplyMembers::ReplyMembers() : orders(MakeRef<EngineDictionary>()) {}

std::optional<ReplyMembers> ReplyReader::ReadFast(std::string_view text) {
    // Read in place, in a copy that ends in a NUL: the reader then decodes strings and hands numbers over where they
    // lie, with no stack of its own, whose first growth from empty offsets a null pointer. A NUL inside the text ends
    // the reading there: before the object's end that is an error, after it the rest is left unread anyway.
    std::string copy(text);
    // Stopping after the reply's object leaves the text after it unread, as the tree's reader does.
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag;
    rapidjson::InsituStringStream stream(copy.data());
    MemberHandler handler;
    rapidjson::Reader reader;
    if (reader.Parse<kFlags>(stream, handler).IsError()) return std::nullopt;
    return handler.Take();
}

ReplyReader::Shape ReplyReader::ReadAsTree(std::string_view text, ReplyMembers& members) {
    Json::Value reply;
    if (!VLSJSONParser::ReadValue(text, reply) || reply.isNull()) return Shape::Unreadable;
    if (!reply.isObject()) return Shape::NotAnObject;
    members.result = FindString(reply, "result");
    members.hashKey = FindString(reply, "hashKey");
    members.hasError = Contains(reply, "error");
    for (const char* key : kOrderKeys) {
        if (reply.isMember(key)) members.orders->Set(key, VLSJSONParser::ConvertValue(reply[key]));
    }
    return Shape::Members;
}

} // namespace velisto
