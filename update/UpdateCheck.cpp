#include "update/UpdateCheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VANTORA_COUNT_AVX2 1
#endif

namespace vantora {

namespace {

const QString Letters = QStringLiteral("BCDEFGHIJKLMNOPQRSTUVWXYZ");

// Language files are counted in blocks small enough to stay in the processor's
// cache between the read and the count.
constexpr qint64 LineCountBlock = 256 * 1024;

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
    int slot;                       // slot of the translation under check
    int masterSlot;                 // slot of the master while records are copied
    int length;                     // record length
    int UpdateCheckResult::*count;  // where the line count is kept
    int RecordCounts::*masterCount; // the master's record count
    bool showsLanguageName;
};

const FileKind Kinds[] = {
    {files::promptFile, CheckSlots[0], Catalogue::PromptSlot, recordLength<PromptRecord>,
     &UpdateCheckResult::promptLines, &RecordCounts::prompts, true},
    {files::itemFile, CheckSlots[1], Catalogue::ItemSlot, recordLength<ItemRecord>,
     &UpdateCheckResult::itemLines, &RecordCounts::items, false},
    {files::descriptionFile, CheckSlots[2], Catalogue::DescriptionSlot, recordLength<DescriptionRecord>,
     &UpdateCheckResult::descriptionLines, &RecordCounts::descriptionLines, false},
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
    explicit UpdateCheck(Catalogue& catalogue) : m_catalogue(catalogue), m_files(catalogue.files())
    {
        // One listing of the data folder answers every presence test.
        const QStringList entries = m_files.folder().fileNames();
        for (const QString& entry : entries)
            m_present.insert(entry.toUpper());
    }

    UpdateCheckResult run()
    {
        closeSlots();
        for (QChar letter : Letters) {
            for (const FileKind& kind : Kinds)
                checkFile(letter, kind);
        }
        m_log.append(QStringLiteral(" "));

        const QString marker = m_catalogue.updateMarker();
        if (marker == QLatin1String("U")) {
            m_log.insert(0, QStringLiteral("NEW master update from VANTORA"));
            m_log.insert(1, QStringLiteral("Language reset to ENGLISH"));
            m_log.insert(2, QStringLiteral("List Price Turned OFF"));
            m_log.insert(3, QStringLiteral(" "));
        }
        if (marker == QLatin1String("u")) {
            m_log.insert(0, QStringLiteral("Updated because of Language files"));
            m_log.insert(1, QStringLiteral(" "));
        }
        if (marker == QLatin1String("U"))
            resetToEnglish();
        closeSlots();
        m_result.log = m_log;
        return m_result;
    }

private:
    void closeSlots()
    {
        for (int slot = Catalogue::PromptSlot; slot <= CheckSlots[2]; ++slot)
            m_files.close(slot);
    }

    bool present(const QString& name) const { return m_present.contains(name.toUpper()); }

    // Something about a file is worth telling: the log is shown.
    void markChanged()
    {
        if (m_catalogue.updateMarker() != QLatin1String("U"))
            m_catalogue.setUpdateMarker(QStringLiteral("u"));
    }

    void failed(const QString& line)
    {
        m_log.append(line);
        markChanged();
    }

    QString reason()
    {
        const auto& error = m_files.lastError();
        return error ? error->reason : QCoreApplication::translate("UpdateCheck", "The file cannot be used.");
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
                languageName = trimBlanks(m_catalogue.decode(record.text.view()).left(20));
                m_files.close(kind.slot);
            }
            header += QStringLiteral("     ") + languageName;
        }
        m_log.append(header);

        // The line count of the file read as text stands for its record count:
        // every record ends in a carriage return and line feed.
        QString why;
        const std::unique_ptr<QIODevice> text = m_files.folder().openForReading(name, &why);
        const qint64 count = text ? countLines(*text, LineCountBlock) : -1;
        if (count < 0) {
            failed(QCoreApplication::translate("UpdateCheck", "%1 was not checked: it cannot be read (%2).")
                       .arg(name, text ? text->errorString() : why));
            m_log.append(QStringLiteral(" "));
            return;
        }
        text->close();
        m_result.*kind.count = int(std::min<qint64>(count, 32767));

        const int target = m_catalogue.counts().*kind.masterCount;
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
    // file) up to the master's count into the translation, whole records in
    // ascending order.
    void extend(QChar letter, const FileKind& kind, int count, int target)
    {
        const QString name = kind.name(letter);
        const QString masterName = kind.name(QLatin1Char('A'));
        const int from = std::max(count, 1);
        m_files.clearError();

        if (!m_files.open(kind.masterSlot, masterName, kind.length)) {
            failed(QCoreApplication::translate("UpdateCheck", "%1 was not extended. %2").arg(name, reason()));
            return;
        }
        const qint64 masterRecords = m_files.fileSize(kind.masterSlot) / kind.length;
        if (masterRecords < target) {
            failed(QCoreApplication::translate("UpdateCheck",
                                               "%1 was not extended: %2 holds %n records, not %3.", nullptr,
                                               int(masterRecords))
                       .arg(name, masterName, QString::number(target)));
            m_files.close(kind.masterSlot);
            return;
        }
        if (!m_files.open(kind.slot, name, kind.length)) {
            failed(QCoreApplication::translate("UpdateCheck", "%1 was not extended. %2").arg(name, reason()));
            m_files.close(kind.masterSlot);
            return;
        }
        if (!m_files.isWritable(kind.slot)) {
            failed(QCoreApplication::translate("UpdateCheck", "%1 was not extended: it is read-only.")
                       .arg(name));
            m_files.close(kind.slot);
            m_files.close(kind.masterSlot);
            return;
        }

        // The master's records are read with one read and written with one
        // write. A write that fails half-way keeps the records that reached the
        // file whole, so that the file stays valid and the next start goes on
        // from there.
        const QByteArray records = m_files.getRange(kind.masterSlot, from, target - from + 1);
        int kept = 0;
        if (m_files.lastError() || !m_files.putRunKeepingWhole(kind.slot, from, records, kept)) {
            if (kept == 0)
                failed(QCoreApplication::translate("UpdateCheck", "%1 was not extended. %2")
                           .arg(name, reason()));
            else
                failed(QCoreApplication::translate("UpdateCheck", "%1 was extended to record %2 only. %3")
                           .arg(name, QString::number(from + kept - 1), reason()));
        }
        m_files.close(kind.slot);
        m_files.close(kind.masterSlot);
    }

    // After a master update: the working language becomes English and the
    // marker is cleared on disk; only those two bytes of the header change.
    void resetToEnglish()
    {
        m_catalogue.setLanguage(QStringLiteral("A"));
        const QString masterName = files::promptFile(QLatin1Char('A'));
        m_files.clearError();
        bool written = false;
        if (m_files.open(Catalogue::PromptSlot, masterName, recordLength<PromptRecord>)) {
            QByteArray header = m_files.get(Catalogue::PromptSlot, 1);
            header[LanguageLetterOffset] = 'A';
            header[UpdateMarkerOffset] = ' ';
            written = !m_files.lastError() && m_files.put(Catalogue::PromptSlot, 1, header);
            m_files.close(Catalogue::PromptSlot);
        }
        if (!written)
            m_log.append(
                QCoreApplication::translate("UpdateCheck", "The update marker in %1 could not be cleared. %2")
                    .arg(masterName, reason()));
    }

    Catalogue& m_catalogue;
    FileSlots& m_files;
    QSet<QString> m_present;
    QStringList m_log;
    UpdateCheckResult m_result;
};

} // namespace

UpdateCheckResult CKUPDATE(Catalogue& catalogue)
{
    return UpdateCheck(catalogue).run();
}

namespace {

// The line ends in a span of text: line feeds, carriage returns, and carriage
// returns directly followed by a line feed within the span.
struct LineEnds
{
    qint64 lineFeeds = 0;
    qint64 carriageReturns = 0;
    qint64 pairs = 0;
};

#if defined(__SSE2__)
qint64 byteSum(__m128i counts)
{
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return qint64(_mm_cvtsi128_si32(sums)) + qint64(_mm_extract_epi16(sums, 4));
}
#endif

#if defined(VANTORA_COUNT_AVX2)
// The same count thirty-two bytes at a time, on processors that can.
__attribute__((target("avx2"))) qint64 byteSum(__m256i counts)
{
    const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
    return _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) + _mm256_extract_epi64(sums, 2) +
           _mm256_extract_epi64(sums, 3);
}

__attribute__((target("avx2"))) const char* countLineEndsWide(const char* p, const char* const e, LineEnds& n)
{
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    const __m256i carriageReturn = _mm256_set1_epi8('\r');
    while (e - p > 32) {
        __m256i lineFeeds = _mm256_setzero_si256();
        __m256i carriageReturns = _mm256_setzero_si256();
        __m256i pairs = _mm256_setzero_si256();
        for (int round = 0; round < 255 && e - p > 32; ++round, p += 32) {
            const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
            const __m256i isReturn = _mm256_cmpeq_epi8(here, carriageReturn);
            lineFeeds = _mm256_sub_epi8(lineFeeds, _mm256_cmpeq_epi8(here, lineFeed));
            carriageReturns = _mm256_sub_epi8(carriageReturns, isReturn);
            pairs = _mm256_sub_epi8(pairs, _mm256_and_si256(isReturn, _mm256_cmpeq_epi8(next, lineFeed)));
        }
        n.lineFeeds += byteSum(lineFeeds);
        n.carriageReturns += byteSum(carriageReturns);
        n.pairs += byteSum(pairs);
    }
    return p;
}

bool wideCountAvailable()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
#endif

void countLineEnds(const char* p, const char* const e, LineEnds& n)
{
#if defined(VANTORA_COUNT_AVX2)
    if (wideCountAvailable())
        p = countLineEndsWide(p, e, n);
#endif
#if defined(__SSE2__)
    // Sixteen bytes at a time, each compared with the next byte for the pairs;
    // the byte counters take at most 255 rounds before they are summed.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    while (e - p > 16) {
        __m128i lineFeeds = _mm_setzero_si128();
        __m128i carriageReturns = _mm_setzero_si128();
        __m128i pairs = _mm_setzero_si128();
        for (int round = 0; round < 255 && e - p > 16; ++round, p += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
            const __m128i isReturn = _mm_cmpeq_epi8(here, carriageReturn);
            lineFeeds = _mm_sub_epi8(lineFeeds, _mm_cmpeq_epi8(here, lineFeed));
            carriageReturns = _mm_sub_epi8(carriageReturns, isReturn);
            pairs = _mm_sub_epi8(pairs, _mm_and_si128(isReturn, _mm_cmpeq_epi8(next, lineFeed)));
        }
        n.lineFeeds += byteSum(lineFeeds);
        n.carriageReturns += byteSum(carriageReturns);
        n.pairs += byteSum(pairs);
    }
#endif
    for (; p < e; ++p) {
        if (*p == '\n') {
            ++n.lineFeeds;
        } else if (*p == '\r') {
            ++n.carriageReturns;
            if (p + 1 < e && p[1] == '\n')
                ++n.pairs;
        }
    }
}

} // namespace

qint64 countLines(QIODevice& device, qint64 blockSize)
{
    // Every line feed and every carriage return ends a line, a pair of both one
    // line only; text after the last line end is one line more.
    // A block need not be larger than the file (a file that grows meanwhile is
    // read to its end all the same).
    if (!device.isSequential())
        blockSize = std::min(blockSize, device.size() - device.pos() + 1);
    std::vector<char> block(std::size_t(std::max<qint64>(blockSize, 1)));
    LineEnds n;
    char last = 0;
    bool any = false;
    for (;;) {
        const qint64 got = device.read(block.data(), qint64(block.size()));
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        if (last == '\r' && block[0] == '\n')
            ++n.pairs; // a pair split between two blocks
        countLineEnds(block.data(), block.data() + got, n);
        last = block[std::size_t(got - 1)];
        any = true;
    }
    const bool lineOpen = any && last != '\n' && last != '\r';
    return n.lineFeeds + n.carriageReturns - n.pairs + (lineOpen ? 1 : 0);
}

} // namespace vantora
