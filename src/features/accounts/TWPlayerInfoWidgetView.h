#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/text/VLSTextFieldDelegate.h"
#include "engine/base/EngineObject.h"
#include "features/accounts/AccountForms.h"
#include "ui/popups/TWGenericPopupContainer.h"

#include <cstdint>
#include <string>

namespace velisto {
class VLSTextFieldTTF;
}

namespace tarnwick {

class TWMeterObject;
class TWProfilePicLoader;

/// What the profile card shows of the player, read once when the card is made.
class TWPlayerInfoWidgetModel : public velisto::TWWidgetModel {
public:
    static constexpr const char* _fontConfigFile = "TWPlayerInfoWidgetView.json";
    static constexpr const char* kGuestName = "Guest";

    TWPlayerInfoWidgetModel();

    std::string playerName;
    std::int64_t coins = 0;
    std::int64_t level = 0;
};

/// The head of the player's profile: picture, name, coins, level and VIP tier, the days played in a row, and the
/// player's own new name, which the player service's word filter must pass.
class TWPlayerInfoWidgetView : public TWGenericPopupContainerView,
                               public velisto::VLSTextFieldDelegate,
                               public TWUserDataUIRefreshDelegate {
public:
    static constexpr std::size_t kShownNameBytes = 11;
    static constexpr std::size_t kNameBytes = 15;

    explicit TWPlayerInfoWidgetView(const std::string& widgetId);

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    void SetProfilePic();
    /// What an avatar chooser calls after a change.
    void RefreshUIAfterAvatarUpdation() { SetProfilePic(); }

    /// The first 11 bytes and "..." for a longer name, cut back to a whole character.
    static std::string GetTrimmedName(const std::string& name);
    /// Whether the typed name may be confirmed; switches the confirm button to match.
    bool CheckForValidName(const std::string& name);

    void PerformBenefitButtonTap();
    void OnNameEditButtonClicked();
    void OnConfirmNameButtonClicked();
    void OnAvatarEditButtonClicked();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    VLSDrawable* AddProfileEntry(const velisto::LayoutEntry& entry);
    VLSDrawable* AddNameField(const velisto::LayoutEntry& entry);
    VLSDrawable* AddLevelMeter(const velisto::LayoutEntry& entry);
    VLSDrawable* AddTierBadge(const velisto::LayoutEntry& entry);
    void LeaveRenameMode();
    void AcceptName(const std::string& typed);
    std::string FieldText() const;

    Weak<TWProfilePicLoader> profilePicLoader;
    Weak<TWMeterObject> levelMeter;
    Weak<velisto::VLSTextFieldTTF> nameTextField;
    Weak<velisto::VLSTextFieldTTF> activeTextField;
    /// Touches wait until the whole card is built.
    bool takesTouches = false;
    bool awaitingNameCheck = false;
    accounts::KeyboardLift lift{this};
};

/// How an avatar chooser is handed the card, under "delegate": a link that does not keep the card alive.
class TWPlayerInfoCardLink : public EngineObject {
public:
    explicit TWPlayerInfoCardLink(TWPlayerInfoWidgetView* card) : card(card) {}

    Weak<TWPlayerInfoWidgetView> card;
};

} // namespace tarnwick
