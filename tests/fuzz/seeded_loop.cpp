// The readers' fuzz target fed by a seeded generator, for builds without
// libFuzzer (the compiler's own sanitizers still watch every input).
//
//   fuzz_readers [--seed N] [--inputs N]
//   fuzz_readers --replay HEX
#include "tests/fuzz/readers_target.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
void append(Bytes& b, T v)
{
    uint8_t raw[sizeof v];
    std::memcpy(raw, &v, sizeof v);
    b.insert(b.end(), raw, raw + sizeof v);
}

// Numbers where the writers' choices change: powers of ten, the edges of the
// plain and E notations, rounding ties, the ends of the doubles and singles.
double interestingDouble(std::mt19937_64& rng)
{
    switch (rng() % 6) {
    case 0: {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    case 1: {
        const int e = int(rng() % 640) - 324;
        double d = std::pow(10.0, e);
        const int steps = int(rng() % 5) - 2;
        for (int i = 0; i < std::abs(steps); ++i)
            d = std::nextafter(d, steps < 0 ? 0.0 : INFINITY);
        return (rng() & 1) ? -d : d;
    }
    case 2: {
        // A decimal of 15 to 17 digits ending in 5: a tie at the writer's precision.
        std::string digits = std::to_string(1 + rng() % 9);
        const int len = 14 + int(rng() % 3);
        while (int(digits.size()) < len)
            digits += char('0' + rng() % 10);
        digits += '5';
        const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                                 std::to_string(int(rng() % 620) - 310);
        double d = 0;
        std::from_chars(text.data(), text.data() + text.size(), d);
        return d;
    }
    case 3: {
        const double ends[] = {1.7976931348623157e308, 2.2250738585072014e-308, 4.9406564584124654e-324,
                                3.4028234663852886e38, 1.1754943508222875e-38, 1e15, 1e7, 1e-4, 9007199254740993.0};
        double d = ends[rng() % std::size(ends)];
        return std::nextafter(d, (rng() & 1) ? INFINITY : 0.0);
    }
    case 4:
        return double(int64_t(rng() % 2000000001) - 1000000000) / double(1 + rng() % 100000);
    default:
        return std::ldexp(double(rng() % (1ULL << 53)), int(rng() % 200) - 100);
    }
}

Bytes numberText(std::mt19937_64& rng)
{
    static const char alphabet[] = " +-0123456789.,eE\t\r\n";
    Bytes b;
    const size_t len = rng() % 32;
    for (size_t i = 0; i < len; ++i)
        b.push_back(uint8_t(i % 7 == 6 && rng() % 4 == 0 ? 0xA0 : alphabet[rng() % (sizeof alphabet - 1)]));
    return b;
}

Bytes generate(std::mt19937_64& rng)
{
    Bytes b{uint8_t(rng())};
    switch (rng() % 4) {
    case 0: {
        const size_t len = rng() % 48;
        for (size_t i = 0; i < len; ++i)
            b.push_back(uint8_t(rng()));
        break;
    }
    case 1: {
        const Bytes t = numberText(rng);
        b.insert(b.end(), t.begin(), t.end());
        break;
    }
    case 2: {
        // A decimal written with the separator of the first byte.
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, interestingDouble(rng), std::chars_format::scientific,
                                     int(rng() % 20));
        for (char* p = buf; p != r.ptr; ++p)
            b.push_back(uint8_t(*p == '.' && (b[0] & 1) ? ',' : *p));
        break;
    }
    default:
        append(b, interestingDouble(rng));
        append(b, float(interestingDouble(rng)));
        break;
    }
    return b;
}

Bytes fromHex(const char* hex)
{
    Bytes b;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        b.push_back(uint8_t(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does at start: the readers must not depend on the C locale.
    std::setlocale(LC_ALL, "");
    unsigned long long seed = 1, inputs = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) {
            seed = std::stoull(argv[i + 1]);
        } else if (!std::strcmp(argv[i], "--inputs")) {
            inputs = std::stoull(argv[i + 1]);
        } else if (!std::strcmp(argv[i], "--replay")) {
            const Bytes b = fromHex(argv[i + 1]);
            fuzz::readers(b.data(), b.size());
            std::printf("fuzz: the input passes\n");
            return 0;
        } else {
            std::fprintf(stderr, "usage: fuzz_readers [--seed N] [--inputs N] | --replay HEX\n");
            return 2;
        }
    }
    std::mt19937_64 rng(seed);
    for (unsigned long long i = 0; i < inputs; ++i) {
        const Bytes b = generate(rng);
        fuzz::readers(b.data(), b.size());
    }
    std::printf("fuzz: seed %llu: %llu inputs, every property held\n", seed, inputs);
    return 0;
}
