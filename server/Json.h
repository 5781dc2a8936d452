#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace server {

/// Strict: the text must be one JSON value as the standard writes it, with nothing but white space around it. A number
/// beyond the range of a double, such as 1e400, is refused too.
std::optional<Json::Value> ParseJson(const std::string& text);
/// Throws `std::runtime_error`, naming the file, when it is missing or malformed.
Json::Value ReadJsonFile(const std::filesystem::path& path);
/// Compact.
std::string WriteJson(const Json::Value& value);

/// `MakeObject({{"status", "success"}, {"coins", 5}})`.
Json::Value MakeObject(std::initializer_list<std::pair<const char*, Json::Value>> members = {});
/// A number, or the number that a string starts with; 0 for anything else.
std::int64_t ToInt64(const Json::Value& value);

} // namespace server
