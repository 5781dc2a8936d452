#pragma once

#include "host/Component.h"
#include "tools/pack/theme/Canvas.h"

#include <functional>
#include <vector>

namespace host {

class Host;

struct AlertButton {
    std::string caption;
    std::function<void()> action = {};
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<AlertButton> buttons = {};
    /// The player cannot get past it: it outlasts its buttons and the back key.
    bool blocking = false;
};

/// The system's modal alert. A new one replaces the one on screen. Scripts tap a button as "Alert:" and its caption.
class AlertView : public Component {
public:
    explicit AlertView(const Host& host) : host(host) {}

    void Show(Alert newAlert) { alert = std::move(newAlert); }
    void Hide() { alert.reset(); }
    const std::optional<Alert>& GetAlert() const { return alert; }

    Depth GetDepth() const override { return Depth::Dialogs; }
    void Draw(cairo_t* canvas) const override;
    bool WantsTouchAt(EnginePoint) const override { return alert.has_value(); }
    void HandleTouch(TouchPhase phase, EnginePoint point) override;
    /// Acts as the first button.
    bool HandleBackKey() override;
    std::optional<EnginePoint> FindItem(const std::string& name) const override;

private:
    theme::Box Panel() const;
    theme::Box ButtonBox(std::size_t index) const;
    void Press(std::size_t index);

    const Host& host;
    std::optional<Alert> alert;
};

} // namespace host
