#pragma once

#include "engine/base/EngineString.h"

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

class EngineArray;

namespace velisto {

/// A string object that remembers what kind of value it was made from, which decides how it is written to JSON: a bool
/// as true or false, a text in quotes, anything else bare. Also the home of the general text operations.
class VLSString : public EngineString {
public:
    /// Untyped.
    explicit VLSString(std::string text = {}) : EngineString(std::move(text)) {}

    // Every factory returns an autoreleased object.
    /// Untyped.
    [[gnu::format(printf, 1, 2)]] static VLSString* createWithFormat(const char* format, ...);
    static VLSString* createWithString(std::string text);
    static VLSString* createWithBool(bool value);
    static VLSString* createWithInt(int value);
    static VLSString* createWithUInt(unsigned value);
    static VLSString* createWithFloat(float value);
    static VLSString* createWithDouble(double value);
    static VLSString* createWithLong(long value);
    static VLSString* createWithLongLong(long long value);

    [[gnu::format(printf, 2, 0)]] bool initWithFormatAndValist(const char* format, std::va_list arguments);
    VLSString* copyWithZone(void* zone) const override;

    VLSString* setAsBool() { return Mark(kBool); }
    VLSString* setAsInt() { return Mark(kInt); }
    VLSString* setAsUInt() { return Mark(kUInt); }
    VLSString* setAsFloat() { return Mark(kFloat); }
    VLSString* setAsDouble() { return Mark(kDouble); }
    VLSString* setAsLong() { return Mark(kLong); }
    VLSString* setAsLongLong() { return Mark(kLongLong); }
    VLSString* setAsString() { return Mark(kString); }
    bool isBool() const { return types & kBool; }
    bool isString() const { return types & kString; }

    /// The text up to its first NUL byte.
    std::string stringValue() const { return GetCText(); }
    long longValue() const { return ToInt64(); }
    long long longLongValue() const { return ToInt64(); }
    long long LongLongValue() const { return longLongValue(); }

    static bool isEqualToString(const std::string& first, const std::string& second);
    static bool containsString(const std::string& text, const std::string& part);
    static bool hasPrefix(const std::string& text, const std::string& prefix);
    static bool hasSuffix(const std::string& text, const std::string& suffix);
    /// True when the two are equal apart from ASCII case.
    static bool caseInsensitiveCompare(const std::string& first, const std::string& second);
    static bool hasAlpha(const std::string& text);
    static std::string toUpper(std::string text);
    static std::string toLower(std::string text);
    static std::string stringByAppendingString(const std::string& first, const std::string& second);
    static std::string stringByRemovingLastIndex(std::string text);
    static std::string stringByRemovingFirstIndex(std::string text);

    /// Searches again after each replacement, so "aab" with "ab" as "b" gives "b". Where that would never end the
    /// text is replaced in one pass instead (`ReplaceInOnePass`): always where `to` contains `from`, and where a `to`
    /// no shorter than `from` has not stopped matching within 65,536 replacements or 65,536 bytes of growth, as "aab"
    /// with "ab" as "bbaa", which goes on for ever. A shorter `to` always comes to an end, and is never cut off.
    static std::string replaceString(std::string text, const std::string& from, const std::string& to);
    /// Replaces every match of the text as it was: what a replacement inserts is never searched, so "aaa" with "a" as
    /// "aa" gives six, and "abb" with "ab" as "xa" gives "xab".
    static std::string ReplaceInOnePass(const std::string& text, const std::string& from, const std::string& to);
    /// Counts by erasing each match, so "aabb" holds "ab" twice.
    static unsigned containsCount(std::string text, const std::string& part);
    /// Counts matches that do not overlap.
    static unsigned GetStringCount(const std::string& text, const std::string& part);

    /// Keeps empty pieces: there is always one more piece than separators.
    static std::vector<std::string> Split(const std::string& text, const std::string& separator);
    static std::string Join(const std::vector<std::string>& pieces, const std::string& separator);
    /// `Split` as an autoreleased array of plain engine strings.
    static EngineArray* componentsSeparatedByString(const std::string& text, const std::string& separator);

    // Each gives the whole path when it has no separator ("/" or "\") or no point.
    static std::string getLastPathComponent(const std::string& path);
    static std::string getStringByRemovingLastPathComponent(const std::string& path);
    static std::string getStringByDeletingPathExtension(const std::string& path);
    static std::string getFileExtensionFromPath(const std::string& path);

    /// Returns what precedes the first separator and leaves what follows it. Without one: "" and no change.
    static std::string splice(std::string& text, const std::string& separator);
    /// The same for the first byte that is in `set`, which `found` receives (NUL when there is none).
    static std::string splice(std::string& text, const std::string& set, char& found);
    static char spliceByChar(std::string& text);
    /// Drops, in place, each backslash that escapes the byte after it.
    static std::string removeEscapeSequence(std::string& text);
    /// Keeps every byte: its input is a local price, whose currency sign may be outside ASCII.
    static std::string removeInvalidASCIIChar(std::string text) { return text; }

    // The operations above for engine strings. Null reads as empty; the results are autoreleased.
    static EngineString* GetLastPathComponent(const EngineString* path);
    static EngineString* GetStringByRemovingLastPathComponent(const EngineString* path);
    static EngineString* GetStringByDeletingPathExtension(const EngineString* path);
    static EngineString* GetFileExtensionFromPath(const EngineString* path);
    static EngineString* GetStringByReplacingOccuranceOfString(const EngineString* text, const std::string& from,
                                                               const std::string& to);
    static EngineArray* componentsSeparatedByString(const EngineString* text, const EngineString* separator);

private:
    enum Type : unsigned char {
        kBool = 1 << 0,
        kInt = 1 << 1,
        kFloat = 1 << 2,
        kDouble = 1 << 3,
        kLong = 1 << 4,
        kUInt = 1 << 5,
        kString = 1 << 6,
        kLongLong = 1 << 7,
    };

    VLSString* Mark(Type type) {
        types |= type;
        return this;
    }

    unsigned char types = 0;
};

/// Whether `part` stands anywhere in `text`; an empty part always does.
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace velisto
