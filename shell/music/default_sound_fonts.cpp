/*
 * Returns a fixed, ordered list of candidate soundfont paths, the sf2 banks before the single sf3
 * one.
 */
#include "shell/music/audio_output.hpp"

namespace kesora {

std::vector<std::filesystem::path> DefaultSoundFonts() {
    return {
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        {},
    };
}

}  // namespace kesora
