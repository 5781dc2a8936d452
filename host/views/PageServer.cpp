#include "host/views/PageServer.h"

#include "server/Listener.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace host {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

bool ClimbsOut(const std::string& path) { return path.find("..") != std::string::npos; }

const char* ContentTypeOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".json") return "application/json";
    return "application/octet-stream";
}

// The machines' folder is the app's own and may not exist yet, so its files are looked up when asked for rather than
// mounted, which would need the folder made at start.
void ServeMachineFile(const std::filesystem::path& machines, const httplib::Request& request,
                      httplib::Response& response) {
    const std::filesystem::path relative(request.matches[1].str());
    if (relative.has_root_path()) {
        response.status = 403;
        return;
    }
    const std::filesystem::path file = machines / relative;
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in) {
        response.status = 404;
        return;
    }
    response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), ContentTypeOf(file));
}

} // namespace

PageServer::PageServer(std::filesystem::path root, std::filesystem::path machines)
    : server(std::make_unique<httplib::Server>()) {
    std::error_code ignored;
    std::filesystem::create_directories(root, ignored);
    // The percent-encoded form of a dot counts too: the check runs on the decoded path as well as on the raw one.
    server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!ClimbsOut(request.target) && !ClimbsOut(request.path)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 403;
        return httplib::Server::HandlerResponse::Handled;
    });
    server->set_mount_point("/", root.string());
    server->Get(R"(/Machines/(.+))", [machines](const httplib::Request& request, httplib::Response& response) {
        ServeMachineFile(machines, request, response);
    });
    // The library's default shares the port with any other process that asks, and a page would then come from
    // whichever of them the system picks: without it, a second host finds 8080 taken and moves on.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    port = server->bind_to_port(kLoopback, kPort) ? kPort : server->bind_to_any_port(kLoopback);
    if (port <= 0) throw std::runtime_error("cannot serve the web pages on the loopback address");
    listener = server::AcceptOnThread(*server, "the page server on port " + std::to_string(port));
}

PageServer::~PageServer() {
    server->stop();
    if (listener.joinable()) listener.join();
}

std::string PageServer::ServedAddress(const std::string& address) const {
    if (port == kPort) return address;
    for (const std::string& origin : {std::string("http://127.0.0.1:8080"), std::string("http://localhost:8080")}) {
        if (!address.starts_with(origin)) continue;
        if (address.size() == origin.size() || address[origin.size()] == '/') {
            return "http://127.0.0.1:" + std::to_string(port) + address.substr(origin.size());
        }
    }
    return address;
}

} // namespace host
