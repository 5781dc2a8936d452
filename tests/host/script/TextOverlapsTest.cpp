/*
 * Gives the overlap finder small made-up screens and compares its fault lines word for word, so a
 * change in their wording or number format fails here too.
 */
#include "host/script/TextOverlaps.h"

#include <gmock/gmock.h>

namespace {

namespace probe = host::probe;

probe::DrawnText Text(const std::string& name, float x, float y, float width, float height) {
    return {name, name + " text", {{x, y}, {width, height}}};
}

// Spans 100 to 500 across and 100 to 400 down.
const EngineRect kFrame{{100, 100}, {400, 300}};

// The meant entries name pairs that may overlap, joined by a plus, or a text and "frame".
struct Case {
    const char* what;
    std::vector<probe::DrawnText> texts;
    std::vector<std::string> meant;
    std::vector<std::string> faults;
    std::vector<probe::DrawnText> wells = {};
};

class TextOverlaps : public testing::TestWithParam<Case> {};

TEST_P(TextOverlaps, NamesEachPairOverAnotherAndEachTextPastTheFrame) {
    const Case& given = GetParam();
    EXPECT_EQ(host::FindTextOverlaps({given.texts, given.wells, kFrame}, given.meant), given.faults) << given.what;
}

// In the first case A ends at 170 and B starts at 169, and that single unit is let pass; in the
// second, A ends at 140 and B starts at 135, which is a fault. The Coins text lies wholly outside
// the frame yet is no fault, its last member being false.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextOverlaps,
    testing::Values(
        Case{
            "apart, one touching the other's edge", {Text("A", 120, 120, 50, 20), Text("B", 169, 120, 50, 20)}, {}, {}},
        Case{"one line over the next",
             {Text("A", 120, 120, 50, 20), Text("B", 150, 135, 80, 20)},
             {},
             {"A \"A text\" [120 120 50 20] over B \"B text\" [150 135 80 20]"}},
        Case{"meant, in either order", {Text("A", 120, 120, 50, 20), Text("B", 150, 135, 80, 20)}, {"B+A"}, {}},
        Case{"past the left edge",
             {Text("Rank", 90, 200, 20, 10)},
             {},
             {"Rank \"Rank text\" [90 200 20 10] leaves the frame [100 100 400 300]"}},
        Case{"past the frame, meant", {Text("Rank", 90, 200, 20, 10)}, {"Rank+frame"}, {}},
        Case{"a HUD's text over a screen stands in the screen",
             {{"Coins", "1,000", {{20, 10}, {40, 12}}, false}},
             {},
             {}},
        Case{"a list's well over the rim",
             {},
             {},
             {"ListWell [96 120 300 200] leaves the frame [100 100 400 300]"},
             {{"ListWell", "", {{96, 120}, {300, 200}}}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

} // namespace
