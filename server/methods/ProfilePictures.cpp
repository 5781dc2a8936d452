// The social network's profile pictures: "/ID/picture" of the graph host answers with one of the packed bot faces,
// always the same one for an id, whatever size the query asks for.

#include "server/FileHost.h"
#include "server/Registry.h"

namespace server {
namespace {

constexpr const char* kFaces[] = {"breeze", "coral", "finn",  "gull",   "harbor",  "marina",
                                  "pearl",  "reef",  "sandy", "shelly", "skipper", "tide"};
constexpr char kFaceFolder[] = "assets/BotImages/";

Reply ProfilePicture(const Request& request, World& world) {
    const std::string id = request.path.substr(1, request.path.find('/', 1) - 1);
    std::size_t hash = 0;
    for (const char byte : id) hash = hash * 31 + static_cast<unsigned char>(byte);
    return ServeFile(world.downloads, kFaceFolder + std::string(kFaces[hash % std::size(kFaces)]) + "-hd.png");
}

} // namespace

void RegisterProfilePictures(Registry& registry) { registry.AddRoute("/*/picture", ProfilePicture); }

} // namespace server
