/*
 * Runs jobs on a pool of threads and merges the files they make into one set. Each worker takes
 * the next index from a shared counter, gets the result from a disk cache or by running the job,
 * and adds it under a mutex. Failures are collected as text and thrown together once the threads
 * have been joined.
 */
#include "tools/pack/Workshop.h"

#include <glib.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

namespace pack {
namespace {

// The size before the contents lets them hold any bytes, newlines included; a name must not
// contain a newline. A file "a" holding "xyz" becomes "a", "3" and "xyz" on successive lines.
std::string Serialize(const Files& files) {
    std::string bytes;
    for (const auto& [name, contents] : files) bytes += name + "\n" + std::to_string(contents.size()) + "\n" + contents;
    return bytes;
}

// Empty for a damaged entry.
Files Deserialize(const std::string& bytes) {
    Files files;
    std::istringstream stream(bytes);
    for (std::string name; std::getline(stream, name);) {
        size_t size = 0;
        // The ignore() skips the newline after the number. A size larger than the whole entry is
        // refused before memory is allocated for it.
        if (!(stream >> size).ignore() || size > bytes.size()) return {};
        std::string& contents = files[name] = std::string(size, '\0');
        if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return {};
    }
    return files;
}

Files RunCached(const Job& job) {
    // The digest of the running executable is part of the path, so a changed program does not
    // reuse old results. It is computed once, and the language makes that initialization
    // thread-safe.
    static const Path folder = Path(g_get_user_cache_dir()) / "sunnycove-pack" / Digest(ReadFile("/proc/self/exe"));
    const Path entry = folder / Digest(job.recipe);
    std::error_code ignored;
    Files files = std::filesystem::exists(entry, ignored) ? Deserialize(ReadFile(entry)) : Files();
    // Empty stands for a missing or damaged entry, so a job that makes no files runs each time.
    if (!files.empty()) return files;

    files = job.make();
    try {
        WriteFile(entry, Serialize(files));
    } catch (const std::exception&) {
        // Without a writable cache the next run is only slower.
    }
    return files;
}

/// As many workers as the build may run jobs: JOBS, or else CMAKE_BUILD_PARALLEL_LEVEL, or else every core.
unsigned WorkerCount() {
    for (const char* name : {"JOBS", "CMAKE_BUILD_PARALLEL_LEVEL"}) {
        const char* text = std::getenv(name);
        const std::string_view value = text ? text : "";
        unsigned count = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
        // The whole text must be a positive number: "8" is taken, while "8x", "0" and an unset
        // variable fall through to the next choice.
        if (error == std::errc() && end == value.data() + value.size() && count > 0) return count;
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

} // namespace

Files RunJobs(const std::vector<Job>& jobs) {
    Files made;
    std::string errors;
    std::mutex mutex;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < jobs.size();) {
            try {
                // Done before locking, so jobs run side by side; their `make` functions must
                // therefore not share unguarded state.
                Files files = RunCached(jobs[index]);
                const std::lock_guard lock(mutex);
                // The merge leaves behind those files whose names are already taken, so anything
                // still in `files` is a duplicate.
                made.merge(files);
                if (!files.empty())
                    errors += jobs[index].source + ": another source also makes " + files.begin()->first + "\n";
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the program, so it
                // becomes a line of text here.
                const std::lock_guard lock(mutex);
                errors += jobs[index].source + ": " + error.what() + "\n";
            }
        }
    };
    std::vector<std::thread> workers(WorkerCount());
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    if (!errors.empty()) throw std::runtime_error(errors.substr(0, errors.size() - 1));
    return made;
}

} // namespace pack
