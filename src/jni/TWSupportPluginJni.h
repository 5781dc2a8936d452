#pragma once

#include <string>

/// The Java class that wraps the customer-support plugin. A configuration is a JSON object.
namespace tarnwick {

void SupportShowFAQsJni(const std::string& configuration);
void SupportShowFAQSectionJni(const std::string& section, const std::string& configuration);
void SupportShowConversationJni(const std::string& configuration);
void SupportLoginJni(const std::string& identifier, const std::string& email, const std::string& name);
void SupportRegisterSessionDelegatesJni();
void SupportRegisterDeviceTokenJni(const std::string& token);

// Called by Java, from any thread, once the session delegates are registered.

void nativeSupportSessionBegan();
void nativeSupportSessionEnded();

} // namespace tarnwick
