#pragma once

#include <string>

namespace server {

/// As 32 lower-case hexadecimal digits.
std::string Md5(const std::string& bytes);
/// The MD5 of the whole file at that path, or empty when it cannot be opened.
std::string Md5OfFile(const std::string& path);
/// The "hashKey" that goes with a result text for the app of that package id.
std::string ReplyDigest(const std::string& resultText, const std::string& packageName);
/// How the device's store signs a purchase receipt; the server checks a receipt by it before it books anything.
std::string StoreSignature(const std::string& receipt);
/// 32 unguessable hexadecimal digits.
std::string RandomToken();

} // namespace server
