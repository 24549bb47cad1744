// Draws every sound of the game and writes it as Dat/<name>.wav into the folder given on the
// command line. Refuses, and writes nothing more, when a sound would leave the loudness the game keeps.

#include "sound/SoundBook.h"
#include "sound/WavFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    using namespace varnok::sound;
    if (argc != 2) {
        std::fprintf(stderr, "usage: varnok-sound-render OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Dat";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "varnok-sound-render: cannot create %s\n", folder.c_str());
        return 1;
    }
    for (std::size_t i = 0; i < kCueCount; ++i) {
        const Samples samples = RenderCue(static_cast<Cue>(i));
        const std::string name(kCueNames[i]);
        if (PeakDb(samples) > kCuePeakCeilingDb) {
            std::fprintf(stderr, "varnok-sound-render: %s peaks at %.1f dBFS, above %.1f\n", name.c_str(),
                         PeakDb(samples), kCuePeakCeilingDb);
            return 1;
        }
        const std::vector<std::uint8_t> bytes = WavBytes(ToPcm(samples));
        const std::filesystem::path path = folder / (name + ".wav");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "varnok-sound-render: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
