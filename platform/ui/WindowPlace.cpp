/*
 * Keeps a top-level window's title bar reachable on some screen. placeWindow chooses the position
 * and size and caps the size to the available area of the screen at that position. It then gathers
 * every screen's available geometry with the primary first. Last, it passes the frame to
 * reachablePlace, which keeps the frame or clamps it onto the first of those screens.
 */
#include "platform/ui/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantora {

namespace {

// The height of a title bar, the part of a window one takes hold of to move it.
constexpr int TitleBarHeight = 24;
// The least width of title bar, capped at the frame's own width, that must lie on one screen.
constexpr int LeastReach = 48;

} // namespace

QRect reachablePlace(const QRect& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return frame;
    const QRect titleBar(frame.left(), frame.top(), frame.width(), TitleBarHeight);
    for (const QRect& screen : screens) {
        const QRect shown = titleBar.intersected(screen);
        // The strip shown must also be at least 8 pixels high.
        if (shown.width() >= qMin(LeastReach, frame.width()) && shown.height() >= qMin(8, TitleBarHeight))
            return frame;
    }
    // Example: a frame at (-500, 100) sized 400x300, with one screen 0,0 1920x1080, shows no title
    // bar there. It keeps its size and moves to (0, 100), its left bounded between 0 and 1920 -
    // 400.
    const QRect screen = screens.first();
    const QSize size = frame.size().boundedTo(screen.size());
    const int left = qBound(screen.left(), frame.left(), screen.right() + 1 - size.width());
    const int top = qBound(screen.top(), frame.top(), screen.bottom() + 1 - size.height());
    return QRect(QPoint(left, top), size);
}

void placeWindow(QWidget& window, std::optional<QPoint> place, std::optional<QSize> size)
{
    QSize wanted = size.value_or(window.sizeHint());
    const QPoint at = place.value_or(window.pos());
    // No larger than the available area of the screen it opens on.
    QScreen* opensOn = QGuiApplication::screenAt(at);
    // screenAt gives null for a point on no screen; the primary screen then limits the size.
    if (!opensOn)
        opensOn = QGuiApplication::primaryScreen();
    // With no screen at all, the size is left as asked.
    if (opensOn)
        wanted = wanted.boundedTo(opensOn->availableGeometry().size());
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    // The primary goes first so that reachablePlace moves an unreachable frame onto it.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    }
    const QRect reachable = reachablePlace(QRect(at, wanted), screens);
    window.move(reachable.topLeft());
    window.resize(reachable.size());
}

} // namespace vantora
