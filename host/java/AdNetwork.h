#pragma once

#include "host/Component.h"

#include <array>
#include <cstdint>
#include <string>

namespace host {

class Host;

/// The device's ad network behind the two Java ad managers. An ad of each kind loads when the app asks for one; shown,
/// it is a plain full-screen ad of the host's own that plays for a few seconds and has a close button ("AdClose").
/// A rewarded video or survey watched to its end pays its reward; one closed early pays nothing.
class AdNetwork : public Component {
public:
    enum class Kind { Interstitial, House, Static, Video, Survey };
    /// How the next ad ends: watched to its end, closed early by the player, held on screen until the player closes
    /// it, or never loaded.
    enum class Outcome { Watch, Close, Hold, Fail };

    static constexpr int kAdMilliseconds = 5000;
    /// What a rewarded video pays.
    static constexpr const char* kRewardType = "coin";
    static constexpr double kRewardAmount = 500;

    explicit AdNetwork(Host& host) : host(host) {}

    void SetNextOutcome(Outcome outcome) { nextOutcome = outcome; }
    void Request(Kind kind);
    bool IsLoaded(Kind kind) const { return loaded[Index(kind)]; }
    void Show(Kind kind);
    bool IsShowing() const { return showing; }

    void Tick() override;
    Depth GetDepth() const override { return Depth::Dialogs; }
    void Draw(cairo_t* canvas) const override;
    bool WantsTouchAt(EnginePoint) const override { return showing; }
    void HandleTouch(TouchPhase phase, EnginePoint point) override;
    /// Closes the ad early.
    bool HandleBackKey() override;
    std::optional<EnginePoint> FindItem(const std::string& name) const override;

private:
    static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
    void Finish(bool watched);
    struct Box {
        double x, y, w, h;
    };
    Box CloseBox() const;

    Host& host;
    Outcome nextOutcome = Outcome::Watch;
    std::array<bool, 5> loaded{};
    bool showing = false;
    Kind shownKind = Kind::Interstitial;
    Outcome shownOutcome = Outcome::Watch;
    std::int64_t shownAt = 0;
};

/// The one network of both Java ad managers, made by whichever is defined first.
AdNetwork& GetAdNetwork(Host& host);

} // namespace host
