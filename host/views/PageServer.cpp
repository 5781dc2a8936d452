#include "host/views/PageServer.h"

#include "server/DevServer.h"

#include <httplib.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace host {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Far longer than a starved thread takes to get going.
constexpr std::chrono::seconds kLongestStart(60);

/// Runs a bound server's accepting loop on a thread of its own, and returns once the loop runs: a stop that came sooner
/// would be missed, and the thread would wait for a connection for ever. Throws `std::runtime_error`, the thread ended,
/// when the loop gives up at once. `name` goes into the messages.
std::thread AcceptOnThread(httplib::Server& server, const std::string& name) {
    // Shared, as the loop outlives this call.
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread acceptor([&server, name, ended] {
        // The library gives up, and returns false, when accepting a connection fails.
        if (!server.listen_after_bind()) std::fprintf(stderr, "%s stopped accepting\n", name.c_str());
        *ended = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
    while (!server.is_running() && !*ended) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "%s did not start within %lld s\n", name.c_str(),
                         static_cast<long long>(kLongestStart.count()));
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (*ended) {
        acceptor.join();
        throw std::runtime_error(name + " stopped as it started");
    }
    return acceptor;
}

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

/// Long enough for a reply that the game server delays on purpose.
constexpr std::chrono::seconds kRoundTimeout(10);

/// Passes a page's request to its game server and the answer back; a server out of reach answers 502.
void PassOn(int port, const httplib::Request& request, httplib::Response& response) {
    httplib::SSLClient client(kLoopback, port);
    client.set_ca_cert_path((server::Options().certificates / "cacert.pem").string());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(kRoundTimeout);
    const httplib::Result reply = client.Post(request.path, request.body, "application/json");
    if (!reply) {
        response.status = 502;
        return;
    }
    response.status = reply->status;
    response.set_content(reply->body, "application/json");
}

/// Whether a page's taking withdraws a round that never started rather than taking one back to tell it.
bool Withdraws(const std::string& body) {
    Json::Value question;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(body.data(), body.data() + body.size(), &question, nullptr) || !question.isObject())
        return false;
    return question["withdraw"].isBool() && question["withdraw"].asBool();
}

/// The address with its %XX escapes read, as the listener hands on the addresses that pages name.
std::string Unescaped(const std::string& address) {
    std::string plain;
    for (std::size_t at = 0; at < address.size(); ++at) {
        const auto digit = [&](std::size_t index) {
            return index < address.size() && std::isxdigit(static_cast<unsigned char>(address[index]));
        };
        if (address[at] == '%' && digit(at + 1) && digit(at + 2)) {
            plain += static_cast<char>(std::stoi(address.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            plain += address[at];
        }
    }
    return plain;
}

} // namespace

/// The page on show, written by the game's thread and read by the listener's.
struct PageServer::OnShow {
    /// As many pages taken down as may still run unseen at once, and more.
    static constexpr std::size_t kGoneKept = 8;

    std::mutex lock;
    bool shown = true;
    /// The address of the page shown last, unescaped; empty until one is.
    std::string address;
    /// The addresses of the pages before it, the latest last.
    std::deque<std::string> gone;

    void Show(const std::optional<std::string>& newAddress) {
        const std::lock_guard<std::mutex> guard(lock);
        shown = newAddress.has_value();
        if (!newAddress) return;
        std::string plain = Unescaped(*newAddress);
        if (!address.empty() && address != plain) gone.push_back(address);
        if (gone.size() > kGoneKept) gone.pop_front();
        std::erase(gone, plain);
        address = std::move(plain);
    }

    /// Whether a page that names itself by `referer` (none when empty) may be the one on show: any page but one of
    /// those taken down.
    bool Shows(const std::string& referer) {
        const std::lock_guard<std::mutex> guard(lock);
        if (!shown || referer.empty()) return shown;
        const std::string plain = Unescaped(referer);
        return plain == address || std::find(gone.begin(), gone.end(), plain) == gone.end();
    }
};

PageServer::PageServer(std::filesystem::path root, std::filesystem::path machines, std::function<int()> gameServerPort)
    : server(std::make_unique<httplib::Server>()), onShow(std::make_shared<OnShow>()) {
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
    if (gameServerPort) {
        for (const char* path :
             {kTournamentRound, kBingoBuyIn, kRoundKeep, kRoundTake, kStudioBalance, kStudioRound, kStarsRound}) {
            server->Post(path, [port = gameServerPort, onShow = onShow, path](const httplib::Request& request,
                                                                              httplib::Response& response) {
                // The page takes a round back just before it tells it, and the game server counts it told from then
                // on. A taking that only reaches here once its page has been hidden or taken down, as a slow page's
                // does when the player leaves just as its round ends, would take a round that no one can tell any
                // more: its win paid and never shown, not even at the machine's next opening. It is answered as a
                // server out of reach, and the round stays kept for the page to take once on show again, or for the
                // next opening to tell. A withdrawal of a round that never started still goes.
                // A page taken down can also run on a while in its engine's process, unseen, and ask again once the
                // next page is on show: its taking names the earlier page's address, each opening's own.
                if (std::string_view(path) == kRoundTake && !Withdraws(request.body) &&
                    !onShow->Shows(request.get_header_value("Referer"))) {
                    response.status = 503;
                    return;
                }
                PassOn(port(), request, response);
            });
        }
    }
    // The library's default shares the port with any other process that asks, and a page would then come from
    // whichever of them the system picks: without it, a second host finds 8080 taken and moves on.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    port = server->bind_to_port(kLoopback, kPort) ? kPort : server->bind_to_any_port(kLoopback);
    if (port <= 0) throw std::runtime_error("cannot serve the web pages on the loopback address");
    listener = AcceptOnThread(*server, "the page server on port " + std::to_string(port));
}

void PageServer::SetPageOnShow(std::optional<std::string> address) { onShow->Show(address); }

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
