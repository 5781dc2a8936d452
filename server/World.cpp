#include "server/World.h"

#include "server/DevServer.h"
#include "server/Digests.h"
#include "server/Json.h"

#include <ctime>

namespace server {

World::World(const Options& options)
    : store(options.database), data(options.assets / "data"), downloads(options.downloads),
      settings(ReadJsonFile(options.assets / "settings.json")), packageName(options.packageName),
      restToken(RandomToken()), clockSource([] { return std::time(nullptr); }) {}

} // namespace server
