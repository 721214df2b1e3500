#include "update/UpdateCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vantora {

namespace {

const QString Letters = QStringLiteral("BCDEFGHIJKLMNOPQRSTUVWXYZ");

// Slots of the translated prompt, item and description file under check.
constexpr int CheckSlots[] = {7, 8, 9};

// Byte offsets in record 1 of the master prompt file: the text field starts at
// offset 5, and its positions 34 and 39 hold the working-language letter and the
// update marker.
constexpr int LanguageLetterOffset = 5 + 33;
constexpr int UpdateMarkerOffset = 5 + 38;

// One of the three kinds of language file.
struct FileKind
{
    QString (*name)(QChar letter);
    int slot;                   // slot of the translation under check
    int masterSlot;             // slot of the master while records are copied
    int length;                 // record length
    int AppState::*count;       // where the line count is kept
    int AppState::*masterCount; // the master's record count
    bool showsLanguageName;
};

const FileKind Kinds[] = {
    {files::promptFile, CheckSlots[0], AppState::F_N4, recordLength<PromptRecord>, &AppState::LAST_R_7,
     &AppState::LAST_R_4, true},
    {files::itemFile, CheckSlots[1], AppState::F_N5, recordLength<ItemRecord>, &AppState::LAST_R_8,
     &AppState::LAST_R_5, false},
    {files::descriptionFile, CheckSlots[2], AppState::F_N6, recordLength<DescriptionRecord>,
     &AppState::LAST_R_9, &AppState::LAST_R_6, false},
};

// A count as the log writes it: one sign position, a blank for zero and above
// and "-" below, then the digits.
QString signedCount(qint64 n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n);
}

class UpdateCheck
{
public:
    explicit UpdateCheck(AppState& state) : m_state(state), m_files(state.files)
    {
        // One listing of the data folder answers every presence test.
        const QStringList entries =
            QDir(m_files.folder().path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries)
            m_present.insert(entry.toUpper());
    }

    QStringList run()
    {
        closeSlots();
        for (QChar letter : Letters) {
            for (const FileKind& kind : Kinds)
                checkFile(letter, kind);
        }
        m_log.append(QStringLiteral(" "));

        if (m_state.NDUP == QLatin1String("U")) {
            m_log.insert(0, QStringLiteral("NEW master update from VANTORA"));
            m_log.insert(1, QStringLiteral("Language reset to ENGLISH"));
            m_log.insert(2, QStringLiteral("List Price Turned OFF"));
            m_log.insert(3, QStringLiteral(" "));
        }
        if (m_state.NDUP == QLatin1String("u")) {
            m_log.insert(0, QStringLiteral("Updated because of Language files"));
            m_log.insert(1, QStringLiteral(" "));
        }
        if (m_state.NDUP == QLatin1String("U"))
            resetToEnglish();
        closeSlots();
        return m_log;
    }

private:
    void closeSlots()
    {
        for (int slot = AppState::F_N4; slot <= CheckSlots[2]; ++slot)
            m_files.close(slot);
    }

    bool present(const QString& name) const { return m_present.contains(name.toUpper()); }

    // Something about a file is worth telling: the log is shown.
    void markChanged()
    {
        if (m_state.NDUP != QLatin1String("U"))
            m_state.NDUP = QStringLiteral("u");
    }

    void failed(const QString& line)
    {
        m_log.append(line);
        markChanged();
    }

    QString reason()
    {
        const auto& error = m_files.lastError();
        return error ? error->reason : QStringLiteral("The file cannot be used.");
    }

    void checkFile(QChar letter, const FileKind& kind)
    {
        const QString name = kind.name(letter);
        if (!present(name))
            return;

        QString header = QStringLiteral("File : ") + name;
        if (kind.showsLanguageName) {
            QString languageName;
            if (m_files.open(kind.slot, name, kind.length)) {
                const PromptRecord record = m_files.getRecord<PromptRecord>(kind.slot, prompts::LanguageName);
                languageName = m_state.codePage.decode(record.text.view()).left(20).trimmed();
                m_files.close(kind.slot);
            }
            header += QStringLiteral("     ") + languageName;
        }
        m_log.append(header);

        // The line count of the file read as text stands for its record count:
        // every record ends in a carriage return and line feed.
        QFile text(m_files.folder().find(name));
        const qint64 count = text.open(QIODevice::ReadOnly) ? countLines(text) : -1;
        if (count < 0) {
            failed(name + QStringLiteral(" was not checked: it cannot be read (") + text.errorString() +
                   QStringLiteral(")."));
            m_log.append(QStringLiteral(" "));
            return;
        }
        text.close();
        m_state.*kind.count = int(std::min<qint64>(count, 32767));

        const int target = m_state.*kind.masterCount;
        if (count == target)
            return;
        m_log.append(QStringLiteral("Old file: ") + signedCount(count) +
                     QStringLiteral("   New file count: ") + signedCount(target));
        markChanged();
        if (count < target)
            extend(letter, kind, int(count), target);
        m_log.append(QStringLiteral(" "));
    }

    // Copies the master's records from the old count (record 1 for an empty
    // file) up to the master's count into the translation, one whole record at a
    // time in ascending order.
    void extend(QChar letter, const FileKind& kind, int count, int target)
    {
        const QString name = kind.name(letter);
        const QString masterName = kind.name(QLatin1Char('A'));
        const int from = std::max(count, 1);
        m_files.clearError();

        if (!m_files.open(kind.masterSlot, masterName, kind.length)) {
            failed(name + QStringLiteral(" was not extended. ") + reason());
            return;
        }
        const qint64 masterRecords = QFileInfo(m_files.diskPath(kind.masterSlot)).size() / kind.length;
        if (masterRecords < target) {
            failed(name + QStringLiteral(" was not extended: ") + masterName + QStringLiteral(" holds ") +
                   QString::number(masterRecords) + QStringLiteral(" records, not ") +
                   QString::number(target) + QStringLiteral("."));
            m_files.close(kind.masterSlot);
            return;
        }
        if (!m_files.open(kind.slot, name, kind.length)) {
            failed(name + QStringLiteral(" was not extended. ") + reason());
            m_files.close(kind.masterSlot);
            return;
        }
        if (!m_files.isWritable(kind.slot)) {
            failed(name + QStringLiteral(" was not extended: it is read-only."));
            m_files.close(kind.slot);
            m_files.close(kind.masterSlot);
            return;
        }

        for (int r = from; r <= target; ++r) {
            const QByteArray record = m_files.get(kind.masterSlot, r);
            if (m_files.lastError() || !m_files.put(kind.slot, r, record)) {
                if (r == from)
                    failed(name + QStringLiteral(" was not extended. ") + reason());
                else
                    failed(name + QStringLiteral(" was extended to record ") + QString::number(r - 1) +
                           QStringLiteral(" only. ") + reason());
                break;
            }
        }
        m_files.close(kind.slot);
        m_files.close(kind.masterSlot);
    }

    // After a master update: the working language becomes English and the
    // marker is cleared on disk; only those two bytes of the header change.
    void resetToEnglish()
    {
        m_state.lang = QStringLiteral("A");
        const QString masterName = files::promptFile(QLatin1Char('A'));
        m_files.clearError();
        bool written = false;
        if (m_files.open(AppState::F_N4, masterName, recordLength<PromptRecord>)) {
            QByteArray header = m_files.get(AppState::F_N4, 1);
            header[LanguageLetterOffset] = 'A';
            header[UpdateMarkerOffset] = ' ';
            written = !m_files.lastError() && m_files.put(AppState::F_N4, 1, header);
            m_files.close(AppState::F_N4);
        }
        if (!written)
            m_log.append(QStringLiteral("The update marker in ") + masterName +
                         QStringLiteral(" could not be cleared. ") + reason());
    }

    AppState& m_state;
    FileSlots& m_files;
    QSet<QString> m_present;
    QStringList m_log;
};

} // namespace

QStringList CKUPDATE(AppState& state)
{
    return UpdateCheck(state).run();
}

qint64 countLines(QIODevice& device, qint64 blockSize)
{
    std::vector<char> block(std::size_t(std::max<qint64>(blockSize, 1)));
    qint64 lines = 0;
    bool afterCarriageReturn = false; // the block before ended in a carriage return
    bool lineOpen = false;            // text since the last line end
    for (;;) {
        const qint64 got = device.read(block.data(), qint64(block.size()));
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        const char* p = block.data();
        const char* const e = p + got;
        // A line feed that completes a pair split between two blocks ends no
        // further line.
        if (afterCarriageReturn && *p == '\n')
            ++p;
        afterCarriageReturn = false;
        // The next line feed and carriage return are looked for with memchr and
        // kept until passed, so that every byte is looked at once per kind.
        const char* nextLineFeed = nullptr;
        const char* nextCarriageReturn = nullptr;
        while (p < e) {
            if (!nextLineFeed || nextLineFeed < p) {
                nextLineFeed = static_cast<const char*>(std::memchr(p, '\n', std::size_t(e - p)));
                if (!nextLineFeed)
                    nextLineFeed = e;
            }
            if (!nextCarriageReturn || nextCarriageReturn < p) {
                nextCarriageReturn = static_cast<const char*>(std::memchr(p, '\r', std::size_t(e - p)));
                if (!nextCarriageReturn)
                    nextCarriageReturn = e;
            }
            const char* lineEnd = std::min(nextLineFeed, nextCarriageReturn);
            if (lineEnd == e) {
                lineOpen = true;
                break;
            }
            ++lines;
            lineOpen = false;
            p = lineEnd + 1;
            if (*lineEnd == '\r') {
                if (p == e)
                    afterCarriageReturn = true;
                else if (*p == '\n')
                    ++p;
            }
        }
    }
    return lineOpen ? lines + 1 : lines;
}

} // namespace vantora
