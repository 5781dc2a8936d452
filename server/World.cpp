/*
 * Sets up the state that handlers share and keeps its log.
 */
#include "server/World.h"

#include "server/DevServer.h"
#include "server/Digests.h"
#include "server/Json.h"

#include <cstdio>
#include <ctime>

namespace server {
namespace {

constexpr std::size_t kMostLogLines = 10'000;

} // namespace

World::World(const Options& options)
    : store(options.database), data(options.assets / "data"), downloads(options.downloads),
      settings(ReadJsonFile(options.assets / "settings.json")), packageName(options.packageName),
      restToken(RandomToken()), clockSource([] { return std::time(nullptr); }) {}

} // namespace server

namespace server {

void World::Log(const std::string& line) {
    std::fprintf(stderr, "sunnycove-server: %s\n", line.c_str());
    log.push_back(line);
    // Beyond 10,000 lines the oldest goes, which bounds the memory of a long run; stderr has been
    // sent every line.
    if (log.size() > kMostLogLines) log.pop_front();
}

} // namespace server
