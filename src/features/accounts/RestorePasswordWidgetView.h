/*
 * Declares the forgotten-password form and the model that holds its text style. The form is its
 * own delegate for the text field, the service's answer and the popup's closing, and its flags
 * record what has to be undone when it goes.
 */
#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/text/VLSTextFieldDelegate.h"
#include "features/accounts/AccountFormView.h"
#include "features/accounts/AccountForms.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class TWButton;

// Text style of the address field, set once in Create and read when the field is built.
class RestorePasswordWidgetModel : public velisto::TWWidgetModel {
public:
    // Inside the initialisers the bracketed names are the parameters, so the move empties the
    // parameter and not the member.
    RestorePasswordWidgetModel(std::string fontName, int fontSize, EngineRgb textColour, EngineRgb placeholderColour)
        : fontName(std::move(fontName)), fontSize(fontSize), textColour(textColour),
          placeholderColour(placeholderColour) {}

    std::string fontName;
    int fontSize = 0;
    EngineRgb textColour;
    EngineRgb placeholderColour;
};

/// The forgotten-password form: one address, checked, for which the server mails a way to set a new password.
class RestorePasswordWidgetView : public accounts::AccountFormView,
                                  public velisto::TWWidgetViewParentWrapper,
                                  public velisto::VLSTextFieldDelegate,
                                  public TWUserDataUIRefreshDelegate {
public:
    static constexpr const char* kWidgetName = "RestorePasswordWidget";

    static velisto::Owned<velisto::TWWidgetView> Create();

    RestorePasswordWidgetView() : AccountFormView(kWidgetName) {}

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void ClosingParent() override;

    void OnSendBtnClicked();
    // Static and free of view state, so an address can be checked without a form.
    static bool CheckForValidEmailid(std::string text) { return accounts::IsValidEmailAddress(text); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    Weak<velisto::VLSTextFieldTTF> emailField;
    // The field that has the keyboard, or null when none has.
    Weak<velisto::VLSTextFieldTTF> activeTextField;
    Weak<TWButton> sendButton;
    // Set by OnInitcompleted. A view unloaded before that has nothing to undo.
    bool isLoaded = false;
    /// This form has hidden the web views and not shown them again yet.
    bool hidingWebViews = false;
    // Bound to this view for its whole life; raised on keyboard attach, lowered on detach.
    const accounts::KeyboardLift lift{this};
};

} // namespace tarnwick
