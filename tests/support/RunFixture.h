#pragma once

#include <cstdlib>

namespace test {

/// The fixture of a fuzz target, made at its first input and kept for the whole run. It goes when the program
/// exits, before the statics made before it do: the game's server, still answering the game's latest requests on its
/// threads, reads them.
template <typename Fixture>
Fixture& RunFixture() {
    static Fixture* fixture = nullptr;
    if (!fixture) {
        fixture = new Fixture;
        std::atexit([] {
            delete fixture;
            fixture = nullptr;
        });
    }
    return *fixture;
}

} // namespace test
