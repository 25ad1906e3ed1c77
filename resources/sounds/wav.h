#pragma once
// What both sound generators share: the sample rate, scaling to a peak, and
// writing 16-bit PCM mono WAV files, little-endian whatever the build machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace wav {

inline constexpr int kRate = 22050;

// Scales the samples so that the loudest one reaches `peak`.
inline void normalise(std::vector<double>& out, double peak)
{
    double loudest = 0.0;
    for (double s : out)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0)
        for (double& s : out)
            s *= peak / loudest;
}

inline void put(std::ofstream& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline bool write(const std::string& path, const std::vector<double>& samples)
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

} // namespace wav
