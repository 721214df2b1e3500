/*
 * Starts another program detached after checking that its file exists and can be run, reporting
 * each way it can fail as a StartOutcome kind. open() checks the document, looked up in the
 * working folder when one is given, and then passes it as the only argument to start(), so both
 * paths share the same program checks and launch.
 */
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vantora {

StartOutcome ProgramStarter::start(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder)
{
    StartOutcome outcome;
    const QFileInfo file(program);
    if (program.isEmpty() || !file.exists()) {
        outcome.kind = StartOutcome::ProgramMissing;
        outcome.missing = program;
        return outcome;
    }
    if (!file.isFile() || !file.isExecutable()) {
        outcome.kind = StartOutcome::NotAProgram;
        outcome.missing = program;
        return outcome;
    }

    QProcess process;
    // The absolute path keeps the started program the one that was checked, even when a working
    // folder changes the new process's current folder.
    process.setProgram(file.absoluteFilePath());
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        // Without STARTF_USESHOWWINDOW the system ignores wShowWindow.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
#endif
    if (!process.startDetached()) {
        outcome.kind = StartOutcome::Failed;
        outcome.reason = process.errorString();
        return outcome;
    }
    outcome.kind = StartOutcome::Started;
    return outcome;
}

StartOutcome ProgramStarter::open(const QString& program, const QString& document,
                                  const QString& workingFolder)
{
    if (!QFileInfo(program).exists()) {
        StartOutcome outcome;
        outcome.kind = StartOutcome::ProgramMissing;
        outcome.missing = program;
        return outcome;
    }
    // A relative document is checked inside the working folder, where the started program will
    // look for it, yet it is passed on as given.
    const QFileInfo documentFile =
        workingFolder.isEmpty() ? QFileInfo(document) : QFileInfo(QDir(workingFolder), document);
    if (document.isEmpty() || !documentFile.isFile()) {
        StartOutcome outcome;
        outcome.kind = StartOutcome::DocumentMissing;
        outcome.missing = document;
        return outcome;
    }
    return start(program, {document}, workingFolder);
}

} // namespace vantora
