/*
 * Sets the default folders from source and build paths compiled in as macros.
 */
#include "server/DevServer.h"

namespace server {

Options::Options()
    : assets(SERVER_SOURCE_DIR "/assets"), downloads(SERVER_BUILD_DIR "/downloads"),
      certificates(SERVER_BUILD_DIR "/certificates") {}

} // namespace server
