#include "ui/popups/PopupFrame.h"

#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace {

using velisto::VLSBasicObject;

TEST(PopupFrame, ASmallButtonAnswersAroundItByItsOwnSizeOrByItsWidthBothWays) {
    struct Row {
        const char* widening;
        void (*widen)(VLSBasicObject*);
        const char* hits;
    };
    // A flat button, x 100 to 140 and y 100 to 120: its width and its height make different margins up and down.
    // The points: 35 and 45 right of it, 17, 30 and 45 above it, 30 below it.
    const std::vector<std::pair<int, int>> points = {{175, 110}, {185, 110}, {120, 137},
                                                     {120, 150}, {120, 165}, {120, 70}};
    const Row rows[] = {
        {"by its width and height", &tarnwick::MakeEasyToHit, "ynynnn"},
        {"by its width both ways", &tarnwick::MakeEasyToHitByItsWidth, "ynyyny"},
    };
    test::Stage stage;
    for (const Row& row : rows) {
        VLSBasicObject* button = stage.Show()->AddChild<VLSBasicObject>();
        button->InitializeSimple(0, 0, 40, 20, nullptr);
        button->SetPosition(100, 100);
        row.widen(button);
        std::string hits;
        for (const auto& [x, y] : points) hits += button->ContainsPoint(x, y) ? 'y' : 'n';
        EXPECT_EQ(hits, row.hits) << row.widening;
    }
}

} // namespace
