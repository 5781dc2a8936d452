/*
 * Darkens a rectangle that is read from the window once, at construction, so a window that changes
 * size later needs a call of `ChangeRect`.
 */
#include "ui/widgets/TWScreenFader.h"

#include "ui/widgets/ScreenArea.h"

namespace velisto {

TWScreenFader::TWScreenFader(float alpha) : faderRect(WindowArea()), faderAlpha(alpha) {
    VLSDrawable::setName("TWScreenFader");
}

void TWScreenFader::Draw() { Darken(faderRect, faderAlpha); }

void TWScreenFader::ChangeRect(int x, int y, int width, int height) {
    faderRect = {{static_cast<float>(x), static_cast<float>(y)},
                 {static_cast<float>(width), static_cast<float>(height)}};
}

} // namespace velisto
