// VANTORA, the selection guide: the command line, then the program on the data
// folder of this start.
#include "app/VantoraApp.h"
#include "platform/CommandLine.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // As in SGDERD, the command line is read whole before a QApplication is made, so every refusal
    // below needs no desktop.
    vantora::ProgramCommandLine commandLine(QStringLiteral("VANTORA"), QStringLiteral(VANTORA_VERSION),
                                            QStringLiteral("VANTORA Selection Guide: a dealer's selection "
                                                           "guide and quotation tool."));
    QCommandLineParser& parser = commandLine.parser();
    // The option takes a value: a bare "--data" is refused by the parser itself, while "--data="
    // passes it with an empty value and is caught by the check below.
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Work on the catalogue in folder DIR. Without it: the current "
                       "folder when it holds a catalogue, else the folder used last."),
        QStringLiteral("DIR"));
    parser.addOption(data);
    // The third argument is the syntax shown on the help's usage line, "[quote-file]"; the parser
    // accepts any number of words, so the count is checked below.
    parser.addPositionalArgument(QStringLiteral("quote-file"), QStringLiteral("A quote file (.vqt) to open."),
                                 QStringLiteral("[quote-file]"));
    if (const std::optional<int> status = commandLine.read(vantora::argumentsOf(argc, argv), out, err))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return commandLine.fail(QStringLiteral("Only one quote file can be opened."), err);
    // Without --data the value is also empty, but then it is not set, so only an explicit empty
    // folder is refused.
    if (parser.isSet(data) && parser.value(data).isEmpty())
        return commandLine.fail(QStringLiteral("--data needs the name of a folder."), err);

    vantora::StartOptions options;
    options.dataFolder = parser.value(data);
    // value(0) gives an empty string when no quote file was named.
    options.quoteFile = positional.value(0);

    // The application must exist before runVantora is called and lives until it returns.
    QApplication application(argc, argv);
    return vantora::runVantora(options);
}
