/*
 * Reads JSON text into a tree of values by recursive descent. Root::parse empties the root and
 * hands the text to a Parser, whose ReadValue chooses a reader by the next characters; the readers
 * for containers call ReadValue again for their contents. What they share is the unread remainder
 * of the text, which shrinks from the front as it is understood, so the order of the calls follows
 * the grammar. A JsonError passes up through all levels to the caller.
 */
#include "foundation/VLSJson.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace VLSJson {
namespace {

// Reading recurses, so this bounds the stack. The top value has depth 0, and a value at depth 1001
// throws.
constexpr int kDeepestNesting = 1000;
/// Far beyond what a double can hold, and small enough not to overflow.
constexpr std::int64_t kLargestExponent = 1'000'000;

// The number of following bytes also picks the lead byte. 0x20AC has two: it becomes 0xE2 (0xE0 |
// 0x2), 0x82, 0xAC.
void AppendUtf8(std::string& text, unsigned codePoint) {
    constexpr unsigned kLeadBytes[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (codePoint > 0x7F) + (codePoint > 0x7FF) + (codePoint > 0xFFFF);
    text += static_cast<char>(kLeadBytes[following] | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

// Repeated squaring rather than a library conversion, so that a text gives the same bits on every platform.
double ScaleByPowerOfTen(double value, std::int64_t power) {
    double base = 10;
    // Bit n of the power stands for the factor 10^(2^n): 5, binary 101, gives 10 and 10^4.
    // Negative powers divide, since 0.1 has no exact double. A zero value ends the loop, because
    // the base overflows to infinity for large powers and 0 times infinity, as in 0e600, would be
    // NaN.
    for (std::int64_t bits = std::abs(power); bits != 0 && value != 0; bits >>= 1, base *= base) {
        if (bits & 1) value = power < 0 ? value / base : value * base;
    }
    return value;
}

} // namespace

/// Reads one value from the front of a text. A container joins its parent before its children are read, so the
/// document stays whole when an error is thrown.
class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    void ReadValue(Value& parent, std::string name, int depth) {
        if (depth > kDeepestNesting) throw JsonError("nesting is too deep");
        SkipSpace();
        if (rest.starts_with('"')) {
            Append<String>(parent, std::move(name), ReadString());
        } else if (rest.starts_with('-') || AtDigit()) {
            Append<Number>(parent, std::move(name), ReadNumber());
        } else if (Take("[")) {
            ReadElements(Append<Array>(parent, std::move(name)), depth + 1);
        } else if (Take("{")) {
            ReadMembers(Append<Object>(parent, std::move(name)), depth + 1);
        } else if (Take("true")) {
            Append<Boolean>(parent, std::move(name), true);
        } else if (Take("false")) {
            Append<Boolean>(parent, std::move(name), false);
        } else if (Take("null")) {
            Append<Null>(parent, std::move(name));
        } else {
            throw JsonError("unexpected character");
        }
    }

private:
    template <class T, class... Arguments>
    static Value& Append(Value& parent, Arguments... arguments) {
        // The parent owns the child from here on; the reference lets the caller fill a container
        // in place.
        return *parent.Insert(parent.children.end(), std::make_unique<T>(std::move(arguments)...));
    }

    void ReadElements(Value& array, int depth) {
        // Only an empty array may close here. After a comma ReadValue has to find a value, so [1,]
        // throws.
        if (TakeAfterSpace("]")) return;
        do {
            ReadValue(array, "", depth);
        } while (TakeAfterSpace(","));
        // The failed look for a comma has already skipped the space.
        if (!Take("]")) throw JsonError("expected ']' or ',' after array element");
    }

    void ReadMembers(Value& object, int depth) {
        if (TakeAfterSpace("}")) return;
        do {
            SkipSpace();
            std::string name = ReadString();
            if (!TakeAfterSpace(":")) throw JsonError("expected ':' before object value");
            ReadValue(object, std::move(name), depth);
        } while (TakeAfterSpace(","));
        if (!Take("}")) throw JsonError("expected '}' or ',' after object element");
    }

    /// The end of the text closes a string too.
    std::string ReadString() {
        Next();
        std::string text;
        while (!rest.empty() && !Take("\"")) {
            if (Take("\\")) {
                ReadEscape(text);
            } else {
                text += Next();
            }
        }
        return text;
    }

    void ReadEscape(std::string& text) {
        // The two strings match by index: n is at 2 in both. Other letters stand for themselves,
        // which covers the escaped quote, backslash and slash.
        constexpr std::string_view kLetters = "bfnrt";
        constexpr std::string_view kControls = "\b\f\n\r\t";
        if (Take("u")) {
            AppendUtf8(text, ReadCodePoint());
        } else if (!rest.empty()) {
            const char letter = Next();
            const std::size_t index = kLetters.find(letter);
            text += index == std::string_view::npos ? letter : kControls[index];
        }
    }

    unsigned ReadCodePoint() {
        const unsigned first = ReadFourHexDigits();
        if (first == 0 || (first >= 0xDC00 && first <= 0xDFFF)) throw JsonError("bad unicode character");
        if (first < 0xD800 || first > 0xDBFF) return first;
        if (!Take("\\u")) throw JsonError("expected second unicode surrogate part");
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((first & 0x3FF) << 10) + (ReadFourHexDigits() & 0x3FF);
    }

    unsigned ReadFourHexDigits() {
        const std::string_view digits = rest.substr(0, 4);
        unsigned value = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
        // Conversion stops at the first byte that is no hex digit or at the end of the text, so
        // both cases show as fewer than four digits read.
        if (end - digits.data() != 4) throw JsonError("bad escaped character");
        rest.remove_prefix(4);
        return value;
    }

    double ReadNumber() {
        const double sign = Take("-") ? -1 : 1;
        if (Take("0") && AtDigit()) throw JsonError("leading zeros are not allowed");

        // Digits on both sides of the point gather into one whole number, and the power makes up
        // for the point: 12.5e1 has mantissa 125 and power -1 + 1 = 0.
        double mantissa = 0;
        ReadDigitsInto(mantissa);
        std::int64_t power = 0;
        if (Take(".")) {
            if (!AtDigit()) throw JsonError("expected digit after '.'");
            power -= ReadDigitsInto(mantissa);
        }
        if (Take("e") || Take("E")) power += ReadExponent();
        return ScaleByPowerOfTen(sign * mantissa, power);
    }

    /// Returns how many there were.
    std::int64_t ReadDigitsInto(double& number) {
        std::int64_t count = 0;
        for (; AtDigit(); ++count) number = number * 10 + (Next() - '0');
        return count;
    }

    std::int64_t ReadExponent() {
        const bool negative = Take("-");
        if (!negative) Take("+");
        if (!AtDigit()) throw JsonError("expected digit after 'e' or 'E'");
        // Capped after each digit, so a long exponent cannot overflow; the largest value before
        // the cap is 10,000,009.
        std::int64_t exponent = 0;
        while (AtDigit()) exponent = std::min(exponent * 10 + (Next() - '0'), kLargestExponent);
        return negative ? -exponent : exponent;
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    char Next() {
        if (rest.empty()) return '\0';
        const char next = rest.front();
        rest.remove_prefix(1);
        return next;
    }

    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    bool TakeAfterSpace(std::string_view word) {
        SkipSpace();
        return Take(word);
    }

    // When only space is left the search gives npos, which min turns into the whole remainder, as
    // removing more than that is undefined.
    void SkipSpace() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\r"), rest.size())); }

    // A view, so the text must outlive the parser.
    std::string_view rest;
};

void Root::parse(const char* text) {
    if (!text) return;
    // A null text keeps the old document. Any other drops it, even if reading then throws.
    children.clear();
    Parser(text).ReadValue(*this, "", 0);
}

} // namespace VLSJson
