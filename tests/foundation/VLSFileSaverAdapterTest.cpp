/*
 * Runs the file helpers against real files under the folder that Documents() names: saving,
 * sizing, listing, removing, unpacking archives and keeping the certificate bundle in place. Tests
 * plant files, links or zip archives there, make one or more calls and then look at the disk as
 * well as at the returned value. Archives come from MakeZip, which builds them with minizip, and
 * are mostly unpacked into the fixture's out folder. The bundle tests damage or delete cacert.pem
 * between calls, so the order of their steps is part of what they check.
 */
#include "foundation/VLSFileSaverAdapter.h"

#include "foundation/ZipArchive.h"
#include "tests/support/HostTest.h"

#include <minizip/zip.h>

#include <functional>

using Files = velisto::VLSFileSaverAdapter;
using test::ReadFile;
using test::WriteFile;
using testing::UnorderedElementsAre;

namespace {

class DocumentFiles : public test::HostTest {
protected:
    /// Each entry holds "content", uncompressed.
    std::string MakeZip(const std::vector<std::string>& names) const {
        // Each call writes to this same path in create mode, so a test that makes several archives
        // keeps only the last one on disk.
        const std::string path = Documents() / "pack.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const std::string& name : names) {
            // The two closing zeros, method and level, store the bytes as they are. A test that
            // damages an archive depends on this, since it searches the file for the plain word
            // "content".
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, "content", 7);
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return path;
    }

    // Only the path is made here. The folder itself appears when a test writes a file below it or
    // an extraction creates it.
    const std::filesystem::path out = Documents() / "out";
};

} // namespace

TEST_F(DocumentFiles, FullPathsAreFilesAndOthersAreInThePackage) {
    Files::SaveFileContentToDocuments("note.txt", "hello");
    const std::string path = Files::GetFilePathInDocuments("note.txt");
    EXPECT_EQ(Files::GetFileFileContent(path), "hello");
    EXPECT_EQ(Files::GetFileSize(path), 5);
    // A missing file has size 0, so a size alone does not tell it from an empty one.
    EXPECT_EQ(Files::GetFileSize(path + "x"), 0);
    EXPECT_TRUE(Files::FileExistAtPath(Documents()));
    // Without a full path the name is looked up in the package, with its case respected, and the
    // documents folder is not a fallback: note.txt was saved there and is still not found below.
    EXPECT_TRUE(Files::FileExistAtPath("settings.json"));
    EXPECT_FALSE(Files::FileExistAtPath("Settings.json"));
    EXPECT_FALSE(Files::FileExistAtPath("note.txt"));
}

TEST_F(DocumentFiles, RemovingSparesHiddenEntriesAndWhatLinksPointAt) {
    for (const char* name : {"out/a", "out/c/d", "out/.x", "kept/e"}) WriteFile(Documents() / name, "x");
    create_directory_symlink(Documents() / "kept", out / "link");

    // The hidden .x survives, and the result is -1 instead of 0. The link is removed as an entry
    // of its own and not followed, or kept/e would be gone too.
    EXPECT_EQ(Files::RemoveAllFiles(out, true), -1);
    EXPECT_THAT(Files::GetAllFileNamesInPath(out), UnorderedElementsAre(".x"));
    EXPECT_TRUE(exists(Documents() / "kept/e"));
    EXPECT_EQ(Files::RemoveAllFiles(Documents() / "kept", true), 0);
    EXPECT_EQ(Files::RemoveAllFiles(Documents() / "kept", false), 0);
    EXPECT_FALSE(exists(Documents() / "kept"));
}

TEST_F(DocumentFiles, TheCertificateBundleComesBackAfterBeingDeleted) {
    Files::SetCACertPath();
    // Removing succeeds only if the file was there, so this also proves that SetCACertPath had
    // written it.
    ASSERT_TRUE(remove(Documents() / "cacert.pem"));
    EXPECT_THAT(ReadFile(Files::GetCACertPath()), testing::HasSubstr("BEGIN CERTIFICATE"));
}

// The bundle is the package's: whatever a start finds in its place is replaced by the package's copy.
TEST_F(DocumentFiles, TheCertificateBundleIsCopiedAfreshOverWhateverStandsInItsPlace) {
    const std::filesystem::path bundle = Documents() / "cacert.pem";
    Files::SetCACertPath();
    const std::string packaged = ReadFile(bundle);
    ASSERT_THAT(packaged, testing::HasSubstr("BEGIN CERTIFICATE"));
    // In turn: a folder that holds a file, an empty file, half a bundle, an empty folder and a
    // link to nothing. Something exists at the path in the first four, so a test for existence
    // alone would accept them.
    const std::function<void()> damages[] = {
        [&] { WriteFile(bundle / "inner/file", "x"); },
        [&] { WriteFile(bundle, ""); },
        [&] { WriteFile(bundle, packaged.substr(0, packaged.size() / 2)); },
        [&] { create_directory(bundle); },
        [&] { create_symlink(Documents() / "nowhere", bundle); },
    };
    for (std::size_t at = 0; at < std::size(damages); ++at) {
        SCOPED_TRACE(at);
        std::filesystem::remove_all(bundle);
        damages[at]();
        // Paths learnt in the round before are dropped, so that the next call behaves as it does
        // at a start.
        Files::ForgetPaths();
        Files::SetCACertPath();
        EXPECT_EQ(ReadFile(bundle), packaged);
        EXPECT_TRUE(Files::CanReadCACert());
    }
    // Replaced while the game runs, it is copied again when next asked for.
    std::filesystem::remove(bundle);
    // No ForgetPaths this time: GetCACertPath has to notice the change by itself.
    create_directory(bundle);
    EXPECT_EQ(ReadFile(Files::GetCACertPath()), packaged);
}

TEST_F(DocumentFiles, ABundleThatCannotBeCopiedCannotBeRead) {
    // The Java side now answers the copy request without copying anything. The folder standing in
    // the bundle's place is cleared away all the same.
    Java().Answer("CopyFromAssets", [](const host::Arguments&) {});
    WriteFile(Documents() / "cacert.pem/inner/file", "x");
    EXPECT_FALSE(Files::CanReadCACert());
    EXPECT_FALSE(exists(Documents() / "cacert.pem"));
}

TEST_F(DocumentFiles, ExtractionStaysInsideItsFolder) {
    // Both names with ".." would land at x.txt beside out. They are skipped and the extraction
    // still succeeds. A backslash separates folders like a slash, so a\c.txt joins b.txt in a.
    EXPECT_TRUE(Files::ExtractFilesIn(MakeZip({"a/b.txt", "../x.txt", "a\\c.txt", "a\\..\\..\\x.txt", "d/"}), out));
    EXPECT_THAT(Files::GetAllFileNamesInPath(out), UnorderedElementsAre("a", "d"));
    EXPECT_EQ(ReadFile(out / "a/b.txt") + ReadFile(out / "a/c.txt"), "contentcontent");
    EXPECT_FALSE(exists(Documents() / "x.txt"));
}

TEST_F(DocumentFiles, ExtractionOverwritesOnlyWhenAsked) {
    velisto::ZipArchive archive;
    ASSERT_TRUE(archive.UnzipOpenFile(MakeZip({"a"})));
    WriteFile(out / "a", "old");
    // Leaving an existing file alone counts as success, not as failure.
    EXPECT_TRUE(archive.UnzipFileTo(out, false));
    EXPECT_EQ(ReadFile(out / "a"), "old");
    EXPECT_TRUE(archive.UnzipFileTo(out, true));
    EXPECT_EQ(ReadFile(out / "a"), "content");
}

TEST_F(DocumentFiles, ABadArchiveFails) {
    EXPECT_FALSE(Files::ExtractFilesIn(Documents() / "missing.zip", out));
    EXPECT_TRUE(is_directory(out));
    EXPECT_FALSE(Files::ExtractFilesIn(MakeZip({}), out));
    // The folder is made first, so the file of the same name cannot be written over it.
    EXPECT_FALSE(Files::ExtractFilesIn(MakeZip({"folder/", "folder"}), out));

    const std::string path = MakeZip({"first", "second"});
    std::string bytes = ReadFile(path);
    // The last "content" is the data of the second entry. Changing one letter makes it disagree
    // with its stored checksum: "first" is already unpacked and stays, while "second" leaves no
    // file behind.
    bytes[bytes.rfind("content")] = 'C';
    WriteFile(path, bytes);
    EXPECT_FALSE(Files::ExtractFilesIn(path, out));
    EXPECT_THAT(Files::GetAllFileNamesInPath(out), UnorderedElementsAre("folder", "first"));
}
