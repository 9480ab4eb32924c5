// quorvane_synth: renders one of the game's sounds into a WAV file.
//   quorvane_synth --list            prints the names of every sound it makes
//   quorvane_synth <name> <out.wav>  renders that sound
// The names are the stems of the files the game plays ("sound_touching_button", ..., and "test",
// the music loop).

#include <exception>
#include <iostream>
#include <string>

#include "Effects.h"
#include "Music.h"
#include "WavFile.h"

namespace {

constexpr const char* kMusicName = "test";

int usage() {
    std::cerr << "usage: quorvane_synth --list | quorvane_synth <sound name> <out.wav>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::string(argv[1]) == "--list") {
            for (const std::string& name : synth::effectNames()) std::cout << name << '\n';
            std::cout << kMusicName << '\n';
            return 0;
        }
        if (argc != 3) return usage();
        const std::string name = argv[1];
        const synth::Signal sound = name == kMusicName ? synth::makeMusicLoop() : synth::makeEffect(name);
        synth::writeWav(sound, argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quorvane_synth: " << e.what() << '\n';
        return 1;
    }
}
