/*
 * Makes string objects from formats and plain values, and offers text helpers for comparing,
 * replacing, splitting, cutting and taking paths apart. The helpers work on std::string byte by
 * byte, and the overloads for EngineString wrap them. Replacing and counting each come in two
 * kinds: one repeats until no match is left, the other passes over the text once by way of Split.
 * The splice functions consume their argument from the front, so a caller can call them in turn to
 * read a text piece by piece.
 */
#include "foundation/VLSString.h"

#include "engine/base/EngineArray.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace velisto {
namespace {

constexpr int kLongestFormattedText = 102'399;
constexpr char kPathSeparators[] = "/\\";
constexpr auto kNotFound = std::string::npos;

VLSString* Make(std::string text) { return MakeAutoreleased<VLSString>(std::move(text)); }

// A null string reads as empty text, which is what lets the EngineString overloads take null.
std::string TextOf(const EngineString* string) { return string ? string->GetText() : ""; }

// ASCII only and independent of the locale. The bytes of a multi-byte UTF-8 character lie outside
// both ranges, so changing case leaves them alone.
bool IsUpper(char byte) { return byte >= 'A' && byte <= 'Z'; }

bool IsLower(char byte) { return byte >= 'a' && byte <= 'z'; }

// Without a position the whole text comes back: a path with no separator is its own last
// component.
std::string After(const std::string& text, std::size_t position) {
    return position == kNotFound ? text : text.substr(position + 1);
}

/// Returns what precedes `position` and removes that, and `gap` bytes more, from the text.
std::string CutFront(std::string& text, std::size_t position, std::size_t gap) {
    // Nothing is cut when there was no match, so the last piece stays in the text for the caller
    // to pick up.
    if (position == kNotFound) return "";
    std::string front = text.substr(0, position);
    text.erase(0, position + gap);
    return front;
}

// A replacement that shortens the text always comes to an end; one that does not may never end ("aab" with "ab" as
// "bbaa" goes on for ever), and which pairs end cannot be told beforehand. Replacing that has gone this far without
// ending is taken for one that never would: honest texts, placeholders and paths, settle within a handful.
constexpr unsigned kMostReplacements = 1U << 16;
/// Bytes by which the replacing may lengthen the text.
constexpr std::size_t kMostGrowth = 1U << 16;

/// Replaces until `from` no longer occurs and returns how often that was; nothing when it gave up at the bounds above,
/// leaving the text half replaced.
std::optional<unsigned> ReplaceRepeatedly(std::string& text, const std::string& from, const std::string& to) {
    // Needs a non-empty from, which both callers see to: the step back below subtracts 1 from its
    // size.
    const bool shortens = to.size() < from.size();
    const std::size_t longest = text.size() + kMostGrowth;
    unsigned count = 0;
    for (std::size_t position = text.find(from); position != kNotFound; ++count) {
        // Tested only while a match remains, so a text that is finished exactly at a bound still
        // succeeds.
        if (!shortens && (count == kMostReplacements || text.size() > longest)) return std::nullopt;
        // Joining the two sides can form a new match: taking ab out of aabb at 1 leaves ab, which
        // is found by stepping back to 0.
        text.replace(position, from.size(), to);
        // A new match has to overlap the replacement, so there is none further back than this.
        position = text.find(from, position - std::min(position, from.size() - 1));
    }
    return count;
}

} // namespace

// The result of the formatting is not looked at; if it fails, the string stays empty.
VLSString* VLSString::createWithFormat(const char* format, ...) {
    VLSString* string = Make({});
    std::va_list arguments;
    va_start(arguments, format);
    string->initWithFormatAndValist(format, arguments);
    va_end(arguments);
    return string;
}

VLSString* VLSString::createWithString(std::string text) { return Make(std::move(text))->setAsString(); }

VLSString* VLSString::createWithBool(bool value) { return Make(value ? "1" : "0")->setAsBool(); }

VLSString* VLSString::createWithInt(int value) { return Make(std::to_string(value))->setAsInt(); }

VLSString* VLSString::createWithUInt(unsigned value) { return Make(std::to_string(value))->setAsUInt(); }

VLSString* VLSString::createWithFloat(float value) { return Make(engine::Format("%f", value))->setAsFloat(); }

VLSString* VLSString::createWithDouble(double value) { return Make(engine::Format("%f", value))->setAsDouble(); }

VLSString* VLSString::createWithLong(long value) { return Make(std::to_string(value))->setAsLong(); }

VLSString* VLSString::createWithLongLong(long long value) { return Make(std::to_string(value))->setAsLongLong(); }

bool VLSString::initWithFormatAndValist(const char* format, std::va_list arguments) {
    // Measuring uses up a va_list, so it gets a copy and the original is left for the writing.
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) return false;

    // Longer output is cut to the limit. The extra byte in the size passed below is for the
    // terminator, which lands on the string's own.
    std::string formatted(std::min(length, kLongestFormattedText), '\0');
    std::vsnprintf(formatted.data(), formatted.size() + 1, format, arguments);
    SetText(formatted);
    return true;
}

VLSString* VLSString::copyWithZone(void*) const {
    // Made with plain new, unlike the strings of the create functions. The constructor gets only
    // the text, so types has to be carried over separately.
    auto* copy = new VLSString(GetText());
    copy->types = types;
    return copy;
}

bool VLSString::isEqualToString(const std::string& first, const std::string& second) { return first == second; }

bool VLSString::containsString(const std::string& text, const std::string& part) { return Contains(text, part); }

bool VLSString::hasPrefix(const std::string& text, const std::string& prefix) { return text.starts_with(prefix); }

bool VLSString::hasSuffix(const std::string& text, const std::string& suffix) { return text.ends_with(suffix); }

// Tells whether the two are equal, not which comes first.
bool VLSString::caseInsensitiveCompare(const std::string& first, const std::string& second) {
    return toUpper(first) == toUpper(second);
}

bool VLSString::hasAlpha(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char byte) { return IsUpper(byte) || IsLower(byte); });
}

std::string VLSString::toUpper(std::string text) {
    for (char& byte : text) {
        if (IsLower(byte)) byte = static_cast<char>(byte - 'a' + 'A');
    }
    return text;
}

std::string VLSString::toLower(std::string text) {
    for (char& byte : text) {
        if (IsUpper(byte)) byte = static_cast<char>(byte - 'A' + 'a');
    }
    return text;
}

std::string VLSString::stringByAppendingString(const std::string& first, const std::string& second) {
    return first + second;
}

std::string VLSString::stringByRemovingLastIndex(std::string text) {
    if (!text.empty()) text.pop_back();
    return text;
}

std::string VLSString::stringByRemovingFirstIndex(std::string text) {
    spliceByChar(text);
    return text;
}

// Replaces until no match is left: a////b with // as / ends as a/b, where one pass would give
// a//b.
std::string VLSString::replaceString(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    // Each replacement would bring `from` back.
    if (containsString(to, from)) return ReplaceInOnePass(text, from, to);
    // The original is kept only if replacing may give up, which leaves the text half changed. A
    // shorter replacement always finishes and needs no copy.
    const std::string original = to.size() < from.size() ? std::string() : text;
    // Tests whether there is a count at all, so 0 replacements is a success too.
    if (ReplaceRepeatedly(text, from, to)) return text;
    return ReplaceInOnePass(original, from, to);
}

std::string VLSString::ReplaceInOnePass(const std::string& text, const std::string& from, const std::string& to) {
    // What is put in is not searched again, so this ends even when to contains from: aba with a as
    // aa gives aabaa.
    return Join(Split(text, from), to);
}

// Counts removals, including matches that a removal creates: ab in aabb counts 2, where
// GetStringCount gives 1. The text is a copy to work on.
unsigned VLSString::containsCount(std::string text, const std::string& part) {
    return part.empty() ? 0 : ReplaceRepeatedly(text, part, "").value_or(0);
}

unsigned VLSString::GetStringCount(const std::string& text, const std::string& part) {
    // Split returns at least one piece, so this cannot drop below 0. An empty part counts 0.
    return static_cast<unsigned>(Split(text, part).size() - 1);
}

// Keeps empty pieces, so n separators give n + 1 pieces and Join restores the text: a,,b gives a,
// an empty piece and b.
std::vector<std::string> VLSString::Split(const std::string& text, const std::string& separator) {
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != kNotFound; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string VLSString::Join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece with the same text as the first still
        // gets its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

EngineArray* VLSString::componentsSeparatedByString(const std::string& text, const std::string& separator) {
    EngineArray* components = EngineArray::Create();
    for (std::string& piece : Split(text, separator)) components->Add(MakeRef<EngineString>(std::move(piece)));
    return components;
}

std::string VLSString::getLastPathComponent(const std::string& path) {
    return After(path, path.find_last_of(kPathSeparators));
}

// The separator goes as well: a/b/c gives a/b. Without one, the length is npos and the whole path
// is returned.
std::string VLSString::getStringByRemovingLastPathComponent(const std::string& path) {
    return path.substr(0, path.find_last_of(kPathSeparators));
}

std::string VLSString::getStringByDeletingPathExtension(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// The dot is left out: a.tar.gz gives gz. A path without a dot comes back whole.
std::string VLSString::getFileExtensionFromPath(const std::string& path) { return After(path, path.rfind('.')); }

std::string VLSString::splice(std::string& text, const std::string& separator) {
    return CutFront(text, text.find(separator), separator.size());
}

// Cuts at the first byte that is in the set: a=b;c with the set ;= returns a, sets found to = and
// leaves b;c.
std::string VLSString::splice(std::string& text, const std::string& set, char& found) {
    const std::size_t position = text.find_first_of(set);
    // Read before the cut, which erases this byte; '\0' means that none matched.
    found = position == kNotFound ? '\0' : text[position];
    return CutFront(text, position, 1);
}

char VLSString::spliceByChar(std::string& text) {
    const char first = text.empty() ? '\0' : text.front();
    text.erase(0, 1);
    return first;
}

std::string VLSString::removeEscapeSequence(std::string& text) {
    // After the erasure position is at the escaped byte, and searching from the next one keeps it:
    // of two backslashes in a row one remains. The bytes are not translated, so \n becomes n.
    for (std::size_t position = text.find('\\'); position != kNotFound; position = text.find('\\', position + 1)) {
        text.erase(position, 1);
    }
    return text;
}

EngineString* VLSString::GetLastPathComponent(const EngineString* path) {
    return Create(getLastPathComponent(TextOf(path)));
}

EngineString* VLSString::GetStringByRemovingLastPathComponent(const EngineString* path) {
    return Create(getStringByRemovingLastPathComponent(TextOf(path)));
}

EngineString* VLSString::GetStringByDeletingPathExtension(const EngineString* path) {
    return Create(getStringByDeletingPathExtension(TextOf(path)));
}

EngineString* VLSString::GetFileExtensionFromPath(const EngineString* path) {
    return Create(getFileExtensionFromPath(TextOf(path)));
}

EngineString* VLSString::GetStringByReplacingOccuranceOfString(const EngineString* text, const std::string& from,
                                                               const std::string& to) {
    return Create(replaceString(TextOf(text), from, to));
}

EngineArray* VLSString::componentsSeparatedByString(const EngineString* text, const EngineString* separator) {
    // A null or empty separator yields the whole text as a single component.
    return componentsSeparatedByString(TextOf(text), TextOf(separator));
}

} // namespace velisto
