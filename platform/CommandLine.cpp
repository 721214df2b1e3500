/*
 * Wraps a QCommandLineParser that has help and version options already added. The program adds its
 * own options through parser() and then calls read() once. read() either returns a status to stop
 * with (0 after help or version, 2 after a parse error reported through fail()) or returns
 * nullopt, and the program goes on to query the parser. helpText() rewrites the parser's usage
 * line so that it carries the program's own name.
 */
#include "platform/CommandLine.h"

namespace vantora {

ProgramCommandLine::ProgramCommandLine(const QString& program, const QString& version,
                                       const QString& description)
    : m_program(program), m_version(version), m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                                     QStringLiteral("Show this help and exit.")),
      m_versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Show the version and exit."))
{
    m_parser.setApplicationDescription(description);
    // Compacted short options: "-hv" reads as "-h -v", not as one word option.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_versionOption);
}

QString ProgramCommandLine::helpText() const
{
    // The parser's first line names the program as it was called, or a
    // placeholder; the help names the program itself.
    QString text = m_parser.helpText();
    const qsizetype endOfUsage = text.indexOf(QLatin1Char('\n'));
    const QString usage = text.left(endOfUsage);
    // Only the text before " [options]" is replaced. For example, "Usage: ./a.out [options] file"
    // becomes "Usage: <program> [options] file". Without that marker the parser's text is returned
    // unchanged.
    const qsizetype options = usage.indexOf(QStringLiteral(" [options]"));
    if (options >= 0)
        text = QStringLiteral("Usage: ") + m_program + text.mid(options);
    return text;
}

std::optional<int> ProgramCommandLine::read(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (!m_parser.parse(arguments)) {
        return fail(m_parser.errorText(), err);
    }
    // Help is checked before version, so "-hv" prints only the help.
    if (m_parser.isSet(m_help)) {
        out << helpText();
        out.flush();
        return 0;
    }
    if (m_parser.isSet(m_versionOption)) {
        out << m_program << QLatin1Char(' ') << m_version << QLatin1Char('\n');
        out.flush();
        return 0;
    }
    return std::nullopt;
}

int ProgramCommandLine::fail(const QString& problem, QTextStream& err) const
{
    err << m_program << QStringLiteral(": ") << problem << QLatin1Char('\n')
        << QStringLiteral("Try '%1 --help' for more information.\n").arg(m_program);
    err.flush();
    return 2;
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace vantora
