/*
 * Decides which folder the catalogue is read from at start-up and helps make one when none is
 * found. chooseDataFolder tries its sources in a fixed order and falls back to a loop around the
 * first-start prompt. Every completeness check goes through missingCatalogueFile, which walks
 * requiredCatalogueFiles in order. copySampleCatalogue checks the sample, copies it with the
 * recursive copyFolder, and then checks the target again. rememberDataFolder keeps the absolute
 * path of the folder that start-up took.
 */
#include "guide/DataFolderChoice.h"

#include "catalogue/DataFolder.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Records.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantora {

namespace {

const QString Title = QStringLiteral("VANTORA");
const QString SettingsSection = QStringLiteral("Catalogue");
const QString SettingsKey = QStringLiteral("DataFolder");

// A relative path is resolved against the process's working folder at the time of the call, and
// cleanPath removes "..": "data/../cat" from /home/u becomes /home/u/cat.
QString absolute(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Why the folder used last is no longer taken, for the first-start window.
QString rememberedFolderNote(const QString& folder, const QString& missing)
{
    // The native separators are used only in the text shown; the isDir test uses the path as it
    // was stored.
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("DataFolderChoice",
                                           "The data folder used last, %1, is no longer there.")
            .arg(shown);
    return QCoreApplication::translate(
               "DataFolderChoice",
               "The data folder used last, %1, no longer holds the catalogue: the file %2 is "
               "missing.")
        .arg(shown, missing);
}

// Stops at the first failure and returns its text; files copied before that failure stay in place.
// Entries are taken in name order, so a failure always stops at the same file.
QString copyFolder(const QString& from, const QString& to)
{
    // mkpath also succeeds when the folder is already there, so copying again over an earlier copy
    // goes on.
    if (!QDir().mkpath(to))
        return QCoreApplication::translate("DataFolderChoice", "The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(to));
    const QDir source(from);
    // Hidden entries are copied too; NoDotAndDotDot keeps the walk from going into the folder
    // itself or its parent.
    const QFileInfoList entries =
        source.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            // Subfolders are always entered, even when they already exist in the target, so files
            // missing from an earlier copy are added.
            const QString problem = copyFolder(entry.filePath(), target);
            if (!problem.isEmpty())
                return problem;
            continue;
        }
        // The existence test goes through DataFolder on the target, so a file already present
        // there is never overwritten.
        if (DataFolder(to).exists(entry.fileName()))
            continue; // a copy made earlier keeps the dealer's changes
        QFile file(entry.filePath());
        // QFile::copy writes a temporary file and renames it: no half file is left.
        if (!file.copy(target))
            return QCoreApplication::translate("DataFolderChoice", "The file %1 cannot be copied to %2: %3")
                .arg(QDir::toNativeSeparators(entry.filePath()), QDir::toNativeSeparators(to),
                     file.errorString());
        // The installed sample is read-only; its copy is the dealer's to change.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    }
    // An empty text means the whole tree was copied or kept.
    return QString();
}

} // namespace

// The order matters: missingCatalogueFile reports the first file missing in this order, and the
// questions file when the folder itself is unusable.
QStringList requiredCatalogueFiles()
{
    return {QString::fromLatin1(files::Questions), QString::fromLatin1(files::Choices),
            QString::fromLatin1(files::Links),     files::promptFile(QLatin1Char('A')),
            files::itemFile(QLatin1Char('A')),     files::descriptionFile(QLatin1Char('A'))};
}

QString missingCatalogueFile(const QString& folder)
{
    const QStringList required = requiredCatalogueFiles();
    // An empty or absent folder still yields a file name, so the caller always has a file to name
    // in its message.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return required.first();
    const DataFolder data(folder);
    for (const QString& name : required) {
        // find resolves the name within the folder; isFile also rejects a subfolder that carries
        // the name. A folder holding only the questions and choices files returns the links file.
        if (!QFileInfo(data.find(name)).isFile())
            return name;
    }
    return QString();
}

bool holdsAnyCatalogueFile(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const DataFolder data(folder);
    for (const QString& name : requiredCatalogueFiles()) {
        if (QFileInfo(data.find(name)).isFile())
            return true;
    }
    return false;
}

// Built through FileError so that it reads like the other file errors, with the folder given as an
// absolute path.
QString missingCatalogueMessage(const QString& folder, const QString& file)
{
    FileError error;
    error.file = file;
    error.folder = absolute(folder);
    error.reason = QCoreApplication::translate("DataFolderChoice",
                                               "The catalogue file \"%1\" was not found in the data folder.")
                       .arg(file);
    return error.text();
}

QString findSampleCatalogue(const QString& programFolder)
{
    // An empty program folder gives no sample, rather than paths that would be resolved against
    // the working folder.
    if (programFolder.isEmpty())
        return QString();
    const QString candidates[] = {
        programFolder + QStringLiteral("/../share/vantora/sample"),
        programFolder + QStringLiteral("/../sample-data"),
    };
    // The candidates are tried in order, and the first that holds a complete catalogue wins; a
    // partial one is passed over.
    for (const QString& candidate : candidates) {
        const QString folder = QDir::cleanPath(candidate);
        if (holdsCatalogue(folder))
            return folder;
    }
    return QString();
}

QString sampleCopyFolder(const QString& homeFolder)
{
    // A home of /home/u gives /home/u/VANTORA/sample.
    return QDir::cleanPath(homeFolder + QStringLiteral("/VANTORA/sample"));
}

QString copySampleCatalogue(const QString& sample, const QString& target)
{
    // An incomplete sample is refused before anything is made in the target.
    if (!holdsCatalogue(sample))
        return QCoreApplication::translate("DataFolderChoice", "The sample catalogue is not complete in %1.")
            .arg(QDir::toNativeSeparators(sample));
    const QString problem = copyFolder(sample, target);
    if (!problem.isEmpty())
        return problem;
    // The target is checked again because files kept from an earlier copy stand in for the
    // sample's, so the result rests on what the target now holds.
    const QString missing = missingCatalogueFile(target);
    if (!missing.isEmpty())
        return missingCatalogueMessage(target, missing);
    return QString();
}

QString rememberedDataFolder(const SettingsStore& settings)
{
    return settings.value(Title, SettingsSection, SettingsKey, QString());
}

bool rememberDataFolder(SettingsStore& settings, const QString& folder)
{
    const QString path = absolute(folder);
    // Equal paths return true without writing; otherwise the result is the store's own.
    if (rememberedDataFolder(settings) == path)
        return true;
    return settings.setValue(Title, SettingsSection, SettingsKey, path);
}

std::optional<DataFolderDecision> chooseDataFolder(const StartOptions& options, const StartPlaces& places,
                                                   const SettingsStore& settings, Dialogs& dialogs,
                                                   FirstStartPrompt& prompt,
                                                   const std::optional<FailedStart>& failed)
{
    // Named on the command line: taken as it is; start-up names a missing file.
    if (!options.dataFolder.isEmpty())
        return DataFolderDecision{absolute(options.dataFolder), DataFolderSource::Argument};
    // A current folder with any of the catalogue's files is the dealer's
    // catalogue: start-up names a file that is missing, as for --data.
    if (holdsAnyCatalogueFile(places.currentFolder))
        return DataFolderDecision{absolute(places.currentFolder), DataFolderSource::CurrentFolder};

    FirstStartOffer offer;
    const QString remembered = rememberedDataFolder(settings);
    // A failed start puts the remembered folder aside even when it is complete, so the folder that
    // failed is not reopened without the dealer choosing it.
    if (failed) {
        offer.note =
            QCoreApplication::translate("DataFolderChoice", "VANTORA could not start on the folder %1: %2")
                .arg(QDir::toNativeSeparators(failed->folder), failed->reason);
    } else if (!remembered.isEmpty()) {
        const QString missing = missingCatalogueFile(remembered);
        if (missing.isEmpty())
            return DataFolderDecision{absolute(remembered), DataFolderSource::Remembered};
        offer.note = rememberedFolderNote(remembered, missing);
    }
    // The offer carries the destination of the copy, not the sample itself; an empty destination
    // makes CopySample show the no-sample message.
    if (!places.sampleFolder.isEmpty())
        offer.sampleFolder = sampleCopyFolder(places.homeFolder);

    // The folder dialog opens at home first, then at the folder chosen last.
    QString startFolder = places.homeFolder;
    // Left only by a return; every refusal breaks out of the switch and asks again.
    for (;;) {
        switch (prompt.ask(offer)) {
        case FirstStartAnswer::Cancel:
            return std::nullopt;
        case FirstStartAnswer::ChooseFolder: {
            const std::optional<QString> chosen = dialogs.chooseFolder(
                QCoreApplication::translate("DataFolderChoice", "Choose the folder of the catalogue"),
                startFolder);
            // A cancelled or empty choice goes back to the offer without a message.
            if (!chosen || chosen->isEmpty())
                break; // the offer again
            startFolder = *chosen;
            const QString missing = missingCatalogueFile(*chosen);
            if (missing.isEmpty())
                return DataFolderDecision{absolute(*chosen), DataFolderSource::ChosenFolder};
            dialogs.message(QCoreApplication::translate(
                                "DataFolderChoice", "%1\n\nChoose the folder that holds the catalogue files.")
                                .arg(missingCatalogueMessage(*chosen, missing)),
                            Title, MessageIcon::Warning);
            break;
        }
        case FirstStartAnswer::CopySample: {
            if (offer.sampleFolder.isEmpty()) {
                dialogs.message(
                    QCoreApplication::translate(
                        "DataFolderChoice", "No sample catalogue came with this installation of VANTORA."),
                    Title, MessageIcon::Warning);
                break;
            }
            // On failure the offer comes back, and files copied so far are kept by the next try.
            const QString problem = copySampleCatalogue(places.sampleFolder, offer.sampleFolder);
            if (problem.isEmpty())
                return DataFolderDecision{absolute(offer.sampleFolder), DataFolderSource::SampleCopy};
            dialogs.message(problem, Title, MessageIcon::Warning);
            break;
        }
        }
    }
}

} // namespace vantora
