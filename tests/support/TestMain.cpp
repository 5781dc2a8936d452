#include "engine/base/AutoreleasePool.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const engine::AutoreleasePool pool;
    return RUN_ALL_TESTS();
}
