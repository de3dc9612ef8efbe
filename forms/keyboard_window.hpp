#pragma once
// What every window of the kit does for the keyboard: Esc closes it, and Tab
// walks its controls in the order they are read.

#include <QWidget>
#include <initializer_list>

namespace kesora::forms {

// Esc closes `window` (through close(), so its close event runs as for the close box).
void CloseOnEscape(QWidget* window);

// Tab moves through `controls` in this order; null entries are passed over.
void SetTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace kesora::forms
