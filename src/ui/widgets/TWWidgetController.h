#pragma once

#include "engine/base/Weak.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

#include <string>

namespace velisto {

/// Links a model and its view under a name, and drives the view's refresh. It owns neither of them.
class TWWidgetController : public virtual CallbackTarget {
public:
    TWWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name);
    ~TWWidgetController() override;

    /// Call once per update: every 60th call refreshes the view.
    virtual void RefreshUIOnUpdate(long long elapsed);
    virtual void OnControllerAdded() {}
    virtual void OnControllerRemoved() {}

    /// Loads a little more of a lazy view, then runs its update pass.
    void RefreshUI();
    void NotifyUIUpdate(const std::string& message);
    void ReloadView();

    const std::string& GetControllerName() const { return controllerName; }
    /// Empty while not registered.
    const std::string& GetWidgetManagerName() const { return widgetManagerName; }
    bool GetAutoRemoveStatus() const { return autoRemove; }

    template <class T = TWWidgetModel>
    T* GetModel() const {
        return dynamic_cast<T*>(model.Get());
    }

    template <class T = TWWidgetView>
    T* GetView() const {
        return dynamic_cast<T*>(view.Get());
    }

    /// For the widgets manager.
    void ControllerAdded(std::string name, bool removeWithView);
    void ControllerRemoved();
    /// For the view, as it goes. Deletes a controller that was registered with automatic removal.
    void AuotRemove();

private:
    static constexpr int kUpdatesPerRefresh = 60;

    bool autoRemove = false;
    std::string controllerName;
    std::string widgetManagerName;
    Weak<TWWidgetModel> model;
    Weak<TWWidgetView> view;
    int refreshCountdown = kUpdatesPerRefresh;
};

/// The controller of a widget that needs nothing but the refresh.
class TWGenericWidgetController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
};

} // namespace velisto
