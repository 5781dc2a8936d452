#pragma once

#include "data/config/TWBasicVO.h"

#include <string>

namespace tarnwick {

/// One action of an animation file. Every change is relative to the object's value when the action starts.
/// Absent keys read as 0, so an action without "v" hides its object and one without "f" shows frame 0.
class ActionVO : public TWReadOnlyVO {
public:
    /// For `frame` and `visibility`: leave as it is.
    static constexpr int kKeep = -1;
    static constexpr int kForwards = 1;
    static constexpr int kBackwards = -1;

    void SetVOVariables() override;

    double x = 0;
    double y = 0;
    double scale = 0;
    double horizontalScale = 0;
    double verticalScale = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    double rotation = 0;
    /// Of the sprite animation; used only when above 0.
    double animationSpeed = 0;
    int frame = 0;
    int loopCount = 0;
    int easeCode = 0;
    int visibility = 0;
    /// Of the sprite animation: `kForwards`, `kBackwards` or 0.
    int direction = 0;
    /// 1 horizontal, 2 vertical, 3 both, 0 neither. Only initial states flip.
    int flip = 0;
    std::string easeName;
};

} // namespace tarnwick
