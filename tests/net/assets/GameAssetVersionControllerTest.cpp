/*
 * Checks how the saved version list decides which downloaded assets are kept and which sheets are
 * fetched. Creating the controller compares the list in the documents folder with the packaged
 * one, while CheckVersion takes a server's reply, fetches what is newer and records the new
 * versions in the same list.
 */
#include "net/assets/GameAssetVersionController.h"

#include "tests/net/assets/DownloadTest.h"
#include "tests/support/ScratchPackage.h"

using velisto::GameAssetVersionController;

namespace {

using AssetVersionTest = test::DownloadTest;
const std::string kList = "ResourceVersionList.json";

TEST_F(AssetVersionTest, OnlyANewerPackagedListDiscardsTheDownloads) {
    test::WriteFile(Documents() / "Assets/old.png", "");
    MakeRef<GameAssetVersionController>();
    EXPECT_EQ(test::ReadFile(Documents() / kList), R"({"Version":0.0})");
    EXPECT_TRUE(Exists("Assets/old.png"));

    // The packaged version 2 is above the saved 0.0, so its list replaces the saved one unchanged
    // and the whole Assets folder goes.
    const test::ScratchPackage package({{kList, R"({"Version": 2})"}});
    MakeRef<GameAssetVersionController>();
    EXPECT_EQ(test::ReadFile(Documents() / kList), R"({"Version": 2})");
    EXPECT_FALSE(Exists("Assets"));
}

TEST_F(AssetVersionTest, FetchesOnlyListedSheetsWithANewerTexture) {
    test::WriteFile(Documents() / kList, R"({"Old": {"textureVersion": 1}, "Same": {"textureVersion": 2}})");
    const int& posts = Count(velisto::AssetLoader::kAssetDownloadCompleted);
    GameAssetVersionController::CheckVersion(R"({"result": [
        {"textureName": "Old.png", "jsonName": "Old.json", "textureVersion": 2, "jsonVersion": 5},
        {"textureName": "Old.png", "jsonName": "../Old.json", "textureVersion": 9, "jsonVersion": 9},
        {"textureName": "Same.png", "jsonName": "Same.json", "textureVersion": 2, "jsonVersion": 5},
        {"textureName": "New.png", "jsonName": "New.json", "textureVersion": 2, "jsonVersion": 5}]})");
    // One sheet qualifies, and its texture and its JSON file make up the two completions.
    ASSERT_TRUE(RunUntil([&] { return posts >= 2; }));

    const EngineDictionary* list = Parse(test::ReadFile(Documents() / kList));
    // A value of 5 rather than 9 shows that the second Old record, whose path climbs out of the
    // folder, was refused. Same has a newer JSON file but an equal texture, so it is left alone.
    EXPECT_EQ(tree::Real(tree::Child(list, "Old"), "jsonVersion"), 5);
    EXPECT_FALSE(tree::Has(tree::Child(list, "Same"), "jsonVersion"));
    EXPECT_FALSE(tree::Has(list, "New"));
}

} // namespace
