#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace velisto {

/// Formatting of amounts and countdowns, random numbers, small geometry, URL coding and picture addresses.
class VLSUtils {
public:
    // Amounts are cut, never rounded. The suffixes, in the order tried, are Q, T, B and M.
    static std::string FormatNumberWithComma(long long amount);
    static std::string FormatWithCommas(std::string digits);
    /// "1.200B": three decimals, trying the first `suffixCount` suffixes (3 leaves millions in full).
    static std::string FormatNumberWithSigns(long long amount, int suffixCount);
    /// "1.2B": no trailing zeros, trying the suffixes up to and including index `lastSuffix`.
    static std::string FormatNumberFromMillion(long long amount, int lastSuffix);
    /// In full up to twelve digits. `largeFont` tells whether the text is short enough for the HUD's large font.
    static std::string FormatCurrency(long long amount, bool& largeFont);

    /// "01:02:03" up to a day, then "2 Days" rounded up; empty when no time is left.
    static std::string FormatTimeToHMS(long long seconds);

    /// In [0, 1), from the shared generator. Main thread only.
    static double GetRandomFloat();
    /// Both bounds included, from the shared generator. Main thread only.
    static int GetRandomInt(int min, int max);
    /// From the C library's generator.
    static float RandomFloatBetween(float low, float high);

    // Angles are radians, counter-clockwise.
    static float DistanceBetween(float x1, float y1, float x2, float y2);
    static float AngleBetween(float x1, float y1, float x2, float y2);
    /// The edges count as inside.
    static bool IsPointInsideRectangle(float px, float py, float x, float y, float width, float height);
    /// Strictly between the two corners.
    static bool IsPoint(float px, float py, float x1, float y1, float x2, float y2);
    static bool IsPointInEllipse(float px, float py, float cx, float cy, float rx, float ry);
    static EnginePoint RotatePoint(EnginePoint point, EnginePoint centre, float angle);
    /// One step towards the target, snapping to it from less than 2 away.
    static float FollowValue(float current, float target, float divisor);

    /// The file name of an asset on this display: "name-hd.extension" or "name.extension".
    static std::string AppendSuffix(const std::string& name, const std::string& extension);
    static std::string urlEncode(const std::string& text);
    static std::string urlDecode(const std::string& text);

    static void SetFBData(const std::string& urlTemplate, const std::string& clientToken);
    static std::string GetFBClientID();
    /// Always signs with the current access token; the last parameter is not used.
    static std::string GetFacebookProfilePicURL(const std::string& userId, const std::string& type, int width,
                                                int height, const std::string& accessToken = {});
    static std::string GetAvatarProfilePicURL(const std::string& baseURL, int avatarNumber);

    /// MD5 as 32 lower-case hexadecimal digits, of the text up to its first NUL byte.
    static std::string digestString(const std::string& text);
    /// An unreadable file digests as an empty one.
    static std::string digestFile(const std::string& path);
    static std::string base64_encode(const unsigned char* bytes, unsigned length);
};

} // namespace velisto
