#pragma once

namespace goldparlor {

/// The lounge's page in the web view.
class LoungeWebViewScreen {
public:
    /// True once the page has been unloaded, or while there is none.
    static bool getIsWebviewUnloaded();
};

} // namespace goldparlor
