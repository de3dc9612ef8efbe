#pragma once
// Text from the command line's input, made safe to show on a terminal.

#include <string>
#include <string_view>

namespace kesora::cli {

// `text` with every control character written out instead of sent to the
// terminal: C0 controls and DEL as \x1b, C1 controls as \u009b, the
// bidirectional marks, embeddings, overrides and isolates as \u202e, and
// bytes that are not UTF-8 as \xff, so nothing typed can move the cursor,
// change colours, start a terminal command or turn the line around.
std::string TerminalSafe(std::string_view text);

}  // namespace kesora::cli
