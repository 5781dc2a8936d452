#pragma once

namespace tarnwick {

class TWAssetDownloadManager;

/// The asset download manager; a purge makes a new one, so do not keep it.
TWAssetDownloadManager& Downloads();

} // namespace tarnwick
