#include "server/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <fstream>
#include <sstream>

namespace server {

std::optional<Json::Value> ParseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
        return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt; // Nested too deeply.
    }
}

Json::Value ReadJsonFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    if (std::optional<Json::Value> value = ParseJson(text.str())) return std::move(*value);
    throw std::runtime_error(path.string() + " is missing or is not valid JSON");
}

std::string WriteJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // Enough for every hand-written figure, and few enough to keep 4.99 as it is.
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

Json::Value MakeObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

std::int64_t ToInt64(const Json::Value& value) {
    if (value.isInt64()) return value.asInt64();
    if (value.isDouble()) return std::strtoll(std::to_string(value.asDouble()).c_str(), nullptr, 10);
    return value.isString() ? std::strtoll(value.asCString(), nullptr, 10) : 0;
}

} // namespace server
