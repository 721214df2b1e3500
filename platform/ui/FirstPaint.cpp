/*
 * Lets a benchmark end the program, or close a window, after the first paint. When the environment
 * variable is set, one event filter is installed on the window and on every control it has at that
 * moment. The first paint event it sees queues the action once, for the next turn of the event
 * loop, so that paint finishes first. Controls made after the call are not watched.
 */
#include "platform/ui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vantora {

namespace {

// Watches the window and every control on it: the first paint of any of them
// calls the action once that paint is done.
class FirstPaintWatcher : public QObject
{
public:
    // Its parent is the window, so it is deleted with the window.
    FirstPaintWatcher(QWidget* window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // With this watcher as context, the action is dropped if the watcher is destroyed
            // before the timer fires.
            QTimer::singleShot(0, this, m_action);
        }
        // The filter never consumes an event; painting goes on as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
    bool m_seen = false;
};

void afterFirstPaintWhenAsked(QWidget* window, std::function<void()> action)
{
    if (qEnvironmentVariableIsEmpty("VANTORA_BENCH_QUIT_AFTER_PAINT"))
        return;
    auto* watcher = new FirstPaintWatcher(window, std::move(action));
    window->installEventFilter(watcher);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(watcher);
}

} // namespace

void quitAfterFirstPaintWhenAsked(QWidget* window)
{
    afterFirstPaintWhenAsked(window, [] { QCoreApplication::quit(); });
}

void closeAfterFirstPaintWhenAsked(QWidget* window)
{
    // The QPointer is null if the window has been deleted before the action runs.
    afterFirstPaintWhenAsked(window, [window = QPointer<QWidget>(window)] {
        if (window)
            window->close();
    });
}

} // namespace vantora
