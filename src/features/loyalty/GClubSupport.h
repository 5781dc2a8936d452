#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

#include <string>

namespace sunnyCove {

/// The players-club support popup, over the club-linking popup: the club's contact page for a forgotten number, the
/// club's section of the support pages, and a close button back to the linking.
class GClubSupport : public SCCPopupScreen {
public:
    /// The key names the section of the support pages that it opens.
    explicit GClubSupport(std::string supportKey) : SCCPopupScreen(true), supportKey(std::move(supportKey)) {}

    static Ref<tarnwick::TWPopupScreen> Create(const std::string& supportKey);

    void LoadContent() override;

    void OnForgotMyNumberBtnClicked();
    void OnMoreQuestionsBtnClicked();
    void OnCloseBtnClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void ArrangeLayouts();

    std::string supportKey;
};

} // namespace sunnyCove
