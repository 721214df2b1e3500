/*
 * Cuts one fuzz input into catalogue files and builds a program over them in memory. splitInput
 * cuts the bytes at Separator, FuzzFolder keeps each part as a named file, and newProgram puts a
 * Program over that folder with helpers taken from one shared Surroundings. LLVMFuzzerInitialize
 * makes the QCoreApplication and then the Surroundings, so both exist before the first input.
 */
#include "fuzz/FuzzSupport.h"

#include "catalogue/CodePage.h"
#include "catalogue/Records.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace vantora::fuzz {

QList<QByteArray> splitInput(const std::uint8_t* data, std::size_t size, int parts)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray separator(Separator);
    QList<QByteArray> result;
    qsizetype from = 0;
    // Stops after parts - 1 cuts, so the last part keeps any later separators: with parts 3,
    // "a<sep>b<sep>c<sep>d" gives "a", "b" and "c<sep>d".
    while (result.size() < parts - 1) {
        const qsizetype at = input.indexOf(separator, from);
        if (at < 0)
            break;
        result.append(input.mid(from, at - from));
        from = at + separator.size();
    }
    result.append(input.mid(from));
    while (result.size() < parts)
        result.append(QByteArray());
    return result;
}

namespace {

// What every program of the process shares.
struct Surroundings
{
    Surroundings()
    {
        // Without the temporary folder drive C: has nowhere to live, so the process stops.
        if (!drive.isValid())
            std::abort();
    }
    QTemporaryDir drive;
    FixedSystemFormat format;
    SilentDialogs dialogs;
    ProgramStarter starter;
};

Surroundings& surroundings()
{
    // Made on the first call and kept for the whole process.
    static Surroundings s;
    return s;
}

} // namespace

FuzzFolder::FuzzFolder(const QStringList& names, const QList<QByteArray>& parts)
{
    // Names and parts are paired by position, and any extra on either side is ignored.
    for (qsizetype i = 0; i < names.size() && i < parts.size(); ++i)
        m_files->set(names[i], parts[i]);
}

std::unique_ptr<Program> FuzzFolder::newProgram()
{
    Surroundings& s = surroundings();
    return std::make_unique<Program>(DataFolder(m_files, QStringLiteral("/fuzz/data")),
                                     CodePage::windows1252(), s.format, s.dialogs, DriveC(s.drive.path()),
                                     s.starter);
}

QStringList catalogueNames()
{
    return {QString::fromLatin1(files::Questions), QString::fromLatin1(files::Choices),
            QString::fromLatin1(files::Links),     files::promptFile(QLatin1Char('A')),
            files::itemFile(QLatin1Char('A')),     files::descriptionFile(QLatin1Char('A'))};
}

} // namespace vantora::fuzz

// libFuzzer calls this once before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "vantora_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    vantora::fuzz::surroundings();
    return 0;
}
