// SGDERD, the read-me viewer: one window with the removal and installation
// instructions, which it prints on the default printer.
#include "platform/ui/WidgetDialogs.h"
#include "printing/qt/QtPagePrinters.h"
#include "readme/ui/ReadMeWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SGDERD"));
    QApplication::setWindowIcon(vantora::readMeIcon());

    vantora::WidgetDialogs dialogs;
    vantora::DefaultPagePrinter printer(QStringLiteral("VANTORA Read Me"));
    vantora::ReadMeWindow window(dialogs, printer);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
