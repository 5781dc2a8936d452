/*
 * Checks the documents folder against a real temporary directory: writes replace a file whole or
 * not at all, reads respect a size bound, and no name reaches outside the root.
 */
#include "host/DocumentsFolder.h"

#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

class DocumentsFolderTest : public testing::Test {
protected:
    test::TemporaryDirectory parent;
    // Built from the parent above and used by the folder below, so the order of these members
    // matters.
    const fs::path root = parent.Path() / "documents";
    const host::DocumentsFolder documents{root};
};

TEST_F(DocumentsFolderTest, AHalfWrittenFileNeverReplacesAGoodOne) {
    ASSERT_TRUE(documents.Write("save.json", "good"));

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit drops, to 100 bytes, so the 1000-byte write fails partway; the hard
    // limit is kept so that the soft one can be raised again.
    const rlimit fullDisk{100, original.rlim_max};
    // The signal's default ends the process; both it and the limit are the process's, and go back for the next test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = documents.Write("save.json", std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(documents.Read("save.json"), "good");
    // One entry means that the failed write left no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1);
}

// The bound is inclusive: 256 bytes are read whole, while 257 give an empty result, not a
// shortened one.
TEST_F(DocumentsFolderTest, AFileLargerThanTheBoundIsNotRead) {
    ASSERT_TRUE(documents.Write("device-id", std::string(257, '7')));
    EXPECT_EQ(documents.Read("device-id", 256), "");
    ASSERT_TRUE(documents.Write("device-id", std::string(256, '7')));
    EXPECT_EQ(documents.Read("device-id", 256), std::string(256, '7'));
}

TEST_F(DocumentsFolderTest, RemovesWholeFoldersByAnyFormOfName) {
    for (const std::string& name : {std::string("Assets"), std::string("/Assets"), (root / "Assets").string()}) {
        documents.Write("Assets/pack/a.png", "a");
        documents.Remove(name);
        EXPECT_FALSE(fs::exists(root / "Assets")) << name;
    }
}

// Names such as "", "/", "." and "a/.." mean the root itself, which must survive as well.
TEST_F(DocumentsFolderTest, TouchesNothingOutside) {
    const fs::path outside = parent.Path() / "outside.txt";
    test::WriteFile(outside, "kept");
    documents.Write("inside.txt", "kept");

    for (const std::string name :
         {"../outside.txt", "a/../../outside.txt", outside.c_str(), "", "/", ".", "a/..", ".."}) {
        documents.Remove(name);
        EXPECT_FALSE(documents.Move(name, "stolen.txt")) << name;
    }
    EXPECT_FALSE(documents.Write("../outside.txt", "lost"));
    EXPECT_EQ(test::ReadFile(outside), "kept");
    EXPECT_EQ(documents.Read("inside.txt"), "kept");
}

} // namespace
