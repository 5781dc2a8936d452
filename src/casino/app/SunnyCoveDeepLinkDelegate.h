#pragma once

#include "casino/TWDeepLinkHandler.h"

namespace sunnyCove {

/// This app's deep-link ids. Nothing installs it: the links of the launch parameters go through `TWUserDataManager`.
class SunnyCoveDeepLinkDelegate : public tarnwick::TWDeepLinkHandler {
public:
    static constexpr const char* kPURCHASE_CART = "PURCHASE_CART";
    static constexpr const char* kFB_CONNECT = "FB_CONNECT";
    static constexpr const char* kLTEM_SALE = "LTEM_SALE";
    // These two open nothing on this platform.
    static constexpr const char* kPUSH_NOTIF_PERMISSION = "PUSH_NOTIF_PERMISSION";
    static constexpr const char* kRATE_US_POPUP = "RATE_US_POPUP";

    void LoadPopup(const std::string& id) override;
    void NavigateToScreen(const std::string& id) override;
    void HandleEvent(const std::string& id) override;
    std::string GetEventType(const std::string&) override { return {}; }
};

} // namespace sunnyCove
