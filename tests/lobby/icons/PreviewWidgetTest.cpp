#include "lobby/icons/PreviewWidget.h"

#include "foundation/TreeBuilders.h"

#include <gtest/gtest.h>

namespace {

using velisto::PreviewWidgetView;

TEST(PreviewCountdownTest, WritesHoursBelowADayAndWholeDaysAbove) {
    const std::pair<long long, const char*> kTimes[] = {
        {0, ""},           {59, "00:00:59"},   {86399, "23:59:59"}, {86400, "24:00:00"},
        {86401, "2 Days"}, {172800, "2 Days"}, {172801, "3 Days"},
    };
    for (const auto& [seconds, text] : kTimes) EXPECT_EQ(PreviewWidgetView::FormatTimeForDisplay(seconds), text);
}

TEST(IconWidgetModelTest, ReadsItsFieldsFromAMachineRow) {
    const Ref<EngineDictionary> row = tree::MakeDictionary({{"machine_type", "7"},
                                                            {"machine_identifier", "S_Seven"},
                                                            {"machine_largeIcon", "S_Seven.png"},
                                                            {"machine_featured", "true"}});
    const velisto::TWIconWidgetModel model(row);
    EXPECT_EQ(model.machineType, 7);
    EXPECT_EQ(model.machineIdentifier, "S_Seven");
    EXPECT_TRUE(model.featured);
    EXPECT_EQ(model.gameWord, "slots");
}

} // namespace
