#include "server/Registry.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace {

/// The first word of every line of the fault journeys' table of calls that is no comment.
std::set<std::string> NamesInTheFaultMatrix() {
    std::istringstream table(test::ReadFile(test::SourceDirectory() / "tests/journeys/faults/calls"));
    std::set<std::string> names;
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string name;
        if (words >> name && !name.starts_with('#')) names.insert(name);
    }
    return names;
}

// Each method and route that the server answers is made to go wrong in the fault journeys, or the table says why it
// is not; a method added to the server without a row fails here.
TEST(FaultMatrix, HasARowForEveryMethodAndRouteOfTheServer) {
    server::Registry registry;
    server::RegisterFamilies(registry);
    std::set<std::string> served;
    for (const auto& [name, method] : registry.methods) served.insert(name);
    for (const auto& [path, route] : registry.routes) served.insert(path);
    EXPECT_THAT(NamesInTheFaultMatrix(), testing::ContainerEq(served));
}

} // namespace
