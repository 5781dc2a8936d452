/*
 * Serves files from a folder by request path, read whole into memory; whatever is not a regular
 * file inside it gets the 404 page.
 */
#include "server/FileHost.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {
namespace {

constexpr std::pair<const char*, const char*> kContentTypes[] = {
    {".css", "text/css"},   {".html", "text/html"},        {".jpg", "image/jpeg"},
    {".png", "image/png"},  {".js", "text/javascript"},    {".svg", "image/svg+xml"},
    {".txt", "text/plain"}, {".json", "application/json"}, {".zip", "application/zip"},
};

const char* ContentTypeOf(const std::filesystem::path& file) {
    for (const auto& [extension, type] : kContentTypes) {
        // Case counts: ".PNG" goes out as application/octet-stream.
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

} // namespace

Reply ServeFile(const std::filesystem::path& folder, const std::string& requestPath) {
    // Without its leading slash, since joining an absolute path would replace the folder.
    const std::filesystem::path relative = std::filesystem::path(requestPath).relative_path();
    // Only a whole component ".." is turned away; a name like "a..b" passes.
    const bool escapes = std::find(relative.begin(), relative.end(), "..") != relative.end();
    const std::filesystem::path file = folder / relative;
    std::error_code ignored;
    // With an error code given, a failed look-up reads as false and does not throw.
    if (escapes || !is_regular_file(file, ignored)) return {"<h1>Not found</h1>", 404, "text/html"};

    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return {contents.str(), 200, ContentTypeOf(file)};
}

} // namespace server
