/*
 * Checks the whole signal, then writes a 44-byte header and the samples as 16-bit integers,
 * keeping the signal's interleaved order.
 */
#include "WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    // Low byte first, as WAV requires, whatever the machine's own order: 0x1234 goes out as 34 12.
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void writeWav(const Signal& signal, const std::string& path) {
    for (float s : signal.samples()) {
        // Written as a negated comparison so that NaN fails too. Checking before the file is
        // opened leaves an existing file untouched when a sample is refused.
        if (!(std::abs(s) <= 1.0f)) throw std::runtime_error(path + ": a sample lies outside -1..1");
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    const auto channels = static_cast<std::uint16_t>(signal.channels());
    const auto dataBytes = static_cast<std::uint32_t>(signal.samples().size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);                      // size of the format block
    put16(out, 1);                       // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * channels * 2);  // bytes per second
    put16(out, static_cast<std::uint16_t>(channels * 2));  // bytes per frame
    put16(out, 16);                      // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : signal.samples()) {
        // Scaling by 32767 keeps both extremes within 16 bits: 1 becomes 32767 and -1 becomes
        // -32767.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
    }
    // Pushes out buffered bytes so that a late write failure shows in the check below.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
