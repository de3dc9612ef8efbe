#pragma once
// The music device as a module of its own, loaded only when the tune is
// opened; the synthesiser and its libraries run only in the renderer program
// it starts.

#include <memory>
#include <string>

#include "shell/music/command_channel.hpp"

namespace kesora {

inline constexpr const char* kSequencerModuleFile = "libkesora_sequencer.so";
// The program that renders the tune with FluidSynth, beside the module.
inline constexpr const char* kTuneRendererFile = "kesora-tune-renderer";

// The sound-card sequencer from the module in `programFolder`; a device that
// refuses every command when the module cannot be loaded, so the program
// stays silent and working.
std::unique_ptr<CommandChannel> LoadSequencer(const std::string& programFolder);

}  // namespace kesora
