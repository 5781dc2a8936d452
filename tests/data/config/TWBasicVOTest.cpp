/*
 * Pins down how records turn loosely typed JSON into fields, keep their source parameters and
 * write themselves back. A sample record covers the field rules: MapFields names each key once and
 * serves both reading and writing. Real record types then cover updates, which change the
 * parameters first and the fields only on the next read, and the lookups that build lists, maps
 * and groups from rows.
 */
#include "data/config/PlatformDataVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWLevelVO.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace tarnwick;

EngineObject* ParseVO(const char* json) { return velisto::VLSJSONParser::ParseData(json); }

struct Sample : TWBasicVO {
    void MapFields(VOFields& fields) override {
        fields.Bind("on", on);
        fields.Bind("count", count);
        fields.Bind("coins", coins);
        fields.Bind("rate", rate);
        // Unlike Bind, this leaves the field alone when the value has the wrong type, so "kept"
        // survives a name of {}.
        fields.BindOrKeep("name", name);
        fields.Bind("extras", extras);
        fields.Read("tags", tags);
    }

    // The starting values differ from what empty input gives, so a field that was never written
    // stands out from one read as empty.
    bool on = true;
    int count = -1;
    std::int64_t coins = -1;
    float rate = -1;
    std::string name = "kept";
    Ref<EngineDictionary> extras;
    std::vector<std::string> tags;
};

TEST(TWBasicVO, ReadsTheLeadingPartOfEachText) {
    const struct {
        const char* text;
        bool on;
        int count;
        std::int64_t coins;
    } cases[] = {
        {"", false, 0, 0},
        {"0", false, 0, 0},
        {"false", false, 0, 0},
        {"False", true, 0, 0},
        {"12abc", true, 12, 12},
        {" -7.9", true, -7, -7},
        {"5000000000", true, INT_MAX, 5000000000},
        {"-99999999999999999999", true, INT_MIN, INT64_MIN},
    };
    // Only empty text, "0" and lower-case "false" are off. Numbers stop at the first character
    // that does not fit, so " -7.9" gives -7, and out-of-range ones stop at the type's limit.
    for (const auto& [text, on, count, coins] : cases) {
        const auto record =
            TWBasicVO::Build<Sample>(tree::MakeDictionary({{"on", text}, {"count", text}, {"coins", text}}));
        EXPECT_EQ(std::tie(record->on, record->count, record->coins), std::tie(on, count, coins)) << text;
    }
}

TEST(TWBasicVO, WronglyTypedValuesReadAsEmptyAndWriteBackTyped) {
    Sample record;
    ASSERT_TRUE(record.InitWithDictionaryString(R"({"count":[1],"extras":3,"name":{},"tags":["a",{},"b"]})"));
    EXPECT_THAT(record.tags, testing::ElementsAre("a", "b"));

    record.coins = 5000000000;
    record.rate = 0.25f;
    tree::Set(record.extras, "x", 1);
    // The tags are written from the source list, so the {} that the vector skipped is still there.
    // The extras had been 3 and became an empty dictionary that could take x.
    EXPECT_EQ(record.GetAsString(), R"({"tags":["a",{},"b"],"extras":{"x":1},"on":false,"count":0,"coins":5000000000,)"
                                    R"("rate":0.250000,"name":"kept"})");
    for (const char* text : {"[]", "{", ""}) EXPECT_FALSE(record.InitWithDictionaryString(text));
    // A failed read leaves the earlier fields as they were.
    EXPECT_EQ(record.coins, 5000000000);
}

TEST(TWBasicVO, UpdatedParametersAreCopiesAndReachTheFieldsOnlyWhenReadAgain) {
    const auto pack =
        TWBasicVO::Build<TWCoinPackageVO>(tree::Dictionary(ParseVO(R"({"id":"p1","price":4.99,"bundle":{"a":1}})")));
    auto* changes = tree::Dictionary(ParseVO(R"({"price":10,"bundle":{"a":2}})"));
    pack->UpdateParameters(changes);
    // Empties the caller's bundle after the update; the pack must still read a as 2 later on.
    tree::Dictionary(changes, "bundle")->Clear();
    EXPECT_EQ(pack->GetDisplayPrice(), "$4.99");
    EXPECT_EQ(tree::Int(pack->bundle, "a"), 1);

    pack->SetVOVariables();
    // The update merges: it named no id, so p1 remains.
    EXPECT_EQ(pack->id, "p1");
    EXPECT_EQ(pack->GetDisplayPrice(), "$10");
    EXPECT_EQ(tree::Int(pack->bundle, "a"), 2);
    EXPECT_FALSE(pack->GetAsDictionary()->Contains("title"));
}

TEST(TWBasicVO, LookupsSkipJunkAndLetTheLastRowOfAKeyWin) {
    EngineObject* rows = ParseVO(R"([{"id":2,"xp":1},"junk",{"xp":2},{"id":2,"xp":3},{"xp":4}])");
    // Five rows give four records, since the text row is skipped.
    EXPECT_EQ(TWBasicVO::GetVOArray<TWLevelVO>(rows)->Count(), 4);
    const auto map = TWBasicVO::GetVOMap<TWLevelVO>(rows, "id");
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("2")->xp, 3);
    // Rows without an id share the empty key, where the last one, with xp 4, wins.
    EXPECT_EQ(map.at("")->xp, 4);
    EXPECT_EQ(tree::Object<TWLevelVO>(TWBasicVO::GetVODictionary<TWLevelVO>(rows, "id"), "2")->xp, 3);

    EXPECT_TRUE(TWBasicVO::GetVODictionary<TWLevelVO>(nullptr, "id")->IsEmpty());
    EXPECT_TRUE(TWBasicVO::GetVOVector<TWLevelVO>(ParseVO(R"({"a":{}})")).empty());
    // Only the first row has a dictionary under p; the missing one and the number are passed over.
    EXPECT_EQ((TWBasicVO::GetVOVector<TWBasicVO, TWLevelVO>(ParseVO(R"([{"p":{}},{},{"p":1}])"), "p").size()), 1u);
}

TEST(TWBasicVO, GroupingExtendsTheGroupsAndMarksEachRowWithItsKey) {
    EngineObject* rows = ParseVO(R"({"a":{"at":"lobby"},"b":{"at":"game"},"c":{"at":"lobby"},"d":1})");
    // One group starts out filled, to show that rows are added to it and do not replace it.
    std::map<std::string, VOVector<TWLevelVO>> groups = {{"game", {MakeRef<TWLevelVO>()}}};
    TWBasicVO::GetVOMapVector(rows, "at", groups);
    EXPECT_EQ(groups["game"].size(), 2u);
    ASSERT_EQ(groups["lobby"].size(), 2u);
    // The row's outer key is kept in its parameters as keyId, since grouping by at would otherwise
    // lose it.
    EXPECT_EQ(tree::Text(groups["lobby"][1]->getParameters(), "keyId"), "c");
    EXPECT_EQ(TWBasicVO::GetVOMapWithOutKey<TWLevelVO>(rows).size(), 3u);
}

TEST(PlatformDataVO, OnlyAZeroEntrySwitchesTheOutOfCoinsReloadOff) {
    const auto data = TWBasicVO::Build<PlatformDataVO>(tree::Dictionary(ParseVO(R"({"oocReload":[1,0,1]})")));
    // The type is a zero-based position in the list: 1 finds the 0, while -1 and 3 fall outside it
    // and keep the reload on.
    for (const int type : {-1, 0, 1, 2, 3}) EXPECT_EQ(data->ReloadsWhenOutOfCoins(type), type != 1);
}

} // namespace
