// The reference of the whole-process benchmark: a bare Qt Widgets program that
// shows a main window with a menu, a list and a status bar, and quits once it
// has been painted (as VANTORA does under the same environment variable).
#include "platform/ui/FirstPaint.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* list = new QListWidget(&window);
    for (int i = 0; i < 12; ++i)
        list->addItem(QStringLiteral("Choice %1").arg(i + 1));
    window.setCentralWidget(list);
    window.statusBar()->showMessage(QStringLiteral("Status"));
    window.resize(625, 433);
    window.show();
    vantora::quitAfterFirstPaintWhenAsked(&window);
    return QApplication::exec();
}
