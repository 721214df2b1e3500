#include "help/ProductDocuments.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/ProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vantora {

namespace {

const QString Title = QStringLiteral("VANTORA");
constexpr int FirstPartLength = 40; // characters of the path in record 199
constexpr int TextWidth = 45;       // a prompt record's text
constexpr int FoldersBetweenPaints = 32;

// Lets the window paint; clicks and keys wait, so nothing starts a second
// request while this one runs.
void letWindowPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The real place of a file on drive C:, in brackets on its own line, when it
// differs from the "C:\..." form already named.
QString where(const QString& real, const QString& drivePath)
{
    const QString native = QDir::toNativeSeparators(real);
    if (native.isEmpty() || native == drivePath)
        return QString();
    return QStringLiteral("\n(") + native + QLatin1Char(')');
}

// What tells one folder from another however it is reached: the device and
// file number where the system has them (one status call), else the folder's
// canonical path. Empty for a folder that cannot be reached.
QString folderIdentity(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QString::number(qulonglong(st.st_dev)) + QLatin1Char(':') + QString::number(qulonglong(st.st_ino));
#else
    return QFileInfo(path).canonicalFilePath();
#endif
}

bool isReaderName(const QString& name)
{
    const QString upper = name.toUpper();
    return upper.startsWith(QLatin1String("ACRORD")) && upper.endsWith(QLatin1String(".EXE"));
}

} // namespace

std::optional<std::pair<QByteArray, QByteArray>> readerPathTexts(const QString& path,
                                                                 const CodePage& codePage)
{
    const QByteArray bytes = codePage.encode(path);
    if (codePage.decode(bytes) != path)
        return std::nullopt;
    const int length = int(bytes.size());
    auto readsBack = [&](int split) {
        return trimBlanks(codePage.decode(bytes.left(split))) +
                   trimBlanks(codePage.decode(bytes.mid(split))) ==
               path;
    };
    // The first 40 characters go into record 199, as every reader of the records
    // expects; only when a blank at the join would be lost is another split taken.
    QList<int> splits{std::min(length, FirstPartLength)};
    for (int distance = 1; distance <= TextWidth; ++distance) {
        splits << FirstPartLength - distance << FirstPartLength + distance;
    }
    for (int split : splits) {
        if (split < 1 || split > TextWidth || split > length || length - split > TextWidth)
            continue;
        if (readsBack(split))
            return std::make_pair(bytes.left(split), bytes.mid(split));
    }
    return std::nullopt;
}

ProductDocuments::ProductDocuments(Catalogue& catalogue, Dialogs& dialogs, DriveC drive,
                                   ProgramStarter& starter)
    : m_catalogue(catalogue), m_dialogs(dialogs), m_drive(std::move(drive)), m_starter(starter)
{
}

void ProductDocuments::tell(const QString& text)
{
    m_dialogs.message(text, Title, MessageIcon::Warning);
}

void ProductDocuments::showNotice(const QString& text)
{
    m_notice = text;
    m_noticeVisible = true;
    emit noticeChanged();
    letWindowPaint();
}

void ProductDocuments::hideNotice()
{
    m_noticeVisible = false;
    emit noticeChanged();
}

void ProductDocuments::OPNDOC(const QString& pictureNumber)
{
    if (m_busy)
        return;
    m_busy = true;
    Catalogue& s = m_catalogue;

    if (s.readerPath().mid(1, 2) != QLatin1String(":\\"))
        FNDACRO();

    const QString command = s.readerPath() + QLatin1Char(' ');
    if (command.toUpper().contains(QLatin1String("ACRORD"))) {
        const QString number = pictureNumber.isEmpty() ? QStringLiteral("00") : pictureNumber;
        if (number != QLatin1String("00")) {
            showNotice(tr("Loading Acrobat Reader") + QStringLiteral("\r\n"));
            const QString document = files::productDocument(number);
            const QString documentFile = s.folder().find(document);
            const QString reader = m_drive.toReal(s.readerPath());
            const StartOutcome outcome = m_starter.open(
                reader, documentFile.isEmpty() ? QString() : QDir::toNativeSeparators(documentFile),
                s.folder().path());
            switch (outcome.kind) {
            case StartOutcome::Started:
                break;
            case StartOutcome::ProgramMissing: {
                const QString remembered = s.readerPath();
                forgetReader();
                tell(tr("Acrobat Reader cannot be started: its program file is missing.\n\n%1%2\n\n"
                        "The next request searches drive C: for it again.")
                         .arg(remembered, where(reader, remembered)));
                break;
            }
            case StartOutcome::NotAProgram:
                tell(tr("Acrobat Reader cannot be started: its program file cannot be run.\n\n%1%2")
                         .arg(s.readerPath(), where(reader, s.readerPath())));
                break;
            case StartOutcome::DocumentMissing:
                tell(tr("The product document cannot be found:\n\n%1\n\nin the data folder %2")
                         .arg(document, QDir::toNativeSeparators(s.folder().path())));
                break;
            case StartOutcome::Failed:
                tell(tr("Acrobat Reader cannot be started:\n\n%1\n\n%2").arg(s.readerPath(), outcome.reason));
                break;
            }
        }
    } else {
        m_dialogs.message(tr("Can NOT find Acrobat Reader"), Title, MessageIcon::Question);
    }
    hideNotice();
    m_busy = false;
}

void ProductDocuments::FNDACRO()
{
    showNotice(tr("Finding Acrobat Reader") + QStringLiteral("\r\n"));

    GOTIT.clear();
    List10.clear();
    m_realFolders.clear();
    m_queuedFolders.clear();
    List10 << QStringLiteral("C:\\");
    m_realFolders << m_drive.root();
    m_queuedFolders.insert(folderIdentity(m_drive.root()));
    for (selected = 0; selected < List10.size() && GOTIT.isEmpty(); ++selected) {
        SRCHDIR();
        if (selected % FoldersBetweenPaints == FoldersBetweenPaints - 1)
            letWindowPaint();
    }
    // List10 keeps the folders searched, as the hidden list does.
    m_realFolders.clear();
    m_queuedFolders.clear();

    if (!GOTIT.isEmpty()) {
        m_catalogue.setReaderPath(GOTIT);
        rememberReader();
    }
    hideNotice();
}

void ProductDocuments::SRCHDIR()
{
    if (selected < 0 || selected >= List10.size() || selected >= m_realFolders.size())
        return;
    const QString folder = List10[selected];
    const QString realFolder = m_realFolders[selected];
    const QFileInfoList entries = DriveC::list(realFolder);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.contains(QLatin1Char('\\')))
            continue; // cannot be written in the "C:\..." form
        if (isReaderName(name)) {
            GOTIT = folder + name;
            return;
        }
        if (!entry.isDir() || List10.size() >= MaxQueuedFolders)
            continue;
        // A folder reached again through a link is searched once.
        const QString identity = folderIdentity(entry.absoluteFilePath());
        if (identity.isEmpty() || m_queuedFolders.contains(identity))
            continue;
        m_queuedFolders.insert(identity);
        List10 << folder + name + QLatin1Char('\\');
        m_realFolders << entry.absoluteFilePath();
    }
}

// Writes ACRORD into records 199 and 200 of the master prompt file, where
// start-up looks for it, whatever language is the working one.
void ProductDocuments::rememberReader()
{
    Catalogue& s = m_catalogue;
    const auto texts = readerPathTexts(s.readerPath(), s.codePage());
    if (!texts) {
        tell(tr("Acrobat Reader was found at\n\n%1\n\nThis path does not fit into the prompt file; "
                "the Reader is used until the program ends and looked for again at the next start.")
                 .arg(s.readerPath()));
        return;
    }
    FileSlots master(s.folder());
    std::optional<FileError> error;
    if (!master.open(1, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>)) {
        error = master.lastError();
    } else {
        const int count = master.recordCount(1);
        auto recordAt = [&](int n) {
            PromptRecord r = master.getRecord<PromptRecord>(1, n);
            if (n > count) { // a short file grows by whole records
                r.number.set(QByteArray::number(n).rightJustified(5, ' '));
                setLineEnd(r.end);
            }
            return r;
        };
        PromptRecord r199 = recordAt(prompts::ReaderPath1);
        PromptRecord r200 = recordAt(prompts::ReaderPath2);
        r199.text.set(texts->first);
        r200.text.set(texts->second);
        // Both records or neither: a failure leaves the file as it was.
        if (!master.putAll(1, {{prompts::ReaderPath1, recordToBytes(r199)},
                               {prompts::ReaderPath2, recordToBytes(r200)}}))
            error = master.lastError();
    }
    if (error)
        tell(tr("Acrobat Reader was found at\n\n%1\n\nbut its place cannot be remembered:\n\n%2")
                 .arg(s.readerPath(), error->text()));
}

// A remembered Reader whose file is gone: both records are emptied, so that the
// next request searches again instead of failing for good.
void ProductDocuments::forgetReader()
{
    m_catalogue.setReaderPath(QString());
    GOTIT.clear();
    FileSlots master(m_catalogue.folder());
    if (!master.open(1, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>))
        return;
    // Both records or neither, so that no half of a path stays behind. When
    // they cannot be written the old path comes back at the next start, is
    // found missing again and forgotten again: nothing worse follows.
    QList<std::pair<int, QByteArray>> blanked;
    for (int n : {prompts::ReaderPath1, prompts::ReaderPath2}) {
        PromptRecord r = master.getRecord<PromptRecord>(1, n);
        if (r.text.isBlank())
            continue;
        r.text.set(QByteArrayView());
        blanked.append({n, recordToBytes(r)});
    }
    master.putAll(1, blanked);
}

} // namespace vantora
