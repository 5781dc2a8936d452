#pragma once

#include "server/Request.h"

#include <filesystem>

namespace server {

/// The file that a request's path names inside the folder, with its content type, or a 404 page.
Reply ServeFile(const std::filesystem::path& folder, const std::string& requestPath);

} // namespace server
