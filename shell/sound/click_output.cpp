/*
 * Chooses the click output: a PulseAudio connection first, ALSA's default device when no server
 * answers.
 */
#include "shell/sound/click_output.hpp"

#include "shell/sound/alsa_click_output.hpp"
#include "shell/sound/pulse_click_output.hpp"

namespace kesora {

std::unique_ptr<ClickOutput> OpenClickOutput() {
    if (auto pulse = PulseClickOutput::Connect()) return pulse;
    return AlsaClickOutput::Open();
}

}  // namespace kesora
