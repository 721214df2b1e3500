#pragma once

#include "catalogue/DataFolder.h"
#include "catalogue/Records.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace vantora {

// What went wrong with a catalogue file, named so that the dealer can act on it.
struct FileError
{
    QString file;   // the file's name as the program knows it, e.g. "SGDEC2B.DAT"
    QString folder; // the folder it was looked for in
    QString reason; // what failed
    // A write failed and bytes it had changed could not be put back: the file
    // is not as it was.
    bool damaged = false;
    QString text() const;
};

// The program-wide file slots 1 to 9 under which catalogue files are open for
// record access. Records are numbered from 1; record n occupies the bytes
// (n - 1) x length to n x length - 1.
//
// Reading a record that lies beyond the end of the file, or from a slot that is
// not open, gives a blank record. Writing puts back whole records and touches no
// other byte; writing from record count + 1 on extends the file. A write that
// fails leaves the file as it was and is reported through lastError().
//
// Every record is read from the file itself, unless a CachedReads is alive for
// these slots: then the file is read in blocks of many records, each block once,
// and records are taken from memory. A write through any slot of any FileSlots
// of the program reaches those blocks too, so every later read sees it, also
// when two slots hold the same file.
class FileSlots
{
public:
    // Reads in blocks while it lives, for a step that reads many records (a
    // question with its choices, the captions, a scan of a file). The blocks go
    // when the outermost CachedReads ends; the next step reads the files anew,
    // so changes made to them from outside the program are seen then.
    class CachedReads
    {
    public:
        explicit CachedReads(FileSlots& files);
        ~CachedReads();
        CachedReads(const CachedReads&) = delete;
        CachedReads& operator=(const CachedReads&) = delete;

    private:
        FileSlots& m_files;
    };

    static constexpr int SlotCount = 9;

    explicit FileSlots(DataFolder folder = DataFolder());
    ~FileSlots();
    FileSlots(const FileSlots&) = delete;
    FileSlots& operator=(const FileSlots&) = delete;

    const DataFolder& folder() const { return m_folder; }

    // Opens the named file of the data folder in the slot, closing what the slot
    // held. The file is opened for reading and writing, or for reading alone when
    // it cannot be written. A missing file is not made: open fails.
    bool open(int slot, const QString& name, int recordLength);
    void close(int slot);
    void closeAll();
    bool isOpen(int slot) const;
    bool isWritable(int slot) const;
    QString name(int slot) const;     // the name the slot was opened with
    QString diskPath(int slot) const; // the file's path as found on disk
    int recordLength(int slot) const;
    // The file's size in bytes; 0 for a slot that is not open.
    qint64 fileSize(int slot) const;
    // The number of records, a shortened last record counted as one.
    int recordCount(int slot) const;

    QByteArray get(int slot, int n);
    bool put(int slot, int n, const QByteArray& record);

    // Writes several records of one file as one change: when one of them cannot
    // be written, those written before it are put back and records added behind
    // the old end are taken off again, so that the file is as it was. The
    // records are written in the order given; each may extend the file by one.
    // Records that follow one another in the list and in the file go in with
    // one write each (see putRun).
    bool putAll(int slot, const QList<std::pair<int, QByteArray>>& records);
    // Records first, first + 1, ... with one write: records holds a whole
    // number of them, one after the other. The run starts at record count + 1
    // at the latest and may reach beyond the end of the file. When it cannot
    // be written whole, the file is as it was: the bytes it replaced are put
    // back and bytes behind the old end are taken off again.
    bool putRun(int slot, int first, const QByteArray& records);
    // The same, except that a failure keeps the records of the run that reached
    // the file whole, in their order from the first: the file then ends at the
    // last of them, or where it ended before if that is further, and holds no
    // part of a record. kept says how many records of the run stayed (0: the
    // file is as it was). For a file that grows by copies of whole records and
    // is completed later.
    bool putRunKeepingWhole(int slot, int first, const QByteArray& records, int& kept);
    // Records first to first + count - 1 with one read: count x length bytes,
    // each record as get gives it (blanks beyond the end of the file). For a
    // scan of a whole file.
    QByteArray getRange(int slot, int first, int count);

    template <class R> R getRecord(int slot, int n) { return recordFromBytes<R>(get(slot, n)); }
    template <class R> bool putRecord(int slot, int n, const R& record)
    {
        return put(slot, n, recordToBytes(record));
    }

    const std::optional<FileError>& lastError() const { return m_lastError; }
    void clearError() { m_lastError.reset(); }

private:
    // A file open in a slot: on disk or in a set of files in memory.
    class OpenFile;
    class DiskFile;
    class MemoryFile;

    struct Slot
    {
        std::unique_ptr<OpenFile> file;
        QString name;
        int length = 0;
        bool writable = false;
        QByteArray identity; // the same for every slot that holds this file
    };
    // The blocks read of one file while reads are cached.
    struct FileBlocks
    {
        qint64 size = -1;                 // the file's size; -1 = not yet asked
        QHash<qint64, QByteArray> blocks; // by block number; shorter at the file's end
    };
    static constexpr qint64 BlockSize = 64 * 1024;

    Slot* slotAt(int slot);
    const Slot* slotAt(int slot) const;
    void fail(const QString& name, const QString& reason);
    void readFailed(const Slot& s, const QString& why);
    // The one write of put, putRun and putRunKeepingWhole. replaced, when
    // given, receives the bytes the run replaced (none for records behind the
    // old end).
    bool writeRun(int slot, int first, const QByteArray& records, int* kept, QByteArray* replaced = nullptr);
    bool readCached(Slot& s, qint64 offset, QByteArray& record);
    // A write through a slot reached the file: the blocks of every FileSlots
    // that holds the file learn of it; after a failed write they are read anew.
    static void written(const Slot& s, qint64 offset, const QByteArray& bytes);
    static void forgetBlocks(const Slot& s);

    DataFolder m_folder;
    std::array<Slot, SlotCount + 1> m_slots; // index 0 unused
    std::optional<FileError> m_lastError;
    int m_cachedReads = 0;                  // CachedReads alive
    QHash<QByteArray, FileBlocks> m_blocks; // by file identity
};

} // namespace vantora
