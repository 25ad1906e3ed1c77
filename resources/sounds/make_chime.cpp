// make_chime: synthesises the start-up chime "Vexlum.wav" at build time.
//
//     make_chime <output.wav>
//
// A rising C major arpeggio of small bells over a soft low C, about 1.8 s,
// written as 16-bit PCM mono at 22050 Hz. Standard library only, so that the
// build can run it before anything else exists.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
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

void normalise(std::vector<double>& out)
{
    double peak = 0.0;
    for (double s : out)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.0)
        for (double& s : out)
            s *= kPeak / peak;
}

// WAV is little-endian whatever the machine we build on.
void put(std::ofstream& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const char* path, const std::vector<double>& samples)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    put(file, 36 + dataBytes, 4);
    file.write("WAVE", 4);
    file.write("fmt ", 4);
    put(file, 16, 4);           // size of the format block
    put(file, 1, 2);            // PCM
    put(file, 1, 2);            // mono
    put(file, kRate, 4);
    put(file, kRate * 2, 4);    // bytes per second
    put(file, 2, 2);            // bytes per frame
    put(file, 16, 2);           // bits per sample
    file.write("data", 4);
    put(file, dataBytes, 4);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put(file, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    return static_cast<bool>(file.flush());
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
    normalise(samples);

    if (!writeWav(argv[1], samples)) {
        std::fprintf(stderr, "make_chime: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
