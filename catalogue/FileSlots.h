#pragma once

#include "catalogue/DataFolder.h"
#include "catalogue/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QFile;

namespace vantora {

// What went wrong with a catalogue file, named so that the dealer can act on it.
struct FileError
{
    QString file;   // the file's name as the program knows it, e.g. "SGDEC2B.DAT"
    QString folder; // the folder it was looked for in
    QString reason; // what failed
    QString text() const;
};

// The program-wide file slots 1 to 9 under which catalogue files are open for
// record access. Records are numbered from 1; record n occupies the bytes
// (n - 1) x length to n x length - 1.
//
// Reading a record that lies beyond the end of the file, or from a slot that is
// not open, gives a blank record. Writing puts back one whole record and touches
// no other byte; writing record count + 1 extends the file. A write that fails
// leaves the file as it was and is reported through lastError().
class FileSlots
{
public:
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
    // The number of records, a shortened last record counted as one.
    int recordCount(int slot) const;

    QByteArray get(int slot, int n);
    bool put(int slot, int n, const QByteArray& record);

    // Writes several records of one file as one change: when one of them cannot
    // be written, those written before it are put back and records added behind
    // the old end are taken off again, so that the file is as it was. The
    // records are written in the order given; each may extend the file by one.
    bool putAll(int slot, const QList<std::pair<int, QByteArray>>& records);

    template <class R>
    R getRecord(int slot, int n)
    {
        return recordFromBytes<R>(get(slot, n));
    }
    template <class R>
    bool putRecord(int slot, int n, const R& record)
    {
        return put(slot, n, recordToBytes(record));
    }

    const std::optional<FileError>& lastError() const { return m_lastError; }
    void clearError() { m_lastError.reset(); }

private:
    struct Slot
    {
        std::unique_ptr<QFile> file;
        QString name;
        int length = 0;
        bool writable = false;
    };
    Slot* slotAt(int slot);
    const Slot* slotAt(int slot) const;
    void fail(const QString& name, const QString& reason);

    DataFolder m_folder;
    std::array<Slot, SlotCount + 1> m_slots; // index 0 unused
    std::optional<FileError> m_lastError;
};

} // namespace vantora
