#pragma once
// Without a sound card ALSA's library writes its failed lookups to the
// terminal; for the program that only means silence.

namespace kesora {

// Sends ALSA's messages nowhere, for the whole process; call before opening a device.
void KeepAlsaOffTerminal();

}  // namespace kesora
