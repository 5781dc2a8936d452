#include "server/Listener.h"

#include "server/Relay.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
/// Enough to keep answering while some replies are held back. Only connections that have said something reach them.
constexpr std::size_t kThreadCount = 16;
constexpr std::size_t kLargestBody = 16 << 20;
constexpr char kNoContentType[] = "none";
/// Far longer than a starved thread takes to get going.
constexpr std::chrono::seconds kLongestStart(60);
/// How long an idle connection is kept open for its next request; clients reuse one for a shorter while.
constexpr time_t kKeptIdleSeconds = 5;
constexpr std::size_t kRequestsPerConnection = 1000;
/// X25519 first: it is the quickest key exchange that clients offer.
constexpr char kKeyExchanges[] = "X25519:P-256";

Request Convert(const httplib::Request& incoming, std::string body) {
    Request request{incoming.path, incoming.path, incoming.target, {}, {}, std::move(body)};
    request.query.insert(incoming.params.begin(), incoming.params.end());
    for (const auto& [name, value] : incoming.headers) {
        std::string key = name;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char byte) { return std::tolower(byte); });
        request.headers[key] = value;
    }
    return request;
}

void Fill(httplib::Response& response, const std::optional<Reply>& reply) {
    if (!reply) {
        // A body that is promised and never sent ends the connection.
        response.set_content_provider(1, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    // Left unset, the status becomes 200 or, for a range, 206.
    if (reply->status != 200) response.status = reply->status;
    if (!reply->location.empty()) response.set_header("Location", reply->location);
    response.set_content(reply->body, reply->contentType.empty() ? kNoContentType : reply->contentType);
}

void Route(httplib::Server& https, const Listener::Handler& handler) {
    https.Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Fill(response, handler(Convert(request, "")));
    });
    // Read by hand, as the library would refuse a form of more than 8 KB.
    https.Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t length) {
            return body.append(bytes, length).size() <= kLargestBody;
        };
        const bool whole = !request.is_multipart_form_data() && read(append);
        Fill(response, whole ? handler(Convert(request, std::move(body))) : Reply{"bad body", 400, "text/plain"});
    });
    // The library supplies a content type where there is none.
    https.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.get_header_value("Content-Type") == kNoContentType) response.headers.erase("Content-Type");
    });
}

} // namespace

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

Listener::Listener(const std::filesystem::path& certificates, int wantedPort, std::chrono::milliseconds idleTimeout,
                   const Handler& handler)
    : https(std::make_unique<httplib::SSLServer>((certificates / "server.pem").c_str(),
                                                 (certificates / "server.key").c_str())) {
    if (!https->is_valid()) throw std::runtime_error("no server certificate in " + certificates.string());
    https->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    https->set_keep_alive_max_count(kRequestsPerConnection);
    https->set_keep_alive_timeout(kKeptIdleSeconds);
    if (SSL_CTX_set1_groups_list(https->ssl_context(), kKeyExchanges) != 1) {
        throw std::runtime_error("no key exchange for the server");
    }
    https->set_tcp_nodelay(true);
    // The default options would share a busy port instead of failing.
    https->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    Route(*https, handler);

    serverPort = https->bind_to_any_port(kLoopback);
    if (serverPort < 0) throw std::runtime_error("cannot listen on a loopback port");
    // Before the accepting thread, which a busy public port would leave running.
    front = std::make_unique<Relay>(Relay::Kind::Plain, wantedPort, serverPort, idleTimeout);
    acceptor = AcceptOnThread(*https, "the server on port " + std::to_string(serverPort));
}

Listener::Handshakes Listener::CountHandshakes() const {
    SSL_CTX* context = https->ssl_context();
    return {SSL_CTX_sess_accept_good(context), SSL_CTX_sess_hits(context)};
}

Listener::~Listener() {
    front.reset();
    https->stop();
    acceptor.join();
}

int Listener::GetPort() const { return front->GetPort(); }

} // namespace server
