#pragma once

#include <string>

/// The Java class behind `TWNativeTransitionAdapter`.
namespace tarnwick {

void ShowTransitionViewJni();
void HideTransitionViewJni();
void AddTransitionViewToWindowJni(const std::string& viewClass);
void StartInTransitionJni();
void StartOutTransitionJni();
void PushCustomViewToFrontJni();
void RemoveTransitionViewJni();
void UpdateLoadingTipsTextJni(const std::string& text);

// Called by Java, from any thread.

void nativeInTransitionCompleted();
void nativeOutTransitionCompleted();

} // namespace tarnwick
