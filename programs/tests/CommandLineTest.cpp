// The command lines of VANTORA and SGDERD, each program started as a process
// without a desktop: help and version need none.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The outcome of one run; status stays -1 and both texts stay empty when the program did not end
// normally.
struct Finished
{
    int status = -1;
    QString out;
    QString err;
};

// Starts the program with the caller's environment minus every variable that could give it a
// display, and waits up to a minute for it to end.
Finished run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window system at all: a program that reached for one would fail.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Removing the platform too keeps a caller's offscreen or other platform setting from giving
    // the program a window system after all.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished result;
    // A program that hangs or crashes is killed and reported with status -1, which fails the
    // status check of every case.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waiting after the kill lets the process end before QProcess is destroyed.
        process.waitForFinished();
        return result;
    }
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The paths of both programs and the version come from preprocessor macros.
const QString Vantora = QStringLiteral(VANTORA_PROGRAM);
const QString Sgderd = QStringLiteral(SGDERD_PROGRAM);
const QString Version = QStringLiteral(VANTORA_VERSION);

} // namespace

// Each case must end with status 0, print exactly the expected text on the output, and nothing on
// the error output.
TEST(CommandLine, HelpAndVersion)
{
    // Compared character for character, column alignment included, so changing an option's text in
    // either main needs the same change here.
    const QString vantoraHelp =
        QStringLiteral("Usage: VANTORA [options] [quote-file]\n"
                       "VANTORA Selection Guide: a dealer's selection guide and quotation tool.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help     Show this help and exit.\n"
                       "  -v, --version  Show the version and exit.\n"
                       "  --data <DIR>   Work on the catalogue in folder DIR. Without it: the current\n"
                       "                 folder when it holds a catalogue, else the folder used last.\n"
                       "\n"
                       "Arguments:\n"
                       "  quote-file     A quote file (.vqt) to open.\n");
    const QString sgderdHelp = QStringLiteral(
        "Usage: SGDERD [options]\n"
        "VANTORA Read Me: shows and prints the removal instructions and how to install Acrobat Reader.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n");
    const struct
    {
        QString program;
        QStringList arguments;
        QString out;
    } cases[] = {
        {Vantora, {QStringLiteral("--version")}, QStringLiteral("VANTORA ") + Version + QLatin1Char('\n')},
        {Vantora, {QStringLiteral("-v")}, QStringLiteral("VANTORA ") + Version + QLatin1Char('\n')},
        {Vantora, {QStringLiteral("--help")}, vantoraHelp},
        {Vantora, {QStringLiteral("-h")}, vantoraHelp},
        {Vantora,
         {QStringLiteral("--data"), QStringLiteral("/nowhere"), QStringLiteral("--help")},
         vantoraHelp},
        {Sgderd, {QStringLiteral("--version")}, QStringLiteral("SGDERD ") + Version + QLatin1Char('\n')},
        {Sgderd, {QStringLiteral("--help")}, sgderdHelp},
    };
    for (const auto& c : cases) {
        // Names the command line, such as "VANTORA --data /nowhere --help", in any failure of this
        // case.
        SCOPED_TRACE((c.program + QLatin1Char(' ') + c.arguments.join(QLatin1Char(' '))).toStdString());
        const Finished result = run(c.program, c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.toStdString(), c.out.toStdString());
        EXPECT_EQ(result.err.toStdString(), "");
    }
    // The version is pinned here, so raising it needs this line changed too.
    EXPECT_EQ(Version.toStdString(), "2.0.4") << "the version of the CMake project";
}

// A wrong command line is told on the error output with the way to the help,
// and ends with status 2 before any window is made.
TEST(CommandLine, WrongCommandLines)
{
    // The second line of every refusal, such as "Try 'SGDERD --help' for more information.".
    const auto tryHelp = [](const char* program) {
        return QStringLiteral("Try '%1 --help' for more information.\n").arg(QString::fromLatin1(program));
    };
    // The first three VANTORA cases get the parser's own messages; "--data=" and two quote files
    // reach the checks in VANTORA's main; SGDERD knows no --data, since only VANTORA adds it.
    const struct
    {
        QString program;
        QStringList arguments;
        QString err;
    } cases[] = {
        {Vantora,
         {QStringLiteral("--colour")},
         QStringLiteral("VANTORA: Unknown option 'colour'.\n") + tryHelp("VANTORA")},
        {Vantora,
         {QStringLiteral("-x")},
         QStringLiteral("VANTORA: Unknown option 'x'.\n") + tryHelp("VANTORA")},
        {Vantora,
         {QStringLiteral("--data")},
         QStringLiteral("VANTORA: Missing value after '--data'.\n") + tryHelp("VANTORA")},
        {Vantora,
         {QStringLiteral("--data=")},
         QStringLiteral("VANTORA: --data needs the name of a folder.\n") + tryHelp("VANTORA")},
        {Vantora,
         {QStringLiteral("a.vqt"), QStringLiteral("b.vqt")},
         QStringLiteral("VANTORA: Only one quote file can be opened.\n") + tryHelp("VANTORA")},
        {Sgderd,
         {QStringLiteral("README")},
         QStringLiteral("SGDERD: SGDERD takes no arguments.\n") + tryHelp("SGDERD")},
        {Sgderd,
         {QStringLiteral("--data"), QStringLiteral("/tmp")},
         QStringLiteral("SGDERD: Unknown option 'data'.\n") + tryHelp("SGDERD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + QLatin1Char(' ') + c.arguments.join(QLatin1Char(' '))).toStdString());
        const Finished result = run(c.program, c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out.toStdString(), "");
        EXPECT_EQ(result.err.toStdString(), c.err.toStdString());
    }
}
