#pragma once
// Whether the game sounds and how loud: `--mute` (CommandLine) silences one run; otherwise the player's last
// choice (M, or the title's sound mark and volume), kept in the files `sound` and `volume` beside
// `language`; otherwise on, at the volume a first start takes.

#include <string>

namespace varnok {

struct SoundChoice {
    bool on = true;
    int volume = 80; // 0..100
};

// Where the two choices are kept for the user's configuration folder ($XDG_CONFIG_HOME/Vk/...).
std::string SoundPreferencePath(const std::string& configFolder);
std::string VolumePreferencePath(const std::string& configFolder);

// The choices the files hold: the first start's where they are missing; those too, with a line on
// standard error, where one cannot be read or holds anything else ("on"/"off"; 0..100).
SoundChoice StoredSoundChoice(const std::string& soundPath, const std::string& volumePath);

// Keeps one choice; a failure says so on standard error, and the game goes on as the player chose.
bool StoreSoundOn(const std::string& path, bool on);
bool StoreVolume(const std::string& path, int volume);

} // namespace varnok
