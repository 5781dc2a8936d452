#pragma once

#include "display/sprites/VLSDrawable.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <string>
#include <vector>

namespace tarnwick {
class TWMeterObject;
class TWProfilePicLoader;
} // namespace tarnwick

namespace velisto {

/// Told once when the shown progress has reached the end.
class FacebookLoginFlowWidgetViewDelegate : public virtual CallbackTarget {
public:
    virtual void FBLoadingFlowComplete() = 0;
};

class FacebookLoginFlowWidgetModel : public TWWidgetModel {
public:
    void SetProfilePicUrl(const std::string& url) { profilePicUrl = url; }

    std::string profilePicUrl;
    /// The texts of the stages, in order.
    std::vector<std::string> progressTexts;
};

class FacebookLoginFlowController : public TWWidgetController {
public:
    FacebookLoginFlowController(TWWidgetModel* model, TWWidgetView* view, std::string name,
                                FacebookLoginFlowWidgetViewDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    FacebookLoginFlowWidgetViewDelegate* GetDelegate() const { return delegate; }

private:
    Weak<FacebookLoginFlowWidgetViewDelegate> delegate;
};

/// The progress of a reload after a social login: a connecting title for the login, a meter and a percentage that
/// follow the loading smoothly, the stage's text, a turning circle and, past 60 %, the player's picture.
class FacebookLoginFlowWidgetView : public TWWidgetView {
public:
    static constexpr const char* _fontConfigFile = "FacebookLoginFontConfig.json";

    /// The texts are the stages, in order.
    static Owned<TWWidgetView> Create(std::vector<std::string> progressTexts, const std::string& layoutName);

    FacebookLoginFlowWidgetView();

    void OnViewUpdate() override;
    /// Follows this progress, 0 to 1, on the meter; asks for the picture once past 60 %, and reports the end once
    /// past 99 %.
    void ShowMeterObjectUpdates(float progress);
    void UpdateLoadingProgressionText(const std::string& text);
    void ShowUserInformationUpdates(const std::string& text);

    /// The stage text for a shown progress; empty outside the list.
    static std::string StageText(const std::vector<std::string>& texts, float progress);
    /// "CONNECTING TO ..." for the login type of the user defaults.
    static std::string ConnectingTitle(const std::string& loginType);

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    bool RequestPicture();

    Weak<tarnwick::TWMeterObject> meter;
    Weak<TWBMFontLabel> progressionLabel;
    Weak<TWBMFontLabel> userTextLabel;
    Weak<tarnwick::TWProfilePicLoader> profilePicture;
    Weak<VLSBasicObject> loadingCircle;
    float shownProgress = 0;
    bool pictureRequested = false;
    bool flowCompleted = false;
};

} // namespace velisto
