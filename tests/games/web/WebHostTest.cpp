/*
 * Reads back the texts posted to the web page and computes the expected signature independently,
 * so tests can compare both.
 */
#include "tests/games/web/WebHostTest.h"

#include "foundation/Settings.h"
#include "server/Digests.h"

namespace test {

std::string WebHostTest::Salt() { return velisto::GetSettings().webMessageSalt; }

std::string WebHostTest::Unsigned(const std::string& signedText) {
    const std::size_t at = signedText.rfind(",\"hashValue\":\"");
    return at == std::string::npos ? signedText : signedText.substr(0, at) + "}";
}

std::string WebHostTest::HashOf(const std::string& signedText) {
    const std::size_t at = signedText.rfind(",\"hashValue\":\"");
    // The marker is 14 characters long and an MD5 in hex is 32.
    return at == std::string::npos ? "" : signedText.substr(at + 14, 32);
}

std::string WebHostTest::Signed(const std::string& json, const std::string& machine, const std::string& user) {
    // The digest covers the JSON with its closing brace, which the signed text moves behind the
    // hash: {"a":1} becomes {"a":1,"hashValue":"..."}. The JSON must be an object with at least
    // one member.
    return json.substr(0, json.size() - 1) + ",\"hashValue\":\"" +
           server::Md5(machine + "|" + json + "|" + user + Salt()) + "\"}";
}

std::vector<std::string> WebHostTest::PostedToPage() {
    std::vector<std::string> texts;
    for (const auto& call : Java().CallsTo("PostMessagesToTWMachine")) texts.push_back(call.Text(0));
    return texts;
}

std::string WebHostTest::LastPostedToPage() {
    const std::vector<std::string> texts = PostedToPage();
    return texts.empty() ? "" : texts.back();
}

} // namespace test
