/*
 * Gives the asset tests a game whose downloads are answered by the test's own server. The
 * constructor starts the main loop and points the game's content address at that host, so a test
 * calls Serve with a path and bytes, starts a download and runs the loop until it ends. Count lets
 * it wait on notifications, and Exists looks at what reached the documents folder.
 */
#pragma once

#include "data/config/TWGameDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "server/Digests.h"
#include "tests/support/GameCoreTest.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>

namespace test {

/// A game whose content server holds whatever the test puts on it.
class DownloadTest : public GameCoreTest, public virtual CallbackTarget {
protected:
    static inline const std::string kHost = "https://cdn.sunnycove.test";

    DownloadTest() {
        StartMainLoop();
        GameData().GetConfig().cdnURL = kHost;
    }

    static tarnwick::TWGameDataManager& GameData() { return *tarnwick::TWGameDataManager::GetInstance(); }
    static EngineDictionary* Parse(const std::string& json) {
        return tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    }

    /// Returns the file's checksum.
    std::string Serve(const std::string& path, const std::string& bytes) {
        Server().AnswerRaw(path, {bytes});
        return server::Md5(bytes);
    }

    /// The bytes of an archive of files that all hold the same text.
    static std::string Zip(const std::vector<std::string>& names, const std::string& text) {
        const TemporaryDirectory folder;
        const std::string path = folder.Path() / "archive.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const std::string& name : names) {
            // Method 0 stores each entry uncompressed.
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, text.data(), text.size());
        }
        // Closing writes the archive's central directory, so the bytes must be read after it, and
        // before the temporary folder goes out of scope.
        zipClose(archive, nullptr);
        return ReadFile(path);
    }

    /// Counts the notification from now on.
    const int& Count(const std::string& name) {
        velisto::Observe(name, this, [this, name] { ++counts[name]; });
        // A map's entries do not move when others are added, so the reference stays valid and
        // follows the count, which starts at 0.
        return counts[name];
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(Documents() / name); }

private:
    std::map<std::string, int> counts;
};

} // namespace test
