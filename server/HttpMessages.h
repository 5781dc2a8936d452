#pragma once

#include "server/Request.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// The largest request body that the server reads.
inline constexpr std::size_t kLargestBody = 4 << 20;

/// A request that cannot be served as it was sent, and the status that says why.
class BadRequest : public std::runtime_error {
public:
    BadRequest(int status, const std::string& why) : std::runtime_error(why), status(status) {}

    const int status;
};

/// A request's line and headers, which say how long its body is.
struct RequestHead {
    /// "GET", "HEAD" or "POST".
    std::string method;
    /// Everything but the body.
    Request request;
    /// Of the line and the headers, with the blank line after them.
    std::size_t length = 0;
    std::size_t bodyLength = 0;
    /// The client asks to hear "100 Continue" before it sends the body.
    bool expectsContinue = false;
    /// The connection may carry another request after this one.
    bool keepAlive = true;
};

/// Reads the head at the start of `bytes` once it is whole, and nullopt before. Throws `BadRequest` for a head that is
/// malformed or too long, for a body too long, and for a method or transfer coding that the server does not take.
std::optional<RequestHead> ReadHead(std::string_view bytes);

/// The reply's bytes on the wire, for the request of that head. A HEAD request gets the headers alone; a GET of a
/// whole reply may get one byte range of it, and a reply of text gets compressed for a client that accepts gzip.
/// Without a reply, the headers promise a body that never comes, so that the client sees the connection drop in the
/// middle of a reply and does not send the request again.
std::string WriteReply(const RequestHead& head, const std::optional<Reply>& reply);

/// A reply of just that status, ending the connection.
std::string WriteRefusal(int status);

inline constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

} // namespace server
