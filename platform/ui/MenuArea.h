#pragma once

class QMenuBar;
class QWidget;

namespace vantora {

// Gives a window whose controls stand at fixed places a menu bar: the bar goes
// at the top and every control moves into an area below it, where each keeps
// its place (positions stay relative to that area, so the design places hold).
// The window grows by the bar's height. Controls that were hidden stay hidden.
// A window with a layout (its design area, DesignArea::fill) keeps it: the bar
// goes above it. Call it once the window's controls are made, before the window
// is shown.
void putBelowMenuBar(QWidget& window, QMenuBar& bar);

} // namespace vantora
