// make_chime: synthesises the start-up chime "Vexlum.wav" at build time.
//
//     make_chime <output.wav>
//
// A rising C major arpeggio of small bells over a soft low C, about 1.8 s,
// written as 16-bit PCM mono at 22050 Hz. Standard library only, so that the
// build can run it before anything else exists.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

using wav::kRate;
constexpr double kSeconds = 1.8;
constexpr double kPeak = 0.7; // about -3 dBFS: loud enough, never clipping

struct Partial {
    double ratio;  // to the note's pitch; the non-integer ones make it a bell
    double gain;
    double decay;  // time constant, in seconds
};

// A struck bell: a strong fundamental, a few overtones that die away faster.
constexpr Partial kBell[] = {
    {1.00, 1.00, 0.62},
    {2.00, 0.32, 0.40},
    {3.00, 0.10, 0.25},
    {4.16, 0.09, 0.12},
    {5.43, 0.04, 0.07},
};

struct Note {
    double start;  // seconds
    double pitch;  // Hz
    double gain;
};

// C5 E5 G5 C6: the brighter notes a little softer so that none sticks out.
constexpr Note kArpeggio[] = {
    {0.00, 523.25, 1.00},
    {0.11, 659.26, 0.90},
    {0.22, 783.99, 0.82},
    {0.33, 1046.50, 0.78},
};

// A short raised-cosine rise: a sudden start would click.
double attack(double t, double length)
{
    if (t >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

void addBell(std::vector<double>& out, const Note& note)
{
    const auto first = static_cast<std::size_t>(note.start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        double sample = 0.0;
        for (const Partial& p : kBell)
            sample += p.gain * std::exp(-t / p.decay)
                      * std::sin(2.0 * std::numbers::pi * note.pitch * p.ratio * t);
        out[i] += note.gain * attack(t, 0.004) * sample;
    }
}

// A low C an octave under the arpeggio, swelling in gently, gives the bells a floor.
void addPad(std::vector<double>& out)
{
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double tone = std::sin(2.0 * std::numbers::pi * 261.63 * t)
                            + 0.25 * std::sin(2.0 * std::numbers::pi * 523.25 * t);
        out[i] += 0.22 * attack(t, 0.06) * std::exp(-t / 0.9) * tone;
    }
}

// The last quarter second fades to silence, so the sound ends without a click.
void fadeOut(std::vector<double>& out)
{
    const std::size_t length = kRate / 4;
    const std::size_t from = out.size() - length;
    for (std::size_t i = from; i < out.size(); ++i) {
        const double x = static_cast<double>(i - from) / static_cast<double>(length);
        out[i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * x);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_chime <output.wav>\n");
        return 2;
    }

    std::vector<double> samples(static_cast<std::size_t>(kSeconds * kRate), 0.0);
    addPad(samples);
    for (const Note& note : kArpeggio)
        addBell(samples, note);
    fadeOut(samples);
    wav::normalise(samples, kPeak);

    if (!wav::write(argv[1], samples)) {
        std::fprintf(stderr, "make_chime: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
