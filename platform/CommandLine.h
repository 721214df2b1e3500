#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace vantora {

// A program's command line in the GNU style: "--help" and "-h", "--version" and
// "-v", long options as "--name VALUE" or "--name=VALUE", and whatever options
// and arguments the program adds to parser(). It is read before the window
// system is reached, so that help and version need no desktop.
class ProgramCommandLine
{
public:
    ProgramCommandLine(const QString& program, const QString& version, const QString& description);

    QCommandLineParser& parser() { return m_parser; }

    // Reads the arguments (the program file first, as the system passes them).
    // Returns the exit status when the program is to stop at once: 0 after the
    // help or the version was printed on out, 2 after a wrong command line was
    // reported on err.
    std::optional<int> read(const QStringList& arguments, QTextStream& out, QTextStream& err);

    // Reports a wrong command line that the program found itself; returns 2.
    int fail(const QString& problem, QTextStream& err) const;

    // "Usage: ..." and the options and arguments, as --help prints it.
    QString helpText() const;

private:
    QString m_program;
    QString m_version;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_versionOption;
};

// The arguments as the system passed them to main().
QStringList argumentsOf(int argc, char** argv);

} // namespace vantora
