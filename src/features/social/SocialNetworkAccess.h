#pragma once

namespace tarnwick {

class TWFacebookAdapter;

/// The social network's adapter, made on first use.
TWFacebookAdapter& SocialNetwork();

} // namespace tarnwick
