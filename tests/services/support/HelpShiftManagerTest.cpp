/*
 * Opens the support pages through HelpShiftManager and checks the calls that reach the Java side,
 * where answers are set beforehand. The player's metadata and tags travel as JSON in the first
 * argument of showFAQs.
 */
#include "services/support/HelpShiftManager.h"

#include "display/EngineUtils.h"
#include "services/support/HelpShiftTagsVO.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"

namespace tarnwick {
namespace {

using test::ParseJson;
using testing::StartsWith;

class Support : public test::PopupTest {
protected:
    HelpShiftManager& support = *HelpShiftManager::GetInstance();
    Ref<HelpShiftTagsVO> metadata = MakeRef<HelpShiftTagsVO>();
    Ref<HelpShiftHSTagsVO> tags = MakeRef<HelpShiftHSTagsVO>();
};

TEST_F(Support, OpensWithThePlayersMetadataAndReportsTheSession) {
    // Too large for 32 bits, so the amount must stay a 64-bit number all the way into the JSON.
    metadata->coins = 5'000'000'000;
    tags->isMonetizer = tags->isWhale = true;
    Java().Answer("IsLoggedIn", true);
    support.ShowFAQ(metadata, tags, "settings", true);

    const Json::Value configuration = ParseJson(Java().CallsTo("showFAQs").at(0).Text(0));
    EXPECT_EQ(configuration["enableContactUs"], "always");
    EXPECT_EQ(configuration["requireEmail"], "yes");
    EXPECT_EQ(configuration["hs-custom-metadata"]["coins"].asInt64(), 5'000'000'000);
    EXPECT_EQ(configuration["hs-custom-metadata"]["hs-tags"],
              ParseJson(R"(["monetizer", "whale", "facebook connected", "vip-tier0"])"));

    // Gives the session two frames to begin; closing the alert then ends it, which the second
    // event reports.
    Frames(2);
    EXPECT_TRUE(velisto::EngineUtils::GetInstance()->getIsHelpshiftSessionInProgress());
    Tap("Alert:Close");
    Frames(1);
    EXPECT_THAT(test::QueuedEvents(), testing::ElementsAre(StartsWith("gui/support/open/open_from_settings/"),
                                                           StartsWith("gui/support/close/open_from_settings/")));
}

// With no section to open, the call falls back to showFAQs, and contact is offered only after
// viewing FAQs.
TEST_F(Support, OpensTheWholeFAQForAnEmptySection) {
    support.ShowFAQSection("", metadata, tags, "property_link", true);
    EXPECT_EQ(ParseJson(Java().CallsTo("showFAQs").at(0).Text(0))["enableContactUs"], "after_viewing_faqs");
}

// The web page replaces the native section: one ShowWebView and no showFAQSection.
TEST_F(Support, ShowsTheWebPageOnAnOldSystem) {
    Java().Answer("IsOSVersionLessThan", true);
    support.ShowFAQSection("12", metadata, tags, "property_link", true);
    EXPECT_EQ(Java().CallsTo("ShowWebView").size(), 1U);
    EXPECT_THAT(Java().CallsTo("showFAQSection"), testing::IsEmpty());
}

} // namespace
} // namespace tarnwick
