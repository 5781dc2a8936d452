#include "server/Digests.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace server {
namespace {

using Block = std::array<unsigned char, 16>;

std::string Hex(const Block& block) {
    char text[2 * sizeof block + 1];
    for (std::size_t index = 0; index < block.size(); ++index) std::snprintf(text + 2 * index, 3, "%02x", block[index]);
    return text;
}

/// Sixteen letters, stepped from the byte sum of the package id.
std::string ReplyKey(const std::string& packageName) {
    int state = std::accumulate(packageName.begin(), packageName.end(), 0,
                                [](int sum, unsigned char byte) { return sum + byte; });
    std::string key;
    while (key.size() < 16) {
        state = (31 * state + 17) % 65521;
        const int letter = state % 52;
        key += static_cast<char>(letter < 26 ? 'a' + letter : 'A' + letter - 26);
    }
    return key;
}

} // namespace

std::string Md5(const std::string& bytes) {
    Block digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return Hex(digest);
}

std::string Md5OfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    // Read in blocks: a pack of megabytes read a character at a time is most of what a start asks of the server.
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Md5(bytes.str());
}

std::string ReplyDigest(const std::string& resultText, const std::string& packageName) {
    return Md5(resultText + "|" + ReplyKey(packageName));
}

std::string StoreSignature(const std::string& receipt) {
    // The store's key, which it shares with the game's own servers and never with the app.
    static constexpr char kStoreKey[] = "kelp-forest-billing-2f81c0";
    return Md5(receipt + "|" + kStoreKey);
}

std::string RandomToken() {
    Block bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of random numbers");
    return Hex(bytes);
}

} // namespace server
