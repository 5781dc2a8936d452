#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/text/VLSTextFieldDelegate.h"
#include "features/accounts/AccountFormView.h"
#include "features/accounts/AccountForms.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWEmailConnectConfig : public velisto::TWWidgetModel {
public:
    TWEmailConnectConfig(std::string fontName, int fontSize, EngineRgb textColour, EngineRgb placeholderColour)
        : fontName(std::move(fontName)), fontSize(fontSize), textColour(textColour),
          placeholderColour(placeholderColour) {}

    std::string fontName;
    /// Where the form was opened from ("giftcenter", ...).
    std::string origin;
    /// The popup that opens again when the form goes; empty for none.
    std::string returnPopup;
    int fontSize = 0;
    /// Saved as "EmailConnectWithoutReward" rather than "EmailConnect".
    bool withoutReward = false;
    EngineRgb textColour;
    EngineRgb placeholderColour;
};

/// The form of "TWEmailConnectPopup": an address typed twice and a first and last name, stored with the player
/// service as an e-mail connect, with a reward when it was opened from the gift centre.
class TWEmailConnectWidget : public accounts::AccountFormView,
                             public velisto::TWWidgetViewParentWrapper,
                             public velisto::VLSTextFieldDelegate,
                             public TWUserDataUIRefreshDelegate {
public:
    static constexpr const char* kWidgetName = "TWEmailConnectWidget";

    /// From the popup's entry of the parameters that the game delegate keeps by popup name, which it uses up.
    static velisto::Owned<velisto::TWWidgetView> Create(EngineDictionary* keptParameters);

    TWEmailConnectWidget();

    void OnInitcompleted() override { isLoaded = true; }
    void OnViewUnload() override;
    void OnViewUpdate() override;
    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void ClosingParent() override;

    void OnBtnSavePresssed();
    bool CheckInputDetails();
    static bool CheckForValidEmailid(const std::string& text) { return accounts::HasEmailShape(text); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    TWEmailConnectConfig& Model() const { return *GetModel<TWEmailConnectConfig>(); }
    velisto::VLSTextFieldTTF* AddField(const velisto::LayoutEntry& entry, const std::string& placeholder);
    std::string TextOf(const Weak<velisto::VLSTextFieldTTF>& field) const;
    /// Whether the two addresses disagree, for the message of the field just left.
    bool Mismatch(const std::string& otherField) const;
    void Report(const std::string& label) const;

    Weak<velisto::VLSTextFieldTTF> activeTextField;
    Weak<velisto::VLSTextFieldTTF> emailField;
    Weak<velisto::VLSTextFieldTTF> confirmField;
    Weak<velisto::VLSTextFieldTTF> firstNameField;
    Weak<velisto::VLSTextFieldTTF> lastNameField;
    std::string firstName;
    std::string lastName;
    std::string email;
    /// Signed in with the social network when the form was made.
    bool isSocialPlayer = false;
    bool isLoaded = false;
    const accounts::KeyboardLift lift{this};
};

} // namespace tarnwick
