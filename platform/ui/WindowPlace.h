#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vantora {

// Where a window's frame can be reached: a frame whose title bar shows on no
// screen (not even 48 pixels of it) is moved onto the first screen, made no
// larger than it, as near to where it was as that screen allows. A frame that
// can be reached stays as it is. The screens are their available geometries.
QRect reachablePlace(const QRect& frame, const QList<QRect>& screens);

// Places a top-level window before it is shown: at the place given, else where
// it stands; at the size given, else at the size that shows all its content
// (its size hint), but no larger than the available area of the screen it
// opens on; then onto a screen when that place lies off every screen.
void placeWindow(QWidget& window, std::optional<QPoint> place, std::optional<QSize> size);

} // namespace vantora
