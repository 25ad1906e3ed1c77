// make_lecture_sounds: synthesises the page sounds of the two universe
// lectures and their closing sound at build time.
//
//     make_lecture_sounds <output directory>
//
// Writes 1.wav to 5.wav (the Big Bang lecture: bright bells in C major),
// 1b.wav to 7b.wav (the far future: softer bells in A minor over a low
// drone) and 45.wav (the window closing: a short falling chime). Each page
// has its own little phrase, a few seconds long, as 16-bit PCM mono at
// 22050 Hz. Standard library only.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

using wav::kRate;
constexpr double kPeak = 0.7; // about -3 dBFS: never clipping

struct Partial {
    double ratio;
    double gain;
    double decay;   // seconds
};

// A soft struck bar: the overtones fade quickly, the fundamental rings on.
constexpr Partial kBell[] = {
    {1.00, 1.00, 0.70},
    {2.00, 0.28, 0.35},
    {3.00, 0.08, 0.20},
    {4.20, 0.06, 0.10},
};

struct Note {
    double start;   // seconds
    int semitone;   // from A4 (440 Hz)
    double gain;
};

struct Phrase {
    const char* file;
    double seconds;
    double drone;           // gain of a low drone under the bells, 0 for none
    int droneSemitone;
    std::vector<Note> notes;
};

double pitch(int semitone) { return 440.0 * std::pow(2.0, semitone / 12.0); }

double attack(double t, double length)
{
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

void addBell(std::vector<double>& out, const Note& note)
{
    const double f = pitch(note.semitone);
    const auto first = static_cast<std::size_t>(note.start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        if (t > 4.0)
            break;
        double sample = 0.0;
        for (const Partial& p : kBell)
            sample += p.gain * std::exp(-t / p.decay) * std::sin(2.0 * std::numbers::pi * f * p.ratio * t);
        out[i] += note.gain * attack(t, 0.005) * sample;
    }
}

// A slow swell and fade: the far future lecture's sense of depth.
void addDrone(std::vector<double>& out, double gain, int semitone)
{
    const double f = pitch(semitone);
    const double length = static_cast<double>(out.size()) / kRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::sin(std::numbers::pi * t / length);
        const double tone = std::sin(2.0 * std::numbers::pi * f * t) +
                            0.3 * std::sin(2.0 * std::numbers::pi * f * 1.5 * t) +
                            0.15 * std::sin(2.0 * std::numbers::pi * f * 2.0 * t + 0.3 * std::sin(1.7 * t));
        out[i] += gain * envelope * envelope * tone;
    }
}

void fadeOut(std::vector<double>& out)
{
    const std::size_t length = std::min<std::size_t>(kRate / 3, out.size());
    const std::size_t from = out.size() - length;
    for (std::size_t i = from; i < out.size(); ++i) {
        const double x = static_cast<double>(i - from) / static_cast<double>(length);
        out[i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * x);
    }
}

// Semitones from A4: C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15;
// A4 = 0, B4 = 2, E4 = -5, G4 = -2, F4 = -4, A3 = -12.
std::vector<Phrase> phrases()
{
    return {
        // From the Big Bang to our days: each page climbs a little higher.
        {"1.wav", 2.2, 0.0, 0, {{0.00, 3, 1.0}, {0.18, 7, 0.9}, {0.36, 10, 0.85}}},
        {"2.wav", 2.4, 0.0, 0, {{0.00, 3, 1.0}, {0.16, 10, 0.9}, {0.32, 7, 0.85}, {0.48, 12, 0.8}}},
        {"3.wav", 2.6, 0.10, -21, {{0.00, -9, 1.0}, {0.10, -2, 0.9}, {0.20, 3, 0.9}, {0.30, 10, 0.85},
                                    {0.40, 15, 0.8}}},
        {"4.wav", 2.4, 0.0, 0, {{0.00, 5, 1.0}, {0.20, 10, 0.9}, {0.40, 14, 0.8}, {0.60, 10, 0.7}}},
        {"5.wav", 2.8, 0.0, 0, {{0.00, 3, 1.0}, {0.00, 7, 0.7}, {0.30, 10, 0.9}, {0.30, 15, 0.7},
                                 {0.70, 19, 0.6}}},
        // From our days to the far future: darker bells over a drone.
        {"1b.wav", 2.6, 0.12, -24, {{0.00, 0, 1.0}, {0.25, 3, 0.9}, {0.50, 7, 0.85}}},
        {"2b.wav", 2.6, 0.12, -24, {{0.00, 7, 1.0}, {0.25, 3, 0.9}, {0.50, 8, 0.85}, {0.75, 7, 0.8}}},
        {"3b.wav", 2.8, 0.12, -24, {{0.00, 0, 1.0}, {0.22, 7, 0.9}, {0.44, 12, 0.85}, {0.66, 15, 0.75}}},
        {"4b.wav", 2.6, 0.10, -19, {{0.00, 12, 1.0}, {0.18, 15, 0.9}, {0.40, 12, 0.85}, {0.70, 7, 0.8},
                                     {1.05, 0, 0.8}}},
        {"5b.wav", 3.0, 0.16, -28, {{0.00, -5, 1.0}, {0.40, -4, 0.9}, {0.80, -5, 0.8}}},
        {"6b.wav", 2.8, 0.12, -24, {{0.00, 15, 0.9}, {0.18, 12, 0.9}, {0.36, 7, 0.9}, {0.54, 3, 0.9},
                                     {0.72, 0, 1.0}}},
        {"7b.wav", 3.2, 0.14, -24, {{0.00, 0, 1.0}, {0.00, 7, 0.7}, {0.45, 3, 0.8}, {0.90, 12, 0.7},
                                     {0.90, 0, 0.6}}},
        // The window closes.
        {"45.wav", 1.6, 0.0, 0, {{0.00, 15, 0.9}, {0.12, 10, 0.9}, {0.24, 3, 1.0}}},
    };
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_lecture_sounds <output directory>\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const Phrase& phrase : phrases()) {
        std::vector<double> samples(static_cast<std::size_t>(phrase.seconds * kRate), 0.0);
        if (phrase.drone > 0.0)
            addDrone(samples, phrase.drone, phrase.droneSemitone);
        for (const Note& note : phrase.notes)
            addBell(samples, note);
        fadeOut(samples);
        wav::normalise(samples, kPeak);
        const std::string path = folder + "/" + phrase.file;
        if (!wav::write(path, samples)) {
            std::fprintf(stderr, "make_lecture_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
