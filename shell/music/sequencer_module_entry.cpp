// The entry point of the sequencer module, given the folder it was loaded
// from, where the tune renderer program lies beside it.

#include <filesystem>

#include "shell/music/sequencer_channel.hpp"
#include "shell/music/sequencer_module.hpp"

extern "C" __attribute__((visibility("default"))) kesora::CommandChannel* kesora_create_sequencer(
    const char* moduleFolder) {
    kesora::SequencerChannel::Options options;
    options.renderer = std::filesystem::path(moduleFolder) / kesora::kTuneRendererFile;
    return new kesora::SequencerChannel(std::move(options));
}
