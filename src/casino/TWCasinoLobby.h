#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {

/// Base of a lobby that has the casino HUD on top of its own content. Every touch reaches both.
class TWCasinoLobby : public TWInteractiveScreen {
public:
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    /// Draws between the screen's content and the HUD.
    virtual void DrawLobbyLayer() = 0;
};

} // namespace tarnwick
