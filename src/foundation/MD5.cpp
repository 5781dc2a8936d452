#include "foundation/MD5.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <openssl/evp.h>

#include <memory>

namespace {

/// Looked up once: asked for by name at each digest, the algorithm is looked up again every time, which costs more
/// than digesting a short text.
const EVP_MD* Md5() {
    static const EVP_MD* const fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return fetched ? fetched : EVP_md5();
}

// Set once the thread's kept context is freed. A thread's objects go before the statics' destructors and the exit
// handlers run, which may still digest a text: those digest it without a kept context.
thread_local bool threadContextGone = false;

struct ThreadContext {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~ThreadContext() {
        EVP_MD_CTX_free(context);
        threadContextGone = true;
    }
};

/// A context a thread, kept: making and freeing one costs as much as digesting a short text. Null once it is gone.
EVP_MD_CTX* KeptContext() {
    if (threadContextGone) return nullptr;
    thread_local ThreadContext kept;
    return kept.context;
}

std::string Digest(std::string_view bytes) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    unsigned char digest[16] = {};
    EVP_MD_CTX* const context = KeptContext();
    if (!context || !EVP_DigestInit_ex(context, Md5(), nullptr) ||
        !EVP_DigestUpdate(context, bytes.data(), bytes.size()) || !EVP_DigestFinal_ex(context, digest, nullptr)) {
        EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, Md5(), nullptr);
    }

    std::string text(2 * sizeof(digest), '0');
    for (std::size_t index = 0; index < sizeof(digest); ++index) {
        text[2 * index] = kHexDigits[digest[index] >> 4];
        text[2 * index + 1] = kHexDigits[digest[index] & 0xF];
    }
    return text;
}

} // namespace

std::string MD5::digestString(const std::string& text) { return Digest(text.c_str()); }

std::string MD5::digestFile(const std::string& path) {
    std::string digest = Digest(engine::files::Read(path).value_or(""));
    engine::Log("hex_output %s", digest.c_str());
    return digest;
}
