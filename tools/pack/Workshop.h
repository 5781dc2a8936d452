#pragma once

#include "tools/pack/Files.h"

#include <functional>

namespace pack {

/// Slow work whose result depends on nothing but its recipe.
struct Job {
    std::string source; // named in error messages
    std::string recipe;
    std::function<Files()> make;
};

/// Runs the jobs on every core. Results are kept under $XDG_CACHE_HOME by a digest of the recipe and of this program.
Files RunJobs(const std::vector<Job>& jobs);

} // namespace pack
