#include "foundation/MD5.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <openssl/evp.h>

namespace {

std::string Digest(std::string_view bytes) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    unsigned char digest[16] = {};
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr);

    std::string text;
    for (const unsigned char byte : digest) text += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return text;
}

} // namespace

std::string MD5::digestString(const std::string& text) { return Digest(text.c_str()); }

std::string MD5::digestFile(const std::string& path) {
    std::string digest = Digest(engine::files::Read(path).value_or(""));
    engine::Log("hex_output %s", digest.c_str());
    return digest;
}
