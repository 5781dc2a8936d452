#pragma once

#include <string>

class EngineDictionary;
class EngineObject;

namespace tarnwick {

/// A server reply kept in the documents folder exactly as it came, with the time stamp that it was served under.
struct ReplyCache {
    const char* fileName;
    /// The user default that holds the stamp.
    const char* stampKey;

    bool HasStamp(const std::string& stamp) const;
    /// Takes the client's raw response; one without a result is not kept.
    void Save(const EngineObject* response, const std::string& stamp) const;
    /// The reply's result, autoreleased; null when the file is missing or damaged.
    EngineDictionary* Load() const;

    /// The result of a reply text whose digest is right and whose result is an object, otherwise null.
    static EngineDictionary* VerifiedResult(const std::string& replyText);
};

} // namespace tarnwick
