#pragma once
// Writes a Signal as a 16-bit PCM WAV file, the format every decoder reads.

#include <string>

#include "Signal.h"

namespace synth {

// Throws std::runtime_error when the file cannot be written, or when a sample lies outside
// -1..1 (it would clip: a recipe's fault, never to be hidden).
void writeWav(const Signal& signal, const std::string& path);

}  // namespace synth
