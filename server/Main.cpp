/*
 * Runs one DevServer in the foreground. The command line fills the options, the server starts, its
 * addresses go to standard output as name=value lines, and the main thread then sleeps until
 * SIGINT or SIGTERM.
 */
#include "server/DevServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    server::Options options;
    options.routeClients = false;

    CLI::App app("The Sunny Cove development server: every service of the game, over HTTPS on loopback.");
    app.add_option("--port", options.port, "HTTPS port (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--database", options.database, "SQLite file of the players (default: in memory)");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const server::DevServer running(options);
        // std::endl flushes, so a parent process reading a pipe has these lines before the wait
        // begins.
        std::cout << "url=" << running.GetUrl() << "\nhttps_proxy=" << running.GetProxyUrl()
                  << "\nauthority=" << (options.certificates / "cacert.pem").string() << std::endl;
        int received = 0;
        // On a signal sigwait returns 0, which becomes the exit status.
        return sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "sunnycove-server: " << error.what() << '\n';
        return 1;
    }
}
