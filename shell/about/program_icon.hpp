#pragma once
// The program icon, from the pictures compiled into the program. A build
// without them shows no icon rather than failing.

#include <QIcon>
#include <QImage>

namespace kesora::shell {

// Null when the pictures are not there.
QIcon ProgramIcon();
// The 32-pixel picture, read and decoded; null when it is not there. May be
// called on any thread, so the start reads it aside.
QImage SmallProgramPicture();
// Only the 32-pixel picture: enough for a title bar. Reading, converting and
// handing the X server the 256-pixel one costs a few milliseconds, which the
// first paint need not wait for.
QIcon SmallProgramIcon(const QImage& picture = SmallProgramPicture());

}  // namespace kesora::shell
