#include "engine/base/AutoreleasePool.h"
#include "foundation/Thread.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const engine::AutoreleasePool pool;
    const int result = RUN_ALL_TESTS();
    // As a host does at its end, for the tests that have none: the threads kept for workers go before the process.
    system_util::EndIdleWorkers();
    return result;
}
