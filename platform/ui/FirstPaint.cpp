#include "platform/ui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vantora {

namespace {

// Watches the window and every control on it: the first paint of any of them
// ends the event loop once that paint is done.
class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void quitAfterFirstPaintWhenAsked(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty("VANTORA_BENCH_QUIT_AFTER_PAINT"))
        return;
    auto* watcher = new FirstPaintWatcher(window);
    window->installEventFilter(watcher);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(watcher);
}

} // namespace vantora
