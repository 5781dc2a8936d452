#pragma once

namespace tarnwick {

class TWSocialLoginAdapter;

/// The social logins' adapter, made on first use.
TWSocialLoginAdapter& Logins();

} // namespace tarnwick
