#pragma once

// The program itself, run headless as a player would start it, on a data folder of its own.

#include <filesystem>
#include <map>
#include <string>

namespace bench {

/// From the program's start to the line of the journey that prints its frames.
struct ProgramRun {
    double seconds = 0;
    /// Of the whole process, its development server's threads too, to its end.
    double cpuSeconds = 0;
    /// The most resident memory the program held, up to where the journey prints it after its frames. (The system's
    /// count for a child process would include what the benchmark's own process held as it forked.)
    double peakMegabytes = 0;
    double frames = 0;
    /// Opened by the game so far, by host, where the journey prints them after its frames.
    std::map<std::string, long> connections;
};

std::filesystem::path WriteJourney(const std::filesystem::path& folder, const std::string& name,
                                   const std::string& lines);

/// Throws `std::runtime_error` when the journey fails.
ProgramRun RunProgram(const std::filesystem::path& data, const std::filesystem::path& journey);

/// A journey on the data folder, unmeasured; its file goes beside the folder.
void PlayJourney(const std::filesystem::path& data, const std::string& name, const std::string& lines);

/// A player who has started once, and is offered the daily bonus at the next start.
void MakeReturningPlayer(const std::filesystem::path& data);

/// One who has also taken that day's bonus, so that the next start goes to the main lobby.
void MakePlayerWhoTookTheDailyBonus(const std::filesystem::path& data);

} // namespace bench
