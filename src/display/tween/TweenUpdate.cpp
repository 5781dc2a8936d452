/*
 * Adapts a callback that takes a boxed number to the plain double that a tween delivers.
 */
#include "display/tween/TweenUpdate.h"

#include "foundation/NumberBox.h"

namespace velisto {

// `target` is declared before `function`, so it is read before the callback is moved away.
TweenUpdate::TweenUpdate(Callback boxedReceiver)
    : target(boxedReceiver.GetTarget()),
      function([receiver = std::move(boxedReceiver)](double value) { receiver(MakeRef<NumberBox<double>>(value)); }) {}

} // namespace velisto
