#pragma once

#include <QString>
#include <QStringList>

namespace vantora {

// What came of a request to start a program.
struct StartOutcome
{
    enum Kind {
        Started,
        ProgramMissing,  // no program file at that place
        NotAProgram,     // the file is there but cannot be run
        DocumentMissing, // the document to open is not there
        Failed,          // the system refused to start it
    };
    Kind kind = Failed;
    QString missing; // the program file or document that was missing, as given
    QString reason;  // the system's own words when it refused

    bool started() const { return kind == Started; }
};

// Starts another program without waiting for it. The program is started
// directly, never through a shell: each argument reaches it as one argument,
// whatever blanks or shell characters it holds, and no command text is pasted
// together. On Windows the program's window opens maximised.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;

    // Starts program with the arguments in workingFolder (the current folder when
    // empty). Checks first that the program file is there and can be run.
    virtual StartOutcome start(const QString& program, const QStringList& arguments,
                               const QString& workingFolder = QString());

    // Opens a document with a program: as start(program, {document}), after
    // checking that the document is there.
    StartOutcome open(const QString& program, const QString& document,
                      const QString& workingFolder = QString());
};

} // namespace vantora
