/*
 * Installs a handler that ignores every message, so ALSA's library writes nothing to the terminal.
 */
#include "shell/sound/quiet_alsa.hpp"

#include <alsa/asoundlib.h>

namespace kesora {

namespace {
void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void KeepAlsaOffTerminal() { snd_lib_error_set_handler(DiscardAlsaMessage); }

}  // namespace kesora
