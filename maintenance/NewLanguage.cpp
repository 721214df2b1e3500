#include "maintenance/NewLanguage.h"

#include "catalogue/Records.h"
#include "catalogue/WriteFaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <array>
#include <cerrno>

namespace vantora {

namespace {

struct LanguageFile
{
    QString master; // the master file it is copied from, as the program names it
    QString target; // the new file's name
    QString temp;   // the copy under its temporary name
    QString placed; // where the copy was renamed to
    QString backup; // a leftover of the target name, moved aside
    bool done = false;
};

// A free name beside path for a leftover moved aside.
QString asideName(const QString& path)
{
    for (int i = 0;; ++i) {
        const QString name = path + QStringLiteral(".old") + (i ? QString::number(i) : QString());
        if (!QFileInfo::exists(name))
            return name;
    }
}

// Why one of the new language's files could not be made, and which.
struct PartFailure
{
    QString file;
    QString reason;
};

// Copies the part's master file to a temporary name in the data folder.
std::optional<PartFailure> copyMaster(const DataFolder& folder, LanguageFile& part)
{
    const QString source = folder.find(part.master);
    const QString masterName = part.master.toUpper();
    if (source.isEmpty())
        return PartFailure{masterName,
                           QCoreApplication::translate(
                               "NewLanguage", "The master file \"%1\" was not found in the data folder.")
                               .arg(masterName)};
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return PartFailure{masterName, QCoreApplication::translate(
                                           "NewLanguage", "The master file \"%1\" cannot be read: %2")
                                           .arg(masterName, in.errorString())};

    QTemporaryFile out(folder.path() + QLatin1Char('/') + part.target + QStringLiteral(".XXXXXX"));
    out.setAutoRemove(false);
    if (!out.open())
        return PartFailure{part.target,
                           QCoreApplication::translate(
                               "NewLanguage", "The new file \"%1\" cannot be made in the data folder: %2")
                               .arg(part.target, out.errorString())};
    part.temp = out.fileName();
    bool ok = true;
    QString why;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (!chunk.isEmpty() && WriteFaults::failsNow()) {
            out.write(chunk.left(chunk.size() / 2));
            why = qt_error_string(ENOSPC);
            ok = false;
            break;
        }
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && in.error() == QFileDevice::NoError;
    if (ok && !out.flush()) {
        // A flush that stops short is tried once more for the rest, which
        // then fails with the system's reason (a full disk, a file too large).
        out.flush();
        ok = false;
    }
    if (why.isEmpty())
        why = out.error() != QFileDevice::NoError ? out.errorString() : in.errorString();
    out.close();
    if (!ok)
        return PartFailure{part.target, QCoreApplication::translate(
                                            "NewLanguage", "The new file \"%1\" cannot be written: %2")
                                            .arg(part.target, why)};
    // Readable by whoever may read the master; writable by its owner.
    QFile::setPermissions(part.temp, in.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return std::nullopt;
}

// Writes the language's name into record 201 of the copied prompt file.
std::optional<PartFailure> writeLanguageName(const DataFolder& folder, const LanguageFile& promptFile,
                                             const QByteArray& nameField)
{
    FileSlots copy(folder);
    const QString tempName = QFileInfo(promptFile.temp).fileName();
    const QString target = promptFile.target;
    if (!copy.open(1, tempName, recordLength<PromptRecord>))
        return PartFailure{
            target, QCoreApplication::translate("NewLanguage", "The new file \"%1\" cannot be opened: %2")
                        .arg(target, copy.lastError() ? copy.lastError()->reason : QString())};
    if (copy.recordCount(1) < prompts::LanguageName)
        return PartFailure{
            QStringLiteral("SGDEC1A.DAT"),
            QCoreApplication::translate("NewLanguage",
                                        "The master prompt file \"SGDEC1A.DAT\" has no record %1 for the "
                                        "language's name.")
                .arg(prompts::LanguageName)};
    PromptRecord record = copy.getRecord<PromptRecord>(1, prompts::LanguageName);
    record.text.set(nameField);
    if (copy.lastError() || !copy.putRecord(1, prompts::LanguageName, record)) {
        // The copy's temporary name means nothing to the dealer.
        const QString why =
            copy.lastError() ? QString(copy.lastError()->reason).replace(tempName, target) : QString();
        return PartFailure{target, QCoreApplication::translate(
                                       "NewLanguage", "The language's name cannot be written into \"%1\": %2")
                                       .arg(target, why)};
    }
    copy.closeAll();
    return std::nullopt;
}

// Renames the part's copy into place; a leftover of its name is moved aside.
std::optional<PartFailure> putInPlace(const DataFolder& folder, LanguageFile& part)
{
    part.placed = folder.pathForNew(part.target);
    if (QFileInfo::exists(part.placed)) {
        const QString aside = asideName(part.placed);
        if (!QFile::rename(part.placed, aside))
            return PartFailure{part.target,
                               QCoreApplication::translate(
                                   "NewLanguage", "The file \"%1\" left from an earlier language cannot be "
                                                  "replaced.")
                                   .arg(QFileInfo(part.placed).fileName())};
        part.backup = aside;
    }
    if (WriteFaults::failsNow() || !QFile::rename(part.temp, part.placed))
        return PartFailure{
            part.target, QCoreApplication::translate(
                             "NewLanguage", "The new file \"%1\" cannot be put in place in the data folder.")
                             .arg(part.target)};
    part.temp.clear();
    part.done = true;
    return std::nullopt;
}

// Puts everything back as it was before.
void undo(std::array<LanguageFile, 3>& parts)
{
    for (LanguageFile& part : parts) {
        if (part.done)
            QFile::remove(part.placed);
        if (!part.backup.isEmpty())
            QFile::rename(part.backup, part.placed);
        if (!part.temp.isEmpty())
            QFile::remove(part.temp);
    }
}

} // namespace

std::optional<FileError> makeLanguage(const DataFolder& folder, QChar letter, const QByteArray& nameField)
{
    std::array<LanguageFile, 3> parts{{
        {QStringLiteral("sgdec1a.dat"), files::promptFile(letter)},
        {QStringLiteral("sgdec2a.dat"), files::itemFile(letter)},
        {QStringLiteral("sgdec3a.dat"), files::descriptionFile(letter)},
    }};
    auto failure = [&](const PartFailure& f) {
        undo(parts);
        return FileError{f.file, folder.path(), f.reason};
    };

    // The copies, under temporary names, and the language's name in the prompt file.
    for (LanguageFile& part : parts)
        if (const std::optional<PartFailure> f = copyMaster(folder, part))
            return failure(*f);
    if (const std::optional<PartFailure> f = writeLanguageName(folder, parts[0], nameField))
        return failure(*f);

    // Into place: the item and description files first, the prompt file last.
    for (int i : {1, 2, 0})
        if (const std::optional<PartFailure> f = putInPlace(folder, parts[std::size_t(i)]))
            return failure(*f);
    for (LanguageFile& part : parts) {
        if (!part.backup.isEmpty())
            QFile::remove(part.backup);
    }
    return std::nullopt;
}

} // namespace vantora
