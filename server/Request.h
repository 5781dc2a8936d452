#pragma once

#include <map>
#include <string>

namespace server {

/// One HTTP request, as handlers see it and as it is recorded.
struct Request {
    /// The JSON-RPC method, or else the path.
    std::string name;
    std::string path;
    /// The path and the query as they were sent.
    std::string target;
    std::map<std::string, std::string> query;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    // Empty when absent.
    std::string Query(const std::string& key) const { return query.contains(key) ? query.at(key) : ""; }
    std::string Header(const std::string& key) const { return headers.contains(key) ? headers.at(key) : ""; }
};

struct Reply {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
    /// Where a redirect leads.
    std::string location = {};
};

} // namespace server
