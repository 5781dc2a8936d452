/*
 * Writes damaged, oversized, absent and sound documents into the app's folder and checks what
 * reading them returns, reports and leaves on disk. Damage yields nothing to the caller, one
 * report and a fresh empty document of the expected shape. The fixture collects the reports, and
 * taking them empties the collection, so each check sees only what came since the last one.
 */
#include "foundation/SavedDocuments.h"

#include "foundation/TreeReaders.h"
#include "tests/support/HostTest.h"
#include "tests/support/ReportedErrors.h"

#include <filesystem>
#include <fstream>

using namespace velisto::saved_documents;
using testing::HasSubstr;

namespace {

class SavedDocuments : public test::HostTest {
protected:
    std::filesystem::path PathOf(const std::string& name) const { return Documents() / name; }

    test::ReportedErrors errors;
};

} // namespace

TEST_F(SavedDocuments, EachDamagedDocumentIsReportedOnceAndWrittenAfresh) {
    struct Row {
        const char* name;
        std::string text;
        Shape shape;
        const char* why;
        const char* fresh;
    };
    // The first text is built from single characters because it holds a zero byte, at which a
    // plain C string would end. The last two rows are valid JSON of the wrong shape, so the
    // expected shape alone decides that they are damaged.
    const Row kRows[] = {
        {"random.json", std::string{'\x8f', '\x01', '{', '"', 'a', '\0', '\xff'}, Shape::kDictionary, "no JSON object",
         "{}"},
        {"brackets.json", std::string(5000, '['), Shape::kDictionary, "no JSON object", "{}"},
        {"array.json", R"({"a":1})", Shape::kArray, "no JSON array", "[]"},
        {"object.json", "[1,2]", Shape::kDictionary, "no JSON object", "{}"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        test::WriteFile(PathOf(row.name), row.text);
        EXPECT_FALSE(Read(row.name, row.shape));
        const auto reports = errors.Take();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].title, "Damaged document");
        EXPECT_THAT(reports[0].message, HasSubstr(row.name));
        EXPECT_THAT(reports[0].message, HasSubstr(row.why));
        EXPECT_EQ(test::ReadFile(PathOf(row.name)), row.fresh);
        EXPECT_TRUE(Read(row.name, row.shape)) << "written afresh";

        // The same damage again in the same run is still refused, but without a report. This goes
        // by document, as each row's first damage is reported.
        test::WriteFile(PathOf(row.name), row.text);
        EXPECT_FALSE(Read(row.name, row.shape));
        EXPECT_TRUE(errors.Take().empty()) << "reported once a run";
    }
}

TEST_F(SavedDocuments, OnePastTheBoundIsNotReadAndAnAbsentOneIsNoDamage) {
    {
        // The inner scope closes the stream, so its two bytes are on disk before the file is
        // resized.
        std::ofstream large(PathOf("large.json"));
        large << "{}";
    }
    // Growing the file fills it with zero bytes to one past the bound. It still begins with {}, so
    // the comparison below shows that the filling is gone.
    std::filesystem::resize_file(PathOf("large.json"), kLargestSmallDocument + 1);
    EXPECT_FALSE(Read("large.json", Shape::kDictionary));
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0].message, HasSubstr("past the bound"));
    EXPECT_EQ(test::ReadFile(PathOf("large.json")), "{}");

    EXPECT_FALSE(Read("absent.json", Shape::kDictionary));
    EXPECT_FALSE(std::filesystem::exists(PathOf("absent.json")));
    test::WriteFile(PathOf("kept.json"), R"({"a":1})");
    EXPECT_EQ(tree::Int(Read("kept.json", Shape::kDictionary).Get(), "a"), 1);
    EXPECT_TRUE(errors.Take().empty());
}
