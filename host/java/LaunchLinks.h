#pragma once

#include "host/Component.h"

#include <string>

namespace host {

/// The link that opened the app, or that a message or notification opened while it ran: base64 of a JSON object,
/// as the activity hands it to the game, until the game clears it.
class LaunchLinks : public Component {
public:
    const std::string& GetEncoded() const { return encoded; }
    void SetEncoded(std::string link) { encoded = std::move(link); }
    void Clear() { encoded.clear(); }

private:
    std::string encoded;
};

} // namespace host
