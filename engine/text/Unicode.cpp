/*
 * Converts text between UTF-8, UTF-16 and single characters, and sorts characters for layout and
 * shaping. Everything read from UTF-8 passes through `TakeCharacter`, which shortens the view it
 * is given, and UTF-8 is written by `AppendUtf8`. Malformed input never stops a conversion: it
 * becomes U+FFFD and reading goes on. The tests at the end look only at the characters passed in
 * and keep no state.
 */
#include "engine/text/Unicode.h"

#include <hb.h>

#include <bit>

namespace engine::unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
// By the number of continuation bytes.
constexpr char32_t kSmallestCharacter[] = {0, 0x80, 0x800, kFirstSupplementary};
// The fixed high bits of the lead byte, by the same index as the table above.
constexpr char32_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};

bool IsSurrogate(char32_t unit) { return unit >= kFirstHighSurrogate && unit <= kLastSurrogate; }

bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastSurrogate; }

// `text` must not be empty. At least one byte is taken, which is what ends the callers' loops. The
// bytes E2 82 AC have three leading ones, so the lead leaves 2, then 0x82, then 0x20AC, the euro
// sign.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading one is a continuation byte without a lead; more than four is no lead byte at
    // all.
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is left in the text, so that it starts the next
        // character: C3 41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms as well: C0 80 would decode to 0, below the 0x80 that two bytes start
    // from.
    const bool inRange = character >= kSmallestCharacter[length - 1] && character <= kLastCharacter;
    return inRange && !IsSurrogate(character) ? character : kReplacement;
}

void AppendUtf8(std::string& text, char32_t character) {
    // Goes down to the shortest form that holds the character; the 0 in the table ends the search.
    // U+20AC stops at 2 continuations and gets the lead E0 | 2.
    int continuations = 3;
    while (character < kSmallestCharacter[continuations]) --continuations;
    text += static_cast<char>(kLeadMark[continuations] | character >> (6 * continuations));
    while (continuations-- > 0) text += static_cast<char>(0x80 | (character >> (6 * continuations) & 0x3F));
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    DecodeUtf8(text, characters);
    return characters;
}

void DecodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    while (!text.empty()) characters += TakeCharacter(text);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character < kFirstSupplementary) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 leaves 0xF600, whose upper bits give D83D and whose lower ten give DE00.
            units += static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t character = text[index];
        // A high half followed by a low one is joined, and only then is the second unit consumed.
        // A lone half becomes U+FFFD, and the unit after it is read on its own.
        if (IsSurrogate(character)) {
            const bool paired =
                !IsLowSurrogate(character) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]);
            character =
                paired ? kFirstSupplementary + ((character & 0x3FF) << 10 | (text[++index] & 0x3FF)) : kReplacement;
        }
        AppendUtf8(bytes, character);
    }
    return bytes;
}

// Control characters count too, tabs and line breaks among them, so the font code gives them no
// width and draws nothing.
bool IsInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return character < 0x20 || within(0x7F, 0x9F) || character == 0xAD || within(0x200B, 0x200F) ||
           within(0x2028, 0x202E) || within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || character == 0xFEFF ||
           within(0xE0000, 0xE01EF);
}

// Goes by whole blocks, so Arabic digits count as well, though they run from the left.
bool IsWrittenFromTheRight(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within(0x0590, 0x08FF) || within(0xFB1D, 0xFDFF) || within(0xFE70, 0xFEFF) || within(0x10800, 0x10FFF) ||
           within(0x1E800, 0x1EFFF);
}

// `previous` matters for joiners and jamo: in U+1F468 U+200D U+1F469 the last character belongs to
// the cluster only because a joiner precedes it.
bool ContinuesCluster(char32_t previous, char32_t character) {
    constexpr char32_t kJoiner = 0x200D;
    if (character == kJoiner || previous == kJoiner) return true;
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // Variation selectors, skin tones, tags, and the vowels and finals of a Hangul syllable spelt out in jamo.
    if (within(0xFE00, 0xFE0F) || within(0xE0100, 0xE01EF) || within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE007F) ||
        (within(0x1160, 0x11FF) && previous >= 0x1100 && previous <= 0x11FF))
        return true;
    // Combining marks, such as the accent U+0301, stay with the letter before them.
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: return false;
    }
}

} // namespace engine::unicode
