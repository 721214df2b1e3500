#include "fuzz/FuzzSupport.h"

#include "catalogue/CodePage.h"
#include "catalogue/Records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace vantora::fuzz {

QList<QByteArray> splitInput(const std::uint8_t* data, std::size_t size, int parts)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray separator(Separator);
    QList<QByteArray> result;
    qsizetype from = 0;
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

FuzzFolder::FuzzFolder()
{
    if (!m_dir.isValid())
        std::abort();
}

void FuzzFolder::fill(const QStringList& names, const QList<QByteArray>& parts)
{
    QDir dir(m_dir.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    for (qsizetype i = 0; i < names.size() && i < parts.size(); ++i) {
        QFile file(dir.filePath(names[i]));
        if (!file.open(QIODevice::WriteOnly) || file.write(parts[i]) != parts[i].size())
            std::abort();
    }
}

std::unique_ptr<Program> FuzzFolder::newProgram()
{
    return std::make_unique<Program>(m_dir.path(), CodePage::windows1252(), m_format, m_dialogs,
                                     DriveC(m_dir.path()), m_starter);
}

QStringList catalogueNames()
{
    return {QString::fromLatin1(files::Questions), QString::fromLatin1(files::Choices),
            QString::fromLatin1(files::Links),     files::promptFile(QLatin1Char('A')),
            files::itemFile(QLatin1Char('A')),     files::descriptionFile(QLatin1Char('A'))};
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vantora_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace vantora::fuzz
