/*
 * Checks what starting the game does when an account has been marked for deletion: the picture
 * saved under the account's id is removed, but only when the id stays a plain file name. Each row
 * creates a real file, sets the id and the flag, starts the game and looks at the disk.
 */
#include "casino/app/SCCGameDelegate.h"

#include "casino/app/SunnyCoveUtils.h"
#include "data/player/TWUserDataManager.h"
#include "tests/support/AppGameTest.h"

#include <filesystem>
#include <fstream>

namespace {

class SCCGameDelegateTest : public test::AppGameTest {
protected:
    /// A picture file under the documents folder.
    std::filesystem::path Picture(const std::string& relativePath) {
        const std::filesystem::path path = Documents() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "jpeg";
        return path;
    }
};

TEST_F(SCCGameDelegateTest, ADeletedAccountsPictureGoesButAnIdThatLeavesTheFolderRemovesNothing) {
    struct Row {
        const char* id;
        const char* picture;
        bool removed;
    };
    // The path is built as Assets/<id>-hd.jpeg, so "../victim" would reach victim-hd.jpeg, one
    // folder up.
    const Row kRows[] = {
        {"gs_player9", "Assets/gs_player9-hd.jpeg", true},
        {"../victim", "victim-hd.jpeg", false},
        {"a/b", "Assets/a/b-hd.jpeg", false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        const std::filesystem::path picture = Picture(row.picture);
        tarnwick::TWUserDataManager::GetInstance()->SetBlobID(row.id);
        // Starting the game clears this flag whether or not a file went, so each row sets it
        // again.
        sunnyCove::SunnyCoveUtils::GetInstance()->setIsProceedToDelete(true);
        App().InitiliazeGame();
        EXPECT_EQ(!std::filesystem::exists(picture), row.removed);
        EXPECT_FALSE(sunnyCove::SunnyCoveUtils::GetInstance()->getIsProceedToDelete());
    }
}

} // namespace
