/*
 * Converts between bytes and base64 text with OpenSSL's block functions, which write into buffers
 * sized by the caller, so each direction computes the size first and trims the result afterwards.
 */
#include "foundation/Base64.h"

#include <openssl/evp.h>

namespace velisto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

} // namespace

std::string base64_encode(std::string_view bytes) {
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
}

std::string base64_encode(const unsigned char* bytes, unsigned length) {
    // Each started group of 3 bytes gives 4 characters, and the encoder also writes a closing
    // zero: 4 bytes need 8 + 1, and the returned length of 8 cuts the zero off.
    std::string text((std::size_t{length} + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), bytes, static_cast<int>(length)));
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string digits(text.substr(0, text.find_first_not_of(kAlphabet)));
    // Counted before the fill: "QUI=" leaves 3 digits, thus 2 bytes. Filled up to "QUIA" they
    // decode to 3 bytes, of which the last is cut.
    const std::size_t byteCount = digits.size() * 3 / 4;
    // The decoder takes whole groups only: fill the last one with zero bits, and cut what they yield.
    digits.resize((digits.size() + 3) / 4 * 4, kAlphabet.front());

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    bytes.resize(byteCount);
    return bytes;
}

} // namespace velisto
