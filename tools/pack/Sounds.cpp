/*
 * Synthesizes short sounds and music loops as 16-bit mono WAV data. A recipe either names a row of
 * the score table or brings its own notes, voice and step. Play splits the notes into steps, turns
 * each into a frequency and lets AddNote sum it into one buffer of samples, and Wave scales that
 * buffer to a set loudness and writes it out behind a header.
 */
#include "tools/pack/Sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <sstream>

namespace pack {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kTurn = 2 * std::numbers::pi;

// A sine at `ratio` times the note's frequency. Entries left out of a voice are zero and so add
// nothing.
struct Partial {
    double ratio, level;
};

// The level rises in a straight line during the attack, then falls to 1/e of itself in each
// further `decay` seconds.
struct Voice {
    std::string_view name;
    double attack, decay; // seconds
    Partial partials[3];
    double noise = 0;
};

constexpr Voice kVoices[] = {
    {"bell", 0.002, 0.22, {{1, 1}, {2, 0.35}, {3.01, 0.15}}},
    {"marimba", 0.003, 0.13, {{1, 1}, {4, 0.18}, {2, 0.1}}},
    {"pluck", 0.005, 0.25, {{1, 1}, {2, 0.5}, {3, 0.22}}},
    {"brass", 0.025, 0.3, {{1, 1}, {2, 0.7}, {3, 0.5}}},
    {"click", 0.001, 0.018, {{1, 1}, {2.3, 0.3}, {0.5, 0.3}}},
    {"shaker", 0.006, 0.025, {}, 1},
    {"wind", 0.14, 0.07, {}, 1},
};

// Notes are parted by spaces, one a step: "C5", a chord "C5+E5", or the rest "-".
struct Part {
    const char* voice;
    const char* notes;
    double level = 1;
};

// The step is in seconds. In a looping score the first part sets the length of the loop, and each
// part needs at least one step, because steps are taken modulo the part's own count.
struct Score {
    std::string_view name;
    double step;
    std::vector<Part> parts;
    bool loops = false; // shorter parts repeat, and the last notes ring on into the first
};

const Score kScores[] = {
    {"tap", 0.03, {{"click", "E5 B5"}}},
    {"tick", 0.03, {{"click", "A6"}}},
    {"pop", 0.05, {{"marimba", "G4 D5"}}},
    {"thud", 0.05, {{"marimba", "C3+G2"}}},
    {"error", 0.14, {{"pluck", "E4 C4"}}},
    {"whoosh", 0.1, {{"wind", "C6"}}},
    {"coin", 0.07, {{"bell", "B5 E6"}}},
    {"coins", 0.06, {{"bell", "B5 E6 G6 E6 B6 G6 E6 B6 D6 G6 B6 E7 G6 B6 E7"}}},
    {"sparkle", 0.045, {{"bell", "C6 E6 G6 C7 E7 G7"}}},
    {"chime", 0.12, {{"bell", "G5 C6 E6+C6"}}},
    {"spin",
     0.08,
     {{"click", "A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 - A5 - A5 - A5 - A5 - - A5 - - A5 - - - A5"}}},
    {"fanfare", 0.11, {{"brass", "G4 C5 E5 G5+E5 - E5 G5+C5+C6"}, {"bell", "- - - - - - C6 E6 G6 C7", 0.6}}},
    {"lobby",
     0.25,
     {{"marimba", "E5 - G5 E5 - C5 D5 E5 F5 - A5 F5 - C5 - - D5 - G5 D5 - B4 C5 D5 E5 - C5 - G4 - - - "
                  "G5 - E5 G5 - C6 B5 A5 A5 - F5 A5 - C6 - - B5 - G5 D5 - F5 E5 D5 C5 - E5 - C5 - - -"},
      {"pluck", "C3 - - G3 - - C3 - F3 - - C3 - - F3 - G2 - - D3 - - G2 - C3 - - G3 - - C3 -", 0.7},
      {"pluck",
       "- E4+G4 - - - E4+G4 - E4+G4 - F4+A4 - - - F4+A4 - F4+A4 - D4+G4 - - - D4+G4 - D4+G4 - E4+G4 - - - E4+G4 - -",
       0.2},
      {"shaker", "C8 - C8 C8", 0.15}},
     true},
    {"calm",
     0.4,
     {{"bell", "A5 - - G5 F5 - C5 - D5 - F5 - A5 - - - Bb5 - A5 - F5 - D5 - E5 - G5 - C5 - - -", 0.6},
      {"pluck", "F3 C4 F4 A4 F3 C4 F4 C4 D3 A3 D4 F4 D3 A3 D4 A3 Bb2 F3 Bb3 D4 Bb2 F3 Bb3 F3 C3 G3 C4 E4 C3 G3 C4 G3",
       0.5}},
     true},
    {"bonus",
     0.17,
     {{"marimba", "G5 B5 D6 B5 G5 - D5 - E5 G5 C6 G5 E5 - G5 - F#5 A5 D6 A5 F#5 - A5 - G5 - B5 - G5 - - -"},
      {"pluck", "G2 - D3 - G2 - D3 - C3 - G3 - C3 - G3 - D3 - A3 - D3 - A3 - G2 - D3 - G2 - D3 -", 0.8},
      {"shaker", "- C8", 0.2}},
     true},
};

template <typename Table>
const auto& Find(const Table& table, std::string_view name, const char* kind) {
    for (const auto& row : table) {
        if (row.name == name) return row;
    }
    throw std::runtime_error("unknown " + std::string(kind) + " \"" + std::string(name) + "\"");
}

// Empty words are dropped, so doubled or trailing separators add no step.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double Frequency(const std::string& note) {
    // A letter's place in this string is its distance from C in semitones: C is 0, E 4, F 5 and B
    // 11.
    const size_t letter = std::string_view("C D EF G A B").find(note[0]);
    if (letter == std::string_view::npos || note.size() < 2 || !std::isdigit(note.back())) {
        throw std::runtime_error("unknown note \"" + note + "\"");
    }
    // The octave is the last character, a single digit. "A4" gives 9 + 48 = 57, which is 440 Hz;
    // "Bb3" gives 11 - 1 + 36 = 46, which is 440 * 2^(-11/12), about 233 Hz.
    const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
    constexpr int kConcertA = 57;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

void AddNote(std::vector<double>& samples, size_t start, const Voice& voice, double frequency, double level) {
    // After six decays the envelope is down to e^-6, about 0.0025, so the cut is hardly heard. A
    // bell lasts 0.002 + 1.32 seconds, or 29150 samples.
    const auto length = static_cast<size_t>((voice.attack + 6 * voice.decay) * kSampleRate);
    // The buffer grows but never shrinks here, and new samples are zero, so a note can be added
    // over the tails of earlier ones.
    samples.resize(std::max(samples.size(), start + length));
    // Seeding from the start position makes a score give the same noise on each run.
    std::minstd_rand random(static_cast<unsigned>(start + 1));
    // The state of a low-pass filter: each sample moves it part of the way to a random value
    // between -1 and 1. A higher note moves it further, and the cap of 1 keeps it from
    // overshooting.
    double hiss = 0;
    for (size_t index = 0; index < length; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        // The note's pitch sets how bright its noise is.
        hiss += (static_cast<double>(random() % 2001) / 1000 - 1 - hiss) * std::min(4 * frequency / kSampleRate, 1.0);
        double value = voice.noise * hiss;
        for (const auto [ratio, share] : voice.partials) {
            // A partial at or above half the sample rate would fold back as a false lower tone, so
            // it is left out. A marimba's partial of ratio 4 drops out for notes from about 2756
            // Hz up.
            if (frequency * ratio < kSampleRate / 2.0) value += share * std::sin(kTurn * frequency * ratio * time);
        }
        const double envelope =
            time < voice.attack ? time / voice.attack : std::exp((voice.attack - time) / voice.decay);
        samples[start + index] += value * envelope * level;
    }
}

std::vector<double> Play(const Score& score) {
    // Rounded down to whole samples, 0.25 seconds being 5512, and used for note starts and loop
    // length alike, so the two stay in step.
    const auto stepLength = static_cast<size_t>(score.step * kSampleRate);
    const size_t loopSteps = Split(score.parts.front().notes, ' ').size();
    std::vector<double> samples;
    for (const Part& part : score.parts) {
        const Voice& voice = Find(kVoices, part.voice, "voice");
        const std::vector<std::string> steps = Split(part.notes, ' ');
        for (size_t step = 0; step < (score.loops ? loopSteps : steps.size()); ++step) {
            for (const std::string& note : Split(steps[step % steps.size()], '+')) {
                if (note != "-") AddNote(samples, step * stepLength, voice, Frequency(note), part.level);
            }
        }
    }
    // What rings past the end is added back at the start, so the loop has no audible cut. The
    // modulo wraps a tail longer than the loop more than once, and the resize pads with silence if
    // the notes end early.
    if (score.loops) {
        const size_t length = loopSteps * stepLength;
        for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
        samples.resize(length);
    }
    return samples;
}

std::string Wave(const std::vector<double>& samples, double loudness) {
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 36 in four bytes is 24 00 00 00 in
    // hexadecimal.
    const auto add = [&](size_t value, int width) {
        for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(value >> 8 * byte);
    };
    bytes += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header, then two bytes a sample.
    add(36 + 2 * samples.size(), 4);
    bytes += "WAVEfmt ";
    // The chunk's size; PCM; one channel; samples and bytes a second; bytes and bits a sample.
    constexpr std::pair<size_t, int> kFormat[] = {{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {2 * kSampleRate, 4},
                                                  {2, 2},  {16, 2}};
    for (const auto& [value, width] : kFormat) add(value, width);
    bytes += "data";
    add(2 * samples.size(), 4);

    // The tiny floor avoids dividing by zero for silence. Since the loudest sample is scaled to
    // `loudness`, part levels matter only relative to each other.
    double peak = 1e-9;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    for (const double sample : samples)
        add(static_cast<uint16_t>(std::lround(sample / peak * loudness * INT16_MAX)), 2);
    return bytes;
}

} // namespace

std::string MakeSound(const Json::Value& recipe) {
    constexpr double kEffectLoudness = 0.5, kMusicLoudness = 0.3;
    if (recipe.isString()) {
        const Score& score = Find(kScores, recipe.asString(), "sound");
        return Wave(Play(score), score.loops ? kMusicLoudness : kEffectLoudness);
    }
    // The part below keeps bare pointers into these strings, so they need names that outlive the
    // call to Play. A negative step is raised to 0, which sounds the notes together.
    const std::string voice = recipe.get("voice", "bell").asString(), notes = recipe["notes"].asString();
    return Wave(Play({"", std::max(recipe.get("step", 0.1).asDouble(), 0.0), {{voice.c_str(), notes.c_str()}}}),
                kEffectLoudness);
}

} // namespace pack
