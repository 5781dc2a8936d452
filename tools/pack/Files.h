#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

using Path = std::filesystem::path;

/// File contents by name.
using Files = std::map<std::string, std::string>;

std::string ReadFile(const Path& path);
/// Replaces the file in one step, so that a reader never sees half of it.
void WriteFile(const Path& path, const std::string& contents);
/// Every file under the folder, sorted; none when the folder is missing.
std::vector<Path> FilesUnder(const Path& folder);

Json::Value ParseJson(const std::string& text);
std::string JsonText(const Json::Value& value);
std::string Digest(const std::string& bytes);
/// The same files always give the same bytes.
std::string Zip(const Files& files, const std::string& prefix = "");

/// Runs the work, and puts the place in front of the message of whatever it throws.
template <typename Work>
auto At(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

} // namespace pack
