#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace server {

/// The JSON files of the data folder, read on first use. Changes last for the run and never reach the files.
class GameData {
public:
    explicit GameData(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// "initConfig" is the file "initConfig.json". Null when there is none.
    Json::Value& File(const std::string& name);
    /// An object of every file in a sub-folder, by its name without ".json".
    Json::Value& Folder(const std::string& name);

    /// Changes with the files of a sub-folder, so that an edited file voids the clients' caches. Taken once and kept
    /// until ForgetStamps, so that asking for it costs nothing on each call.
    const std::string& Stamp(const std::string& name);
    /// Takes every stamp again when next asked, from the data as it then stands: call it after changing the data.
    void ForgetStamps() { stamps.clear(); }

    /// Every sheet by name; each is an array of rows.
    Json::Value& Sheets() { return Folder("sheets"); }
    /// Null when there is none.
    const Json::Value& Sheet(const std::string& name) { return static_cast<const Json::Value&>(Sheets())[name]; }

private:
    std::filesystem::path folder;
    std::map<std::string, Json::Value> files;
    std::map<std::string, Json::Value> folders;
    std::map<std::string, std::string> stamps;
};

} // namespace server
