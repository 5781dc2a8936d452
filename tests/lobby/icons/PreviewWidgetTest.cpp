/*
 * Checks the preview widget's countdown text, the reading of a machine row, and how the preview
 * and featured lists are put together. For the lists, marketing events go in first through
 * SetEvents, then a new PreviewWidgetModel is configured with the machine models, and Ids reduces
 * each resulting list to identifiers that can be compared in order.
 */
#include "lobby/icons/PreviewWidget.h"

#include "data/config/MEConfigManager.h"
#include "foundation/TreeBuilders.h"
#include "tests/support/UtilityTest.h"

namespace {

using velisto::PreviewWidgetView;

TEST(PreviewCountdownTest, WritesHoursBelowADayAndWholeDaysAbove) {
    // Exactly one day is still written in hours. Beyond it a started day counts as whole: 172800
    // seconds are 2 days, and one second more makes 3.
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

namespace {

using velisto::PreviewWidgetModel;
using velisto::TWIconWidgetModel;

class PreviewListTest : public test::UtilityTest {
protected:
    static std::vector<std::string> Ids(const PreviewWidgetModel::IconModels& list) {
        std::vector<std::string> ids;
        for (const auto& model : list) ids.push_back(model->machineIdentifier);
        return ids;
    }

    // Calls the manager's success handler directly with the response, so no request is made. The
    // argument is spliced in as JSON and must be a complete value.
    static void SetEvents(const std::string& eventList) {
        velisto::MEConfigManager::GetInstance()->GetAllMarketingEventsSuccess(
            Tree(R"({"data": {"eventList": )" + eventList + "}}"));
    }

    // The tests pass pointers to these elements, so the vector must not grow or shrink while a
    // preview model uses them.
    std::vector<TWIconWidgetModel> models = {
        TWIconWidgetModel(Tree(R"({"machine_identifier": "S_A"})")),
        TWIconWidgetModel(Tree(R"({"machine_identifier": "S_B", "machine_featured": "true"})")),
        TWIconWidgetModel(Tree(R"({"machine_identifier": "S_C"})")),
    };
};

TEST_F(PreviewListTest, ListsFollowTheTilesOrderAndTheFeaturedFlagStandsInForTheEvent) {
    SetEvents(R"({"slotsPreview": {"remainingTime": "600", "machines": [
        {"machine_identifier": "S_B"}, {"machine_identifier": "S_A"}]}})");
    PreviewWidgetModel preview("/icons");
    preview.ConfigureModelWithMachineList({&models[0], &models[1], &models[2]});
    // The event names S_B before S_A, but the machine list has S_A first, and that order wins.
    // With no slotsFeatured event, S_B is featured by its own flag.
    EXPECT_THAT(Ids(preview.GetPreviewIconList()), testing::ElementsAre("S_A", "S_B"));
    EXPECT_THAT(Ids(preview.GetFeaturedIconList()), testing::ElementsAre("S_B"));
    EXPECT_EQ(preview.GetPreviewIconList().front()->iconFolderPath, "/icons");

    SetEvents(R"({"slotsFeatured": {"machines": [{"machine_identifier": "S_C"}]}})");
    PreviewWidgetModel featured("/icons");
    featured.ConfigureModelWithMachineList({&models[0], &models[1], &models[2]});
    // Now that an event names the featured machines, S_B's flag no longer counts.
    EXPECT_TRUE(featured.GetPreviewIconList().empty());
    EXPECT_THAT(Ids(featured.GetFeaturedIconList()), testing::ElementsAre("S_C"));
}

} // namespace
