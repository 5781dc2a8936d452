#pragma once

#include "host/Component.h"

#include <functional>

namespace host {

/// Where the app's links go. Nothing opens until the window supplies a launcher.
class Browser : public Component {
public:
    using Launcher = std::function<void(const std::string& url)>;

    void SetLauncher(Launcher newLauncher) { launcher = std::move(newLauncher); }

    /// A link may come from a web page, so only web and mail addresses reach the desktop.
    void Open(const std::string& url) const {
        const bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
        if (allowed && launcher) launcher(url);
    }

private:
    Launcher launcher;
};

} // namespace host
