/*
 * Checks netstring framing, a decimal byte count, a colon, the text and a comma, in both
 * directions and for the exact message of each malformed frame.
 */
#include "net/rpc/Netstring.h"

#include <gmock/gmock.h>

using netstring::decode;
using netstring::encode;
using netstring::NetstringException;

TEST(Netstring, FramesByByteLengthAndReadsBackWhatItFramed) {
    EXPECT_EQ(encode("abc"), "3:abc,");
    EXPECT_EQ(encode(""), "0:,");
    // In UTF-8 this one letter takes two bytes, and the prefix counts bytes.
    EXPECT_EQ(encode("é"), "2:é,");
    // The text "1:a," looks like a frame itself, and the one with a NUL needs the explicit length
    // 3, or it would end after "a".
    const std::string kTexts[] = {"", "abc", "1:a,", std::string("a\0b", 3), std::string(1500, 'x')};
    for (const std::string& text : kTexts) EXPECT_EQ(decode(encode(text)), text);
}

TEST(Netstring, RefusesAMalformedFrameSayingHow) {
    // The ends of the frame are checked before its length, so "3:abc,x" lacks its comma although
    // one is there. A count too large for an integer must end as a mismatch and not wrap round.
    const std::pair<std::string, std::string> kFrames[] = {
        {"", "netstring: missing ':' character"},
        {"3abc,", "netstring: missing ':' character"},
        {"3:abc", "netstring: missing ',' character"},
        {"3:abc,x", "netstring: missing ',' character"},
        {":abc,", "netstring: parsing error"},
        {"3x:abc,", "netstring: parsing error"},
        {"-3:abc,", "netstring: parsing error"},
        {" 3:abc,", "netstring: parsing error"},
        {"4:abc,", "netstring: size mismatch"},
        {"2:abc,", "netstring: size mismatch"},
        {"99999999999999999999999:abc,", "netstring: size mismatch"},
    };
    for (const auto& [frame, message] : kFrames) {
        try {
            decode(frame);
            // Reached when decode accepts the frame, which would otherwise pass unnoticed.
            ADD_FAILURE() << "decoded " << frame;
        } catch (const NetstringException& error) {
            EXPECT_EQ(error.what(), message) << frame;
        }
    }
}
