#pragma once

#include "host/Component.h"

#include <functional>
#include <string>

namespace host {

/// Where the app's links go. Nothing opens until the window supplies a launcher; from then on, a link that cannot
/// be opened is told to the complaint, with the reason.
class Browser : public Component {
public:
    /// Opens the address, or says why it could not.
    using Launcher = std::function<std::string(const std::string& url)>;
    using Complaint = std::function<void(const std::string& url, const std::string& reason)>;

    void SetLauncher(Launcher newLauncher) { launcher = std::move(newLauncher); }
    void SetComplaint(Complaint newComplaint) { complaint = std::move(newComplaint); }

    /// A link may come from a web page, so only web and mail addresses reach the desktop.
    void Open(const std::string& url) const {
        if (!launcher) return;
        const bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
        const std::string reason = allowed ? launcher(url) : "only web and mail addresses open outside the game";
        if (!reason.empty() && complaint) complaint(url, reason);
    }

private:
    Launcher launcher;
    Complaint complaint;
};

} // namespace host
