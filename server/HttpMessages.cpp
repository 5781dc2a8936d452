/*
 * Turns raw bytes into a request head and a reply into raw bytes, without touching a socket.
 * ReadHead is handed the bytes gathered so far and gives nullopt until the blank line has arrived,
 * then splits the request line, the query and the headers, throwing BadRequest with a status for
 * what it refuses. WriteReply needs that same head again, since the method, the Range and
 * Accept-Encoding headers and keepAlive shape the answer. It settles on a range, a gzip body or
 * the plain body before it writes the headers, because Content-Length must match what is sent.
 */
#include "server/HttpMessages.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace server {
namespace {

constexpr std::size_t kLongestHead = 64 << 10;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

// Goes through unsigned char because tolower is undefined for the negative values that a plain
// char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Gives -1 for anything but a hex digit, which Unescape relies on to tell a broken escape from a
// good one.
int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// Undoes "%XX" escapes, leaving a broken one as it stands, and in a query turns "+" into a blank.
std::string Unescape(std::string_view text, bool inQuery) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The bound keeps both digits inside the text, so "%4" at the very end stays as it is. The
        // pass never looks again at what it wrote: "%2541" becomes "%41", not "A".
        if (text[at] == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 && HexDigit(text[at + 2]) >= 0) {
            plain += static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
            at += 2;
        } else {
            plain += inQuery && text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

// Splits at "&" and "=" before it unescapes, so that a "%26" or "%3D" within a value stays part of
// it. For "a=1&&b" it stores a as "1" and b as an empty text, and skips the empty pair.
void ReadQuery(std::string_view query, std::map<std::string, std::string>& into) {
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // The last pair has no "&" after it, so the step is capped at what is left: for "a=1" it
        // removes 3 characters, not 4.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // emplace keeps the first value of a name that comes twice.
        into.emplace(Unescape(pair.substr(0, equals), true),
                     equals == std::string_view::npos ? "" : Unescape(pair.substr(equals + 1), true));
    }
}

// Takes decimal digits and nothing else: a sign, a blank inside, trailing letters, an empty value
// or a number too large for size_t all end in a 400. The end pointer is compared because
// from_chars would stop quietly at the "x" of "12x".
std::size_t ReadLength(std::string_view text) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw BadRequest(400, "a body length of \"" + std::string(text) + "\"");
    }
    return length;
}

const char* StatusText(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "";
    }
}

// The "text/" types match by prefix and so may carry parameters such as a charset; the others must
// match exactly.
bool IsText(std::string_view contentType) {
    return contentType.starts_with("text/") || contentType == "application/json" ||
           contentType == "application/javascript" || contentType == "application/xml" ||
           contentType == "image/svg+xml";
}

/// A compressor kept for each thread and reset for each reply: making one allocates a quarter of a megabyte, which
/// the allocator then merges back under the lock that other threads' allocations wait for.
class Compressor {
public:
    Compressor() {
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own format, as "Content-Encoding: gzip" needs.
        ready = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    // The stream owns zlib's internal state, so a copy would free it a second time in the
    // destructor.
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor() {
        if (ready) deflateEnd(&stream);
    }

    /// Empty when it fails.
    std::string Gzip(std::string_view plain) {
        if (!ready || deflateReset(&stream) != Z_OK) return {};
        // deflateBound gives the worst case for this input, so one deflate call with Z_FINISH has
        // room to end the stream. The string is cut to the real size afterwards.
        std::string packed(deflateBound(&stream, plain.size()), '\0');
        // zlib declares its input pointer without const but does not write through it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
        stream.avail_in = static_cast<uInt>(plain.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return {};
        packed.resize(stream.total_out);
        return packed;
    }

private:
    z_stream stream{};
    bool ready = false;
};

std::string Gzip(std::string_view plain) {
    // One compressor for each thread, so calls need no lock although the stream changes with each
    // use.
    thread_local Compressor compressor;
    return compressor.Gzip(plain);
}

struct ByteRange {
    std::size_t first;
    std::size_t last;
};

/// "bytes=A-B", "bytes=A-" or "bytes=-N" of a body of that size; nullopt for a range past its end. Any other form,
/// several ranges among them, asks for the whole body.
std::optional<std::optional<ByteRange>> ReadRange(std::string_view header, std::size_t size) {
    constexpr std::string_view kUnit = "bytes=";
    if (!header.starts_with(kUnit) || header.find(',') != std::string_view::npos) return std::nullopt;
    header.remove_prefix(kUnit.size());
    const std::size_t dash = header.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<std::size_t> {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return value;
    };
    const std::optional<std::size_t> first = number(header.substr(0, dash));
    const std::optional<std::size_t> last = number(header.substr(dash + 1));
    if (!first && !last) return std::nullopt;
    // "bytes=-N" asks for the last N bytes: for 10 bytes, "bytes=-3" gives 7 to 9, and "bytes=-50"
    // is cut to 0 to 9.
    if (!first) {
        if (*last == 0 || size == 0) return std::optional<ByteRange>();
        return std::optional<ByteRange>(ByteRange{size - std::min(size, *last), size - 1});
    }
    if (last && *last < *first) return std::nullopt;
    // This also catches an empty body, so size - 1 below cannot wrap around. Of 10 bytes,
    // "bytes=4-" and "bytes=4-99" both give 4 to 9, while "bytes=12-" is past the end.
    if (*first >= size) return std::optional<ByteRange>();
    return std::optional<ByteRange>(ByteRange{*first, std::min(size - 1, last.value_or(size - 1))});
}

// Leaves out the blank line that ends the head, so that the caller can add headers first; each
// caller must append it.
std::string Head(int status, std::string_view contentType, std::size_t length, bool keepAlive) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) + "\r\n";
    if (!contentType.empty()) head.append("Content-Type: ").append(contentType).append("\r\n");
    head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (!keepAlive) head += "Connection: close\r\n";
    return head;
}

} // namespace

std::optional<RequestHead> ReadHead(std::string_view bytes) {
    const std::size_t end = bytes.find(kHeadEnd);
    if (end == std::string_view::npos) {
        // Without this limit a client that never sends the blank line would make the caller gather
        // bytes without end.
        if (bytes.size() > kLongestHead) throw BadRequest(431, "a head of over " + std::to_string(kLongestHead));
        return std::nullopt;
    }
    if (end > kLongestHead) throw BadRequest(431, "a head of " + std::to_string(end) + " bytes");

    RequestHead head;
    head.length = end + kHeadEnd.size();
    // Keeps the line break of the last header but not the blank line, so each line that nextLine
    // cuts ends in "\r\n" and the loop below stops when nothing is left.
    std::string_view rest = bytes.substr(0, end + 2);
    const auto nextLine = [&rest] {
        const std::size_t lineEnd = rest.find("\r\n");
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(lineEnd + 2);
        return line;
    };

    const std::string_view line = nextLine();
    const std::size_t firstBlank = line.find(' ');
    // The version follows the last blank and the method precedes the first. A single blank leaves
    // no room for a target, hence the refusal.
    const std::size_t lastBlank = line.rfind(' ');
    if (firstBlank == std::string_view::npos || lastBlank == firstBlank) {
        throw BadRequest(400, "a request line \"" + std::string(line.substr(0, 200)) + "\"");
    }
    head.method = line.substr(0, firstBlank);
    const std::string_view target = line.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    const std::string_view version = line.substr(lastBlank + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") throw BadRequest(400, "a version " + std::string(version));
    if (head.method != "GET" && head.method != "HEAD" && head.method != "POST") {
        throw BadRequest(405, "the method " + head.method.substr(0, 20));
    }
    if (!target.starts_with('/')) throw BadRequest(400, "a target \"" + std::string(target.substr(0, 200)) + "\"");

    Request& request = head.request;
    request.target = target;
    const std::size_t question = target.find('?');
    // The path is cut at "?" before unescaping, so a "%3F" in it does not start a query. A "+"
    // stays a plus here.
    request.path = Unescape(target.substr(0, question), false);
    request.name = request.path;
    if (question != std::string_view::npos) ReadQuery(target.substr(question + 1), request.query);

    std::optional<std::size_t> length;
    while (!rest.empty()) {
        const std::string_view field = nextLine();
        const std::size_t colon = field.find(':');
        // A line that starts with a blank would continue the header before it, an old folded form
        // that is refused here.
        if (colon == std::string_view::npos || colon == 0 || field.front() == ' ' || field.front() == '\t') {
            throw BadRequest(400, "a header line \"" + std::string(field.substr(0, 200)) + "\"");
        }
        const std::string name = Lower(field.substr(0, colon));
        const std::string_view value = Trim(field.substr(colon + 1));
        if (name == "content-length") {
            const std::size_t stated = ReadLength(value);
            // Two different lengths would leave it unclear where the body ends and the next
            // request begins. The same length stated twice passes.
            if (length && *length != stated) throw BadRequest(400, "two body lengths");
            length = stated;
        }
        // Content-Length is the only measure of a body here, so a chunked one could not be
        // delimited.
        if (name == "transfer-encoding") throw BadRequest(501, "a transfer coding " + std::string(value.substr(0, 40)));
        // Names are stored in lower case, as the lookups below spell them. A header sent twice
        // keeps its last value.
        request.headers[name] = value;
    }

    head.bodyLength = length.value_or(0);
    if (head.bodyLength > kLargestBody) throw BadRequest(413, "a body of " + std::to_string(head.bodyLength));
    head.expectsContinue = Lower(request.Header("expect")) == "100-continue" && head.bodyLength > 0;
    const std::string connection = Lower(request.Header("connection"));
    // HTTP/1.1 keeps the connection unless told to close it; HTTP/1.0 closes it unless asked to
    // keep it.
    head.keepAlive = version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
    return head;
}

std::string WriteReply(const RequestHead& head, const std::optional<Reply>& reply) {
    // Promises one byte and sends none.
    if (!reply) return Head(200, "text/plain", 1, false) + "\r\n";

    int status = reply->status;
    std::string_view body = reply->body;
    std::string extra;
    if (!reply->location.empty()) extra += "Location: " + reply->location + "\r\n";

    // HEAD is treated like GET here, so that its headers match those that the GET would get.
    const std::string range = head.method == "POST" ? "" : head.request.Header("range");
    std::optional<std::optional<ByteRange>> ranged;
    if (status == 200 && !range.empty()) ranged = ReadRange(range, body.size());
    // Declared out here because body may come to point into it and must stay valid until the bytes
    // are appended.
    std::string packed;
    if (ranged && !*ranged) {
        status = 416;
        extra += "Content-Range: bytes */" + std::to_string(body.size()) + "\r\n";
        body = {};
    } else if (ranged) {
        const ByteRange part = **ranged;
        // A part goes out uncompressed, since its offsets count bytes of the plain body.
        status = 206;
        extra += "Content-Range: bytes " + std::to_string(part.first) + "-" + std::to_string(part.last) + "/" +
                 std::to_string(body.size()) + "\r\n";
        body = body.substr(part.first, part.last - part.first + 1);
    } else if (!body.empty() && IsText(reply->contentType) &&
               Lower(head.request.Header("accept-encoding")).find("gzip") != std::string::npos &&
               !(packed = Gzip(body)).empty()) {
        extra += "Content-Encoding: gzip\r\n";
        body = packed;
    }

    std::string bytes = Head(status, status == 416 ? "" : reply->contentType, body.size(), head.keepAlive) + extra;
    bytes += "\r\n";
    // Content-Length above still states the size of the body that a HEAD reply leaves out.
    if (head.method != "HEAD") bytes.append(body);
    return bytes;
}

std::string WriteRefusal(int status) { return Head(status, "", 0, false) + "\r\n"; }

} // namespace server
