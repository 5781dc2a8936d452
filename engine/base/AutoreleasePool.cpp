#include "engine/base/AutoreleasePool.h"

#include "engine/base/EngineObject.h"

#include <vector>

namespace engine {
namespace {

// Set once the thread's pool is gone; destructors of statics run after that and may still autorelease.
thread_local bool threadEnded = false;

struct ThreadPool {
    std::vector<const EngineObject*> objects;

    ~ThreadPool() {
        ReleaseDownTo(0);
        threadEnded = true;
    }

    // One at a time, because a destructor may add more.
    void ReleaseDownTo(std::size_t mark) {
        while (objects.size() > mark) {
            const EngineObject* object = objects.back();
            objects.pop_back();
            object->release();
        }
    }
};

thread_local ThreadPool pool;

} // namespace

AutoreleasePool::AutoreleasePool() : mark(threadEnded ? 0 : pool.objects.size()) {}

AutoreleasePool::~AutoreleasePool() {
    if (!threadEnded) pool.ReleaseDownTo(mark);
}

void AutoreleasePool::Add(const EngineObject* object) {
    if (!threadEnded) pool.objects.push_back(object);
}

void AutoreleasePool::Drain() {
    if (!threadEnded) pool.ReleaseDownTo(0);
}

} // namespace engine
