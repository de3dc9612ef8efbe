// The entry point of the click-sound module.

#include "shell/sound/click_sound.hpp"

// Exported under C names so they can be looked up by name; a null path is passed on as an empty
// one.
extern "C" __attribute__((visibility("default"))) std::int32_t kesora_play_click(const char* path) {
    return kesora::PlayClickSound(path ? path : "");
}

extern "C" __attribute__((visibility("default"))) void kesora_prepare_click(const char* path) {
    kesora::PrepareClickSound(path ? path : "");
}

// The bool becomes 1 or 0 for C callers.
extern "C" __attribute__((visibility("default"))) std::int32_t kesora_click_device_open() {
    return kesora::ClickDeviceOpen() ? 1 : 0;
}
