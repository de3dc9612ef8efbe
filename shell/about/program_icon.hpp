#pragma once
// The program icon, from the pictures compiled into the program. A build
// without them shows no icon rather than failing.

#include <QIcon>

namespace kesora::shell {

// Null when the pictures are not there.
QIcon ProgramIcon();
// Only the 32-pixel picture: enough for a title bar. Reading, converting and
// handing the X server the 256-pixel one costs a few milliseconds, which the
// first paint need not wait for.
QIcon SmallProgramIcon();

}  // namespace kesora::shell
