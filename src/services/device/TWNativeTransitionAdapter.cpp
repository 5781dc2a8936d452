/*
 * Forwards each step of the native transition view to Java and keeps no state here; adding a view
 * also starts its in transition, while the out transition and the removal are separate calls.
 */
#include "services/device/TWNativeTransitionAdapter.h"

#include "jni/TWNativeTransitionAdapterJni.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

void TWNativeTransitionAdapter::Show() { ShowTransitionViewJni(); }

void TWNativeTransitionAdapter::Hide() { HideTransitionViewJni(); }

void TWNativeTransitionAdapter::AddTransitionViewToWindow(const std::string& viewClass) {
    // Java gets the full class name: package "a.b" and class "View" give "a.b.View".
    AddTransitionViewToWindowJni(velisto::TWGenericUtils::GetPackageId() + '.' + viewClass);
    StartInTransition();
}

void TWNativeTransitionAdapter::StartInTransition() { StartInTransitionJni(); }

void TWNativeTransitionAdapter::StartOutTransition() { StartOutTransitionJni(); }

void TWNativeTransitionAdapter::PushCustomViewToFront() { PushCustomViewToFrontJni(); }

void TWNativeTransitionAdapter::RemoveTransitionView() { RemoveTransitionViewJni(); }

void TWNativeTransitionAdapter::UpdateLoadingText(const std::string& text) { UpdateLoadingTipsTextJni(text); }

} // namespace tarnwick
