#include "server/KeptTexts.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each text has its own number and a length that varies, so that one that is lost, repeated, cut or out of order
// shows, and the texts fill several blocks unevenly.
std::string Numbered(int number) { return std::to_string(number) + std::string(number % 997, 'x'); }

TEST(KeptTexts, KeepsExactlyTheLatestOnesInOrderAcrossBlocks) {
    server::KeptTexts kept(1'000);
    std::vector<std::string> expected;
    for (int number = 0; number < 6'000; ++number) {
        kept.Add(Numbered(number));
        if (number >= 5'000) expected.push_back(Numbered(number));
    }
    EXPECT_EQ(kept.Size(), 1'000u);
    EXPECT_EQ(kept.All(), expected);
}

TEST(KeptTexts, KeepsAnyTextWhole) {
    server::KeptTexts kept(10);
    const std::string large(3 << 20, 'L');
    const std::string binary("a\0b\xff", 4);
    kept.Add("");
    kept.Add(large);
    kept.Add(binary);
    kept.Add("after");
    EXPECT_THAT(kept.All(), ElementsAre("", large, binary, "after"));
}

TEST(KeptTexts, ClearedOrCappedAtNothingKeepsNone) {
    server::KeptTexts kept(3);
    for (const char* text : {"1", "2", "3", "4"}) kept.Add(text);
    kept.Clear();
    EXPECT_THAT(kept.All(), IsEmpty());
    kept.Add("5");
    EXPECT_THAT(kept.All(), ElementsAre("5"));

    server::KeptTexts none(0);
    none.Add("1");
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_THAT(none.All(), IsEmpty());
}

} // namespace
