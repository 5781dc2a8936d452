#include "net/rpc/RequestBody.h"

#include "foundation/MD5.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSString.h"

#include <json/reader.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace velisto {
namespace {

/// The reader stops after the first value, but "123_456" and "null@x.com" are texts and must not lose their tails.
std::optional<Json::Value> ParseWhole(const std::string& text) {
    Json::Value value;
    try {
        if (!Json::Reader().parse(text, value, false)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    if (text.find_first_not_of(" \t\r\n", value.getOffsetLimit()) != std::string::npos) return std::nullopt;
    return value;
}

/// The shortest digits that read back as the same value: 4.99, where the library would write 4.9900000000000002.
std::string WriteReal(double value) {
    char digits[400];
    const std::string text(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr);
    return VLSString::containsString(text, ".") ? text : text + ".0";
}

std::string Write(const Json::Value& value) {
    if (value.isNull()) return "null";
    if (value.isString()) return QuoteJsonText(value.asString());
    if (value.type() == Json::realValue) return WriteReal(value.asDouble());
    if (!value.isArray() && !value.isObject()) return value.asString();

    std::vector<std::string> items;
    for (auto item = value.begin(); item != value.end(); ++item) {
        items.push_back((value.isObject() ? QuoteJsonText(item.name()) + ":" : "") + Write(*item));
    }
    const std::string joined = VLSString::Join(items, ",");
    return value.isObject() ? "{" + joined + "}" : "[" + joined + "]";
}

bool IsPlainNumber(const std::string& text) {
    return !VLSString::hasAlpha(text) && text.find_first_of("0123456789") != std::string::npos;
}

std::string Sign(const std::string& text, const RequestSigning& signing) {
    const std::string stamped = text + "|" + std::to_string(signing.time) + "|";
    return stamped + MD5::digestString(stamped + signing.secret);
}

/// A whole number of at most nine digits without a leading zero, which the reader takes as an int and the writer
/// writes back as the same text: the usual parameter, a count or an id, goes as it stands without the reader.
bool IsShortWholeNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // "-0" would be written back as "0", "007" as "7".
    if (text.empty() || text.size() > 9 || (text[0] == '0' && (text.size() > 1 || negative))) return false;
    return std::all_of(text.begin(), text.end(), [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::string WriteParameter(const std::string& text, const std::optional<RequestSigning>& signing) {
    const std::optional<Json::Value> value = ParseWhole(text);
    if (!value || value->isBool()) return QuoteJsonText(text);
    if (value->isNumeric()) return IsPlainNumber(text) ? Write(*value) : QuoteJsonText(text);
    return signing ? QuoteJsonText(Sign(text, *signing)) : Write(*value);
}

} // namespace

std::string GetMethodName(const std::string& methodKey) { return methodKey.substr(0, methodKey.find('|')); }

std::string MakeRequestBody(const std::string& methodKey, const std::vector<std::string>& parameters,
                            const std::optional<RequestSigning>& signing) {
    // Written in one string, as a call's request is made on the main loop.
    const std::string_view method = std::string_view(methodKey).substr(0, methodKey.find('|'));
    std::string body;
    body.reserve(64 + method.size());
    body += R"({"id":2,"jsonrpc":"2.0","method":")";
    AppendEscapedJsonText(body, method);
    body += R"(","params":[)";
    for (const std::string& parameter : parameters) {
        if (IsShortWholeNumber(parameter)) {
            body += parameter;
        } else {
            body += WriteParameter(parameter, signing);
        }
        body += ',';
    }
    body += "null]}\n";
    return body;
}

} // namespace velisto
