/*
 * Loads the click-sound module from the program folder at the first call that needs it and looks
 * up its three C entry points. Every later call uses the pointers found then.
 */
#include "shell/sound/click_module.hpp"

#include "modules/program_module.hpp"

namespace kesora {

void ClickSoundModule::load() {
    if (loadTried_) return;
    loadTried_ = true;
    // Only one attempt is made, even when it finds nothing; a null pointer makes the calls below
    // do nothing.
    play_ = reinterpret_cast<PlayFunction>(ProgramModuleSymbol(programFolder_, kClickModuleFile, "kesora_play_click"));
    prepare_ = reinterpret_cast<PrepareFunction>(
        ProgramModuleSymbol(programFolder_, kClickModuleFile, "kesora_prepare_click"));
    deviceOpen_ = reinterpret_cast<DeviceOpenFunction>(
        ProgramModuleSymbol(programFolder_, kClickModuleFile, "kesora_click_device_open"));
}

void ClickSoundModule::preload(const std::string& wavPath) {
    load();
    if (prepare_) prepare_(wavPath.c_str());
}

std::int32_t ClickSoundModule::play(const std::string& wavPath) {
    load();
    return play_ ? play_(wavPath.c_str()) : 0;
}

bool ClickSoundModule::deviceOpen() {
    load();
    return deviceOpen_ && deviceOpen_() != 0;
}

}  // namespace kesora
