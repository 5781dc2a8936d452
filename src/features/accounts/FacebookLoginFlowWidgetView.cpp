/*
 * Eases a shown progress towards the game loader's own on each update, and feeds the meter, the
 * percentage and the stage text from that eased value. The same value decides when the player's
 * picture is requested and when the end is reported to the controller's delegate, each guarded by
 * a flag. CreateEntry fills the weak members from the layout, and the updates skip those that the
 * layout did not supply.
 */
#include "features/accounts/FacebookLoginFlowWidgetView.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "data/player/TWUserDataManager.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/assets/TWProfilePicLoader.h"
#include "ui/widgets/TWMeterObject.h"

#include <cmath>

namespace velisto {
namespace {

using tarnwick::TWMeterObject;
using tarnwick::TWProfilePicLoader;

// Each update closes one thirtieth of the gap to the loader's progress. If that jumps from 0 to 1,
// the meter shows about 0.03 after one update and 0.64 after thirty.
constexpr float kEasing = 30;
constexpr float kPictureFrom = 0.6F;
// The eased value creeps towards 1 by ever smaller steps, so the end is tested just below it. From
// 0, with the loader already at 1, it takes 136 updates to get past this mark.
constexpr float kCompleteAbove = 0.99F;
constexpr float kCircleStep = 4;
constexpr int kLabelWidth = 200;
constexpr int kPictureSize = 150;
/// Stages share the way to 90 %, the last one beginning there.
constexpr int kStagesSpan = 90;

// Folders are created in the order given, so list a parent before its child.
void CreateFolders(std::initializer_list<const char*> folders) {
    for (const char* folder : folders)
        VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments(folder));
}

// The name becomes part of a path, which is why RequestPicture checks each id with
// IsSafePathComponent before it gets here.
std::string PictureFile(const std::string& folder, const std::string& name) {
    return VLSFileSaverAdapter::GetFilePathInDocuments(folder + "/" + VLSUtils::AppendSuffix("PI_" + name, "jpeg"));
}

} // namespace

Owned<TWWidgetView> FacebookLoginFlowWidgetView::Create(std::vector<std::string> progressTexts,
                                                        const std::string& layoutName) {
    auto model = MakeModel<FacebookLoginFlowWidgetModel>(layoutName);
    model->progressTexts = std::move(progressTexts);
    model->fontConfigFile = _fontConfigFile;
    return MakeWidget<FacebookLoginFlowWidgetView>(std::move(model));
}

FacebookLoginFlowWidgetView::FacebookLoginFlowWidgetView() : TWWidgetView("FacebookLoginWidget") {
    LoadFontConfig(_fontConfigFile);
}

// An unknown or missing login type gives an empty title.
std::string FacebookLoginFlowWidgetView::ConnectingTitle(const std::string& loginType) {
    if (loginType == "facebook") return "CONNECTING TO FACEBOOK";
    if (loginType == "apple") return "CONNECTING TO APPLE";
    if (loginType == "google") return "CONNECTING TO GOOGLE";
    return loginType == "email" ? "CONNECTING TO EMAIL" : "";
}

VLSDrawable* FacebookLoginFlowWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto label = [this](Weak<TWBMFontLabel>& member) {
        // The reference is to a field of this widget, not to a local, so it stays valid after the
        // outer lambda has returned.
        return [this, &member](const LayoutEntry& e) {
            TWBMFontLabel* made = AddLabel(e);
            if (made) made->SetWidth(kLabelWidth);
            member = made;
            return made;
        };
    };
    return Build(entry, {
                            {"Animations", "*", AsSprite()},
                            {"Image", "ProfileFrame", AsSprite()},
                            {"Image", "UsersImage", AsSprite<TWProfilePicLoader>().Into(profilePicture)},
                            {"Meter", "*", AsSprite<TWMeterObject>().Into(meter).Then([](TWMeterObject* made) {
                                 made->SetMeterTo(0);
                             })},
                            {"LoadingCircle", "*", AsSprite().Into(loadingCircle)},
                            {"Text", "progression", label(progressionLabel)},
                            {"Text", "userText", label(userTextLabel)},
                            {"Label", "Title", AsLabel(ConnectingTitle(UserDefaults().getString("LOGIN_TYPE")))},
                        });
}

// The whole-number step is the percentage that each stage lasts. Four texts give 90 / 3 = 30, so a
// progress of 0.5 is index 1 (50 / 30, cut down) and 0.95 is index 3, the last text.
std::string FacebookLoginFlowWidgetView::StageText(const std::vector<std::string>& texts, float progress) {
    const int count = static_cast<int>(texts.size());
    const int step = count > 1 ? kStagesSpan / (count - 1) : 0;
    // A list of fewer than two texts, or of more than 91, has a step of 0. Leaving here avoids
    // dividing by it, and means that a single text is not shown.
    if (step == 0) return {};
    const int index = progress > 0 ? static_cast<int>(progress * 100 / static_cast<float>(step)) : 0;
    return index >= 0 && index < count ? texts[static_cast<std::size_t>(index)] : std::string();
}

void FacebookLoginFlowWidgetView::OnViewUpdate() {
    tarnwick::TWGameLoader* loader = tarnwick::TWGame::GetGameLoader();
    // Without a loader the target is 0, so the shown progress sinks back gradually instead of
    // jumping.
    const float progress = loader ? loader->GetProgression() : 0;
    shownProgress += (progress - shownProgress) / kEasing;
    ShowMeterObjectUpdates(shownProgress);
    if (progressionLabel) {
        // The cast cuts off the fraction: 0.996 reads as 99 %, so the end can be reported before
        // 100 is ever shown.
        UpdateLoadingProgressionText("PLEASE WAIT... " + std::to_string(static_cast<int>(shownProgress * 100)) + " %");
    }
    if (userTextLabel) {
        const auto* model = GetModel<FacebookLoginFlowWidgetModel>();
        ShowUserInformationUpdates(model ? StageText(model->progressTexts, shownProgress) : std::string());
    }
    if (loadingCircle) loadingCircle->SetRotation(loadingCircle->GetRotation() - kCircleStep);
}

// Google's picture, when both apply, is the one that stays.
bool FacebookLoginFlowWidgetView::RequestPicture() {
    if (!profilePicture) return false;
    bool requested = false;
    tarnwick::TWFacebookAdapter& social = *tarnwick::TWFacebookAdapter::GetInstance();
    if (const std::string id = social.GetUserID(); social.IsLoggedIn() && IsSafePathComponent(id)) {
        CreateFolders({"Assets", "Assets/FBPlayerIcons"});
        profilePicture->Init(VLSUtils::GetFacebookProfilePicURL(id, "square", kPictureSize, kPictureSize, ""),
                             PictureFile("Assets/FBPlayerIcons", id), true);
        requested = true;
    }
    // The Google picture's file is named after the player's blob id: 77 becomes GP_77 here and
    // PI_GP_77 in PictureFile, before the suffix.
    const std::string blobId = tarnwick::TWUserDataManager::GetInstance()->GetBlobID();
    if (tarnwick::TWSocialLoginAdapter::GetInstance()->GetGoogleSignInStatus() && IsSafePathComponent(blobId)) {
        CreateFolders({"Assets", "Assets/GooglePlayerIcons"});
        profilePicture->Init(UserDefaults().getString("GOOGLE_PROFILEPIC_URL"),
                             PictureFile("Assets/GooglePlayerIcons", "GP_" + blobId), true);
        requested = true;
    }
    return requested;
}

void FacebookLoginFlowWidgetView::ShowMeterObjectUpdates(float progress) {
    // The flag takes the result of the request. While no login qualifies, or the layout has no
    // picture, it stays false and the request is tried again on every update above the mark.
    if (progress > kPictureFrom && !pictureRequested) pictureRequested = RequestPicture();
    if (meter) meter->SetMeterTo(progress);
    // The flag is only exchanged once the progress is past the mark, and is set before the
    // delegate is called, so neither later updates nor a call back into this method can report the
    // end twice. It is used up even if there is no controller or delegate to tell.
    if (progress > kCompleteAbove && !std::exchange(flowCompleted, true)) {
        const auto* controller = GetController<FacebookLoginFlowController>();
        if (FacebookLoginFlowWidgetViewDelegate* delegate = controller ? controller->GetDelegate() : nullptr)
            delegate->FBLoadingFlowComplete();
    }
}

void FacebookLoginFlowWidgetView::UpdateLoadingProgressionText(const std::string& text) {
    if (progressionLabel) progressionLabel->SetText(text);
}

void FacebookLoginFlowWidgetView::ShowUserInformationUpdates(const std::string& text) {
    if (userTextLabel) userTextLabel->SetText(text);
}

} // namespace velisto
