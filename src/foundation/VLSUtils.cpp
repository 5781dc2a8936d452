#include "foundation/VLSUtils.h"

#include "engine/base/Log.h"
#include "foundation/Base64.h"
#include "foundation/CRandomMersenne.h"
#include "foundation/Hooks.h"
#include "foundation/MD5.h"
#include "foundation/NumberConversion.h"
#include "foundation/Settings.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSString.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace velisto {
namespace {

constexpr long long kSecondsPerDay = 86'400;

struct Magnitude {
    long long unit;
    char suffix;
};

constexpr Magnitude kMagnitudes[] = {
    {1'000'000'000'000'000, 'Q'},
    {1'000'000'000'000, 'T'},
    {1'000'000'000, 'B'},
    {1'000'000, 'M'},
};

std::string profilePicURLFacebook;
std::string clientIDFacebook;

std::string Abbreviate(long long amount, int suffixCount, bool dropTrailingZeros) {
    for (const auto& [unit, suffix] : kMagnitudes) {
        if (suffixCount-- <= 0) break;
        if (amount < unit) continue;

        std::string decimals = NumberToString(amount % unit / (unit / 1000), 3);
        if (dropTrailingZeros) decimals.erase(decimals.find_last_not_of('0') + 1);
        return VLSUtils::FormatNumberWithComma(amount / unit) + (decimals.empty() ? "" : ".") + decimals + suffix;
    }
    return VLSUtils::FormatNumberWithComma(amount);
}

bool IsUnreserved(char byte) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    return kUnreserved.find(byte) != std::string_view::npos;
}

/// Whether the text starts with "%" and two hexadecimal digits.
bool ReadPercentEscape(std::string_view text, unsigned char& byte) {
    if (text.size() < 3 || text.front() != '%') return false;
    return std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
}

std::string SizeQuery(int width, int height) {
    std::string query;
    if (width > 0) query += "&width=" + std::to_string(width);
    if (height > 0) query += "&height=" + std::to_string(height);
    return query;
}

} // namespace

std::string VLSUtils::FormatNumberWithComma(long long amount) { return FormatWithCommas(std::to_string(amount)); }

std::string VLSUtils::FormatWithCommas(std::string digits) {
    const int firstDigit = digits.starts_with('-') ? 1 : 0;
    for (int position = static_cast<int>(digits.size()) - 3; position > firstDigit; position -= 3) {
        digits.insert(position, ",");
    }
    return digits;
}

std::string VLSUtils::FormatNumberWithSigns(long long amount, int suffixCount) {
    return Abbreviate(amount, suffixCount, false);
}

std::string VLSUtils::FormatNumberFromMillion(long long amount, int lastSuffix) {
    return Abbreviate(amount, lastSuffix + 1, true);
}

std::string VLSUtils::FormatCurrency(long long amount, bool& largeFont) {
    const std::size_t length = std::to_string(amount).size();
    largeFont = length <= 9 || length >= 13;
    if (length <= 12) return FormatNumberWithComma(amount);
    if (length <= 14) return FormatNumberWithComma(amount / 1'000'000) + "M";
    return FormatNumberWithComma(amount / 1'000'000'000) + "B";
}

std::string VLSUtils::FormatTimeToHMS(long long seconds) {
    if (seconds <= 0) return "";
    if (seconds < kSecondsPerDay) return VLSDate::StringWithFormat(seconds, "%T");
    const float days = static_cast<float>(seconds) / kSecondsPerDay;
    return days > 1 ? NumberToString<double>(std::ceil(days)) + " Days" : "24:00:00";
}

double VLSUtils::GetRandomFloat() { return CRandomMersenne::Shared().Random(); }

int VLSUtils::GetRandomInt(int min, int max) { return CRandomMersenne::Shared().IRandomX(min, max); }

float VLSUtils::RandomFloatBetween(float low, float high) {
    return low + static_cast<float>(std::rand()) / 0x1p31f * (high - low);
}

float VLSUtils::DistanceBetween(float x1, float y1, float x2, float y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

float VLSUtils::AngleBetween(float x1, float y1, float x2, float y2) { return std::atan2(y2 - y1, x2 - x1); }

bool VLSUtils::IsPointInsideRectangle(float px, float py, float x, float y, float width, float height) {
    return px >= x && px <= x + width && py >= y && py <= y + height;
}

bool VLSUtils::IsPoint(float px, float py, float x1, float y1, float x2, float y2) {
    return px > x1 && px < x2 && py > y1 && py < y2;
}

bool VLSUtils::IsPointInEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    return (px - cx) * (px - cx) / (rx * rx) + (py - cy) * (py - cy) / (ry * ry) <= 1;
}

EnginePoint VLSUtils::RotatePoint(EnginePoint point, EnginePoint centre, float angle) {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine};
}

float VLSUtils::FollowValue(float current, float target, float divisor) {
    return std::abs(target - current) < 2 ? target : current + (target - current) / divisor;
}

std::string VLSUtils::AppendSuffix(const std::string& name, const std::string& extension) {
    const auto& isHDDisplay = GetHooks().isHDDisplay;
    return name + (!isHDDisplay || isHDDisplay() ? "-hd." : ".") + extension;
}

std::string VLSUtils::urlEncode(const std::string& text) {
    std::string encoded;
    for (const char byte : text) {
        if (IsUnreserved(byte)) {
            encoded += byte;
        } else {
            encoded += engine::Format("%%%02x", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string VLSUtils::urlDecode(const std::string& text) {
    std::string decoded;
    for (std::string_view rest = text; !rest.empty();) {
        if (unsigned char byte = 0; ReadPercentEscape(rest, byte)) {
            decoded += static_cast<char>(byte);
            rest.remove_prefix(3);
        } else {
            decoded += rest.front() == '+' ? ' ' : rest.front();
            rest.remove_prefix(1);
        }
    }
    return decoded;
}

void VLSUtils::SetFBData(const std::string& urlTemplate, const std::string& clientToken) {
    profilePicURLFacebook = urlTemplate;
    clientIDFacebook = clientToken;
}

std::string VLSUtils::GetFBClientID() { return clientIDFacebook; }

std::string VLSUtils::GetFacebookProfilePicURL(const std::string& userId, const std::string& type, int width,
                                               int height, const std::string& /*accessToken*/) {
    const auto& getToken = GetHooks().socialAccessToken;
    const std::string token = getToken ? getToken() : "";
    if (profilePicURLFacebook.empty()) {
        return GetSettings().socialGraphBaseUrl + "/" + userId + "/picture?type=" + type + SizeQuery(width, height) +
               (token.empty() ? "" : "&access_token=" + token);
    }
    const std::string url = VLSString::replaceString(profilePicURLFacebook, "{userId}", userId);
    return VLSString::replaceString(url, "{access_token}", token) + "&type=" + type + SizeQuery(width, height);
}

std::string VLSUtils::GetAvatarProfilePicURL(const std::string& baseURL, int avatarNumber) {
    return baseURL + std::to_string(avatarNumber) + ".png";
}

std::string VLSUtils::digestString(const std::string& text) { return MD5::digestString(text); }

std::string VLSUtils::digestFile(const std::string& path) { return MD5::digestFile(path); }

std::string VLSUtils::base64_encode(const unsigned char* bytes, unsigned length) {
    return velisto::base64_encode(bytes, length);
}

} // namespace velisto
