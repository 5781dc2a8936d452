#pragma once

#include <string>

/// MD5 digests as 32 lower-case hexadecimal digits. Safe on any thread.
class MD5 {
public:
    /// Of the text up to its first NUL byte.
    static std::string digestString(const std::string& text);
    /// An unreadable file digests as an empty one.
    static std::string digestFile(const std::string& path);
};
