/*
 * Opens a billing store on damaged files and checks that it names the bad member, starts with
 * nothing unfinished and can still sell and save.
 */
#include "host/java/InAppHelper.h"

#include "tests/support/HostTest.h"

#include <json/reader.h>

using host::BillingStore;
using testing::HasSubstr;

namespace {

class StoreFile : public test::HostTest {
protected:
    const std::filesystem::path file = Documents().parent_path() / "damaged-store.json";
};

} // namespace

TEST_F(StoreFile, MembersOfTheWrongTypeAreReadAsAbsentAndTheStoreSellsOn) {
    // Each row pairs a file's text with a member that the complaint must name.
    const std::pair<const char*, const char*> kRows[] = {
        {R"({"orders":"12x","unfinished":[[]]})", "\"orders\""},
        {R"({"orders":2.5,"unfinished":{"t":[]},"owned":7})", "\"owned\""},
        {R"({"unfinished":{"t":{"productId":5,"token":"t","receipt":"r","signature":"s"}}})", "\"t\""},
    };
    for (const auto& [text, named] : kRows) {
        SCOPED_TRACE(text);
        test::WriteFile(file, text);
        // The capture surrounds the constructor, because the file is read and complained about
        // there.
        testing::internal::CaptureStderr();
        BillingStore store(Host(), file);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(named));
        EXPECT_EQ(store.CountUnfinished(), 0);
        store.QueryPurchases(true);
        store.Purchase("com.sunnycove.coin_pack_2");
        EXPECT_EQ(store.CountUnfinished(), 1);

        Json::Value saved;
        ASSERT_TRUE(Json::Reader().parse(test::ReadFile(file), saved));
        const Json::Value& purchase = saved["unfinished"][saved["unfinished"].getMemberNames().at(0)];
        // With no usable order count the numbering starts at 1, and the closing quote keeps 10 or
        // 12 from matching.
        EXPECT_THAT(purchase["receipt"].asString(), HasSubstr("\"GPA.3377-1\""));
    }
}
