/*
 * Checks conversions between UTF-8, UTF-16 and UTF-32 against exact expected strings.
 */
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::unicode;

TEST(Unicode, ConvertsCharactersOfEveryLength) {
    EXPECT_EQ(Utf8ToUtf16("aé€🎰"), u"aé€🎰");
    EXPECT_EQ(Utf16ToUtf8(u"aé€🎰"), "aé€🎰");
}

TEST(Unicode, ReplacesWhatIsMalformed) {
    // A stray continuation, a cut-off sequence, an overlong form, a surrogate, a value above
    // U+10FFFF, an impossible byte: each whole run yields one U+FFFD.
    for (const char* text : {"\x80z", "\xE2\x82z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
        EXPECT_EQ(DecodeUtf8(text), U"\uFFFDz");
    }
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDC00, u'z', 0xD800}), "\uFFFDz\uFFFD");
}

} // namespace
