// SGDERD, the read-me viewer: one window with the removal and installation
// instructions, which it prints on the default printer.
#include "platform/CommandLine.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WidgetDialogs.h"
#include "printing/qt/QtPagePrinters.h"
#include "readme/ui/ReadMeWindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    vantora::ProgramCommandLine commandLine(
        QStringLiteral("SGDERD"), QStringLiteral(VANTORA_VERSION),
        QStringLiteral("VANTORA Read Me: shows and prints the removal "
                       "instructions and how to install Acrobat Reader."));
    // When read returns a status the program ends here, before any QApplication exists, so help,
    // version and a wrong command line need no window system; the tests expect 0 for help and
    // version and 2 for a wrong command line.
    if (const std::optional<int> status = commandLine.read(vantora::argumentsOf(argc, argv), out, err))
        return *status;
    // Any positional word is refused: "SGDERD README" ends with status 2 and "SGDERD: SGDERD takes
    // no arguments." on the error output.
    if (!commandLine.parser().positionalArguments().isEmpty())
        return commandLine.fail(QStringLiteral("SGDERD takes no arguments."), err);

    // The application is made only once the command line has been accepted.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SGDERD"));
    QApplication::setWindowIcon(vantora::readMeIcon());
    vantora::useDesignFonts();

    vantora::WidgetDialogs dialogs;
    vantora::DefaultPagePrinter printer(QStringLiteral("VANTORA Read Me"));
    vantora::ReadMeWindow window(dialogs, printer);
    // The dialogs get the window as their parent only after the window, which was built with them,
    // exists.
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
