#pragma once
// The version window's controls as laid out, and its client size.

#include <span>

#include "forms/control_layout.hpp"

namespace kesora::shell {

inline constexpr int kVersionClientWidth = 4170;
inline constexpr int kVersionClientHeight = 1560;

// The program's version, as the build sets it ("0.1.0").
const char* ProgramVersion();

// The version window's controls.
enum class VersionControl { Icon, ProductName, Version };

std::span<const forms::ControlLayout<VersionControl>> VersionControls();

}  // namespace kesora::shell
