#pragma once

#include "ui/widgets/TWWidgetController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velisto {

/// The registry through which any code reaches a live widget by its controller's name. It owns the controllers.
class TWWidgetsManager {
public:
    static TWWidgetsManager* GetInstance();

    /// Makes a `Controller(model, view, name, extra...)` for a view that has its model, and registers it.
    template <class Controller = TWWidgetController, class View, class... Extra>
    static Controller* Register(View* view, const std::string& name, bool autoRemove, Extra&&... extra) {
        auto controller = std::make_unique<Controller>(view->GetModel(), view, name, std::forward<Extra>(extra)...);
        return GetInstance()->AddController(std::move(controller), name, autoRemove);
    }

    /// With `autoRemove` the controller goes with its view; otherwise its owner calls `RemoveController`.
    /// An earlier controller of that name lives on, but can no longer be looked up.
    template <class Controller>
    Controller* AddController(std::unique_ptr<Controller> controller, const std::string& name, bool autoRemove) {
        Controller* added = controller.get();
        Adopt(std::move(controller), name, autoRemove);
        return added;
    }

    /// Null when absent or of another type.
    template <class T = TWWidgetController>
    static T* GetController(const std::string& name) {
        return dynamic_cast<T*>(GetInstance()->Find(name));
    }

    /// Frees the controller's name, whoever holds it by now, and deletes the controller. Null is ignored.
    void RemoveController(TWWidgetController* controller);
    /// Only frees the name.
    void ClearController(TWWidgetController* controller);

    void NotifyUIUpdate(const std::string& name, const std::string& message);
    void ReloadView(const std::string& name);
    void Draw(const std::string& /*name*/) {}

private:
    friend class TWWidgetController;

    void Adopt(std::unique_ptr<TWWidgetController> controller, const std::string& name, bool autoRemove);
    void DeleteController(TWWidgetController* controller);
    TWWidgetController* Find(const std::string& name) const;

    std::map<std::string, Weak<TWWidgetController>> controllersByName;
    std::vector<std::unique_ptr<TWWidgetController>> controllers;
};

} // namespace velisto
