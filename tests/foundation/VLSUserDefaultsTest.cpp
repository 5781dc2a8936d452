/*
 * Checks how the key-value store moves between memory and its JSON file under Documents. Setters
 * change memory and every twentieth write saves; synchronize saves at once, and safeSynchronize
 * has saved once notifications are processed. A second VLSUserDefaults object stands for the next
 * run, because it can learn the values only from the file.
 */
#include "foundation/VLSUserDefaults.h"

#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/HostTest.h"
#include "tests/support/ReportedErrors.h"

using namespace velisto;
using test::ReadFile;

namespace {

class UserDefaultsFile : public test::HostTest {
protected:
    std::filesystem::path File() const { return Documents() / "standardUserDefaults.json"; }

    test::ReportedErrors errors;
};

} // namespace

TEST_F(UserDefaultsFile, TheTwentiethWriteSavesEveryTypeForTheNextRun) {
    const std::string text = "say \"hi\" \\ é\n";
    UserDefaults().setBool(true, "bool");
    // Five billion needs more than 32 bits, and the next value is 2^53 + 1, which a double cannot
    // hold, so integers must not pass through floating point.
    UserDefaults().setLongLong(5'000'000'000, "big");
    UserDefaults().setLong(9'007'199'254'740'993, "huge");
    UserDefaults().setUInt(4'294'967'295, "unsigned");
    UserDefaults().setFloat(1.5f, "float");
    UserDefaults().setString(text, "odd \"key\"");
    // Six setters ran above, so writes 7 to 19 stay one short of the save.
    for (int write = 7; write < 20; ++write) UserDefaults().setInt(write, "int");
    EXPECT_FALSE(exists(File()));
    UserDefaults().setInt(20, "int");

    const VLSUserDefaults nextRun;
    EXPECT_TRUE(nextRun.getBool("bool"));
    EXPECT_EQ(nextRun.getString("bool"), "1");
    EXPECT_EQ(nextRun.getLongLong("big"), 5'000'000'000);
    EXPECT_EQ(nextRun.getLong("huge"), 9'007'199'254'740'993);
    EXPECT_EQ(nextRun.getUInt("unsigned"), 4'294'967'295u);
    EXPECT_EQ(nextRun.getFloat("float"), 1.5f);
    EXPECT_EQ(nextRun.getString("odd \"key\""), text);
    EXPECT_EQ(nextRun.getInt("int"), 20);
    EXPECT_TRUE(nextRun.getBool("absent", true));
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(UserDefaultsFile, ATreeThatTriggersASaveWaitsForTheNextOne) {
    for (int write = 1; write <= 20; ++write) UserDefaults().setEngineObject(tree::MakeArray({write}), "k");
    // The twentieth write triggers the save before its own tree is stored, so the file still holds
    // 19.
    EXPECT_EQ(ReadFile(File()), R"({"k":[19]})");

    VLSUserDefaults::safeSynchronize();
    VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    EXPECT_EQ(ReadFile(File()), R"({"k":[20]})");

    VLSUserDefaults::resetStandardUserDefaults();
    EXPECT_EQ(ReadFile(File()), "{}");
}

TEST_F(UserDefaultsFile, GarbageGivesAnEmptyStoreAndAReportWithoutItsContent) {
    test::WriteFile(File(), R"({"mail":"a@b.c")");
    EXPECT_FALSE(UserDefaults().haveString("mail"));

    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "VLSUserDefaults data corrupted");
    // The text lacks its closing brace and is 15 characters long. The report gives only that
    // length, so stored personal data stays out of it.
    EXPECT_EQ(reports[0].message, "length 15");
    EXPECT_EQ(reports[0].owner, "client");
}

TEST_F(UserDefaultsFile, AStoreThatIsNoJsonGoesBackToTheSavedOne) {
    UserDefaults().setInt(1, "k");
    // This save is what the failed one below falls back to: the unsaved change is dropped and k
    // reads 1 again.
    EXPECT_TRUE(UserDefaults().synchronize());
    UserDefaults().setEngineObject(tree::Bare("no json").Get(), "k");

    EXPECT_FALSE(UserDefaults().synchronize());
    EXPECT_EQ(UserDefaults().getInt("k"), 1);
    EXPECT_EQ(errors.Take().at(0).title, "VLSUserDefaults synchronize Failed");
}

TEST_F(UserDefaultsFile, TheSandboxIsASeparateStoreThatEndsWithItsMode) {
    const std::filesystem::path sandboxFile = Documents() / "sandboxUserDefaults.json";
    UserDefaults().setInt(1, "k");
    VLSUserDefaults::EnableSandbox();
    EXPECT_FALSE(UserDefaults().haveInt("k"));
    UserDefaults().setInt(2, "k");
    UserDefaults().synchronize();
    EXPECT_EQ(ReadFile(sandboxFile), R"({"k":2})");

    VLSUserDefaults::DisableSandbox();
    // Leaving the sandbox deletes its file, and the ordinary store's value, untouched by the
    // sandbox write of 2, is back.
    EXPECT_FALSE(exists(sandboxFile));
    EXPECT_EQ(UserDefaults().getInt("k"), 1);
}
