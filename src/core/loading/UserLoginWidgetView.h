/*
 * Declares the login choice, the model that supplies its picture and the delegate that hears the
 * answer.
 */
#pragma once

#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class UserLoginViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyUserAcceptedLogin() = 0;
    virtual void NotifyUserRejectedLogin() = 0;
};

// The view reads the address once, when it creates the picture, so it has to be set before the
// layout is built.
class UserLoginWidgetModel : public TWWidgetModel {
public:
    const std::string& GetProfilePicUrl() const { return profilePicUrl; }
    void SetProfilePicUrl(const std::string& url) { profilePicUrl = url; }

private:
    std::string profilePicUrl;
};

/// Offers the choice between the social network's login and playing as a guest.
class UserLoginWidgetView : public TWWidgetView {
public:
    UserLoginWidgetView(std::string widgetId, UserLoginViewDelegate* delegate)
        : TWWidgetView(std::move(widgetId)), delegate(delegate) {}

    void OnViewLoad() override;
    // The animation is made anew at each load, so none is kept between loads.
    void OnViewUnload() override { animation = nullptr; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    VLSDrawable* AddProfilePicture(const LayoutEntry& entry);
    void OnFBButtonClicked();
    void GuestButtonClicked();

    // The view does not keep its delegate alive, and checks for it before each call.
    Weak<UserLoginViewDelegate> delegate;
    Ref<tarnwick::TWAnimationSequenceV2> animation;
};

} // namespace velisto
