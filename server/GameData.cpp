/*
 * Reads the data folder's JSON on first request and keeps it in maps, whose references stay valid
 * as more names are added.
 */
#include "server/GameData.h"

#include "server/Json.h"

namespace server {

Json::Value& GameData::File(const std::string& name) {
    if (!files.contains(name)) {
        const std::filesystem::path path = folder / (name + ".json");
        // An absent file is remembered as null, so the disk is asked only once.
        files.emplace(name, exists(path) ? ReadJsonFile(path) : Json::Value());
    }
    return files.at(name);
}

Json::Value& GameData::Folder(const std::string& name) {
    if (!folders.contains(name)) {
        Json::Value contents = MakeObject();
        std::error_code missing;
        // With the error code, a folder that cannot be opened yields an empty object instead of
        // throwing.
        for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder / name, missing)) {
            if (path.extension() == ".json") contents[path.stem().string()] = ReadJsonFile(path);
        }
        folders.emplace(name, std::move(contents));
    }
    return folders.at(name);
}

const std::string& GameData::Stamp(const std::string& name) {
    auto kept = stamps.find(name);
    if (kept == stamps.end()) {
        kept = stamps.emplace(name, "v" + std::to_string(std::hash<std::string>()(WriteJson(Folder(name))))).first;
    }
    return kept->second;
}

} // namespace server
