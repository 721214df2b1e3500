#include "catalogue/FileSlots.h"

#include "catalogue/MemoryFiles.h"
#include "catalogue/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantora {

namespace {

// Every FileSlots whose reads are cached, so that a write through any slot
// reaches the blocks of all of them.
std::mutex& cachingMutex()
{
    static std::mutex mutex;
    return mutex;
}

QList<FileSlots*>& caching()
{
    static QList<FileSlots*> list;
    return list;
}

// What tells one file from another, however it was named: two slots that hold
// the same file get the same identity.
QByteArray identityOf(QFile& file)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::fstat(file.handle(), &st) == 0)
        return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
#endif
    const QString canonical = QFileInfo(file.fileName()).canonicalFilePath();
    return (canonical.isEmpty() ? file.fileName() : canonical).toCaseFolded().toUtf8();
}

// Reads up to length bytes at offset with one call where the system allows;
// fewer at the end of the file, -1 on failure (the reason in *why).
qint64 readAt(QFile& file, qint64 offset, char* data, qint64 length, QString* why)
{
#ifdef Q_OS_UNIX
    qint64 done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(file.handle(), data + done, std::size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *why = qt_error_string(errno);
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
#else
    if (!file.seek(offset)) {
        *why = file.errorString();
        return -1;
    }
    const qint64 got = file.read(data, length);
    if (got < 0)
        *why = file.errorString();
    return got;
#endif
}

// Writes length bytes at offset with one call where the system allows. A write
// that stops short is tried again for the rest, which then fails with the
// system's reason (a full disk, a file too large) in *why. Gives the bytes
// that reached the file.
qint64 writeAt(QFile& file, qint64 offset, const char* data, qint64 length, QString* why)
{
    qint64 done = 0;
#ifdef Q_OS_UNIX
    while (done < length) {
        const ssize_t put =
            ::pwrite(file.handle(), data + done, std::size_t(length - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            *why = qt_error_string(put < 0 ? errno : ENOSPC);
            break;
        }
        done += put;
    }
#else
    if (!file.seek(offset)) {
        *why = file.errorString();
        return 0;
    }
    while (done < length) {
        const qint64 put = file.write(data + done, length - done);
        if (put <= 0) {
            *why = file.errorString();
            break;
        }
        done += put;
    }
    if (done == length && !file.flush()) {
        *why = file.errorString();
        done = 0;
    }
#endif
    return done;
}

} // namespace

// A file open in a slot. Reads and writes say how many bytes they moved; a read
// gives fewer than asked at the end of the file, -1 on failure; the reason of a
// failure goes to *why.
class FileSlots::OpenFile
{
public:
    virtual ~OpenFile() = default;
    virtual QString path() const = 0;
    // The same for every slot that holds this file.
    virtual QByteArray identity() const = 0;
    // Reads of a file in memory need no blocks: they are as fast as the blocks.
    virtual bool inMemory() const = 0;
    virtual qint64 size() const = 0;
    virtual qint64 readAt(qint64 offset, char* data, qint64 length, QString* why) = 0;
    virtual qint64 writeAt(qint64 offset, const char* data, qint64 length, QString* why) = 0;
    virtual bool resize(qint64 size) = 0;
};

class FileSlots::DiskFile final : public FileSlots::OpenFile
{
public:
    explicit DiskFile(std::unique_ptr<QFile> file) : m_file(std::move(file)), m_identity(identityOf(*m_file))
    {
    }
    QString path() const override { return m_file->fileName(); }
    QByteArray identity() const override { return m_identity; }
    bool inMemory() const override { return false; }
    qint64 size() const override { return m_file->size(); }
    qint64 readAt(qint64 offset, char* data, qint64 length, QString* why) override
    {
        return vantora::readAt(*m_file, offset, data, length, why);
    }
    qint64 writeAt(qint64 offset, const char* data, qint64 length, QString* why) override
    {
        return vantora::writeAt(*m_file, offset, data, length, why);
    }
    bool resize(qint64 size) override { return m_file->resize(size); }

private:
    std::unique_ptr<QFile> m_file;
    QByteArray m_identity;
};

// A file of a MemoryFiles set: reads and writes go to its bytes, which every
// slot that holds the file shares. Bytes between the old end and a write
// beyond it are zeros, as on disk.
class FileSlots::MemoryFile final : public FileSlots::OpenFile
{
public:
    MemoryFile(std::shared_ptr<MemoryFiles::File> file, QString path)
        : m_file(std::move(file)), m_path(std::move(path))
    {
    }
    QString path() const override { return m_path; }
    QByteArray identity() const override
    {
        // "m" and the file's address: no identity of a file on disk starts so.
        const quintptr address = quintptr(m_file.get());
        QByteArray id(1 + qsizetype(sizeof address), 'm');
        std::memcpy(id.data() + 1, &address, sizeof address);
        return id;
    }
    bool inMemory() const override { return true; }
    qint64 size() const override { return m_file->bytes.size(); }
    qint64 readAt(qint64 offset, char* data, qint64 length, QString*) override
    {
        const qint64 there = std::clamp<qint64>(m_file->bytes.size() - offset, 0, length);
        if (there > 0)
            std::memcpy(data, m_file->bytes.constData() + offset, std::size_t(there));
        return there;
    }
    qint64 writeAt(qint64 offset, const char* data, qint64 length, QString*) override
    {
        if (offset + length > m_file->bytes.size())
            resize(offset + length);
        std::memcpy(m_file->bytes.data() + offset, data, std::size_t(length));
        return length;
    }
    bool resize(qint64 size) override
    {
        QByteArray& bytes = m_file->bytes;
        const qint64 old = bytes.size();
        bytes.resize(size);
        if (size > old)
            std::memset(bytes.data() + old, 0, std::size_t(size - old));
        return true;
    }

private:
    std::shared_ptr<MemoryFiles::File> m_file;
    QString m_path;
};

FileSlots::CachedReads::CachedReads(FileSlots& files) : m_files(files)
{
    if (m_files.m_cachedReads++ == 0) {
        const std::lock_guard lock(cachingMutex());
        caching().append(&m_files);
    }
}

FileSlots::CachedReads::~CachedReads()
{
    if (--m_files.m_cachedReads == 0) {
        const std::lock_guard lock(cachingMutex());
        caching().removeOne(&m_files);
        m_files.m_blocks.clear();
    }
}

QString FileError::text() const
{
    return QCoreApplication::translate("FileSlots", "%1\n\nFile: %2\nFolder: %3")
        .arg(reason, file, QDir::toNativeSeparators(folder));
}

FileSlots::FileSlots(DataFolder folder) : m_folder(std::move(folder)) {}

FileSlots::~FileSlots()
{
    if (m_cachedReads > 0) {
        const std::lock_guard lock(cachingMutex());
        caching().removeOne(this);
    }
}

FileSlots::Slot* FileSlots::slotAt(int slot)
{
    if (slot < 1 || slot > SlotCount)
        return nullptr;
    return &m_slots[std::size_t(slot)];
}

const FileSlots::Slot* FileSlots::slotAt(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        return nullptr;
    return &m_slots[std::size_t(slot)];
}

void FileSlots::fail(const QString& name, const QString& reason)
{
    m_lastError = FileError{name, m_folder.path(), reason};
}

bool FileSlots::open(int slot, const QString& name, int recordLength)
{
    Slot* s = slotAt(slot);
    if (!s || recordLength <= 0) {
        fail(name, QCoreApplication::translate("FileSlots", "The program asked for an invalid file slot."));
        return false;
    }
    close(slot);
    const auto notFound = [&] {
        fail(name, QCoreApplication::translate("FileSlots",
                                               "The catalogue file \"%1\" was not found in the data folder.")
                       .arg(name));
        return false;
    };
    bool writable = true;
    if (const auto& memory = m_folder.memory()) {
        auto file = memory->find(name);
        if (!file)
            return notFound();
        const QString path = m_folder.path() + QLatin1Char('/') + file->name;
        s->file = std::make_unique<MemoryFile>(std::move(file), path);
    } else {
        const QString path = m_folder.find(name);
        if (path.isEmpty())
            return notFound();
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            writable = false;
            if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                fail(name, QCoreApplication::translate("FileSlots",
                                                       "The catalogue file \"%1\" cannot be opened: %2")
                               .arg(name, file->errorString()));
                return false;
            }
        }
        s->file = std::make_unique<DiskFile>(std::move(file));
    }
    s->identity = s->file->identity();
    s->name = name;
    s->length = recordLength;
    s->writable = writable;
    return true;
}

void FileSlots::close(int slot)
{
    if (Slot* s = slotAt(slot)) {
        s->file.reset();
        s->name.clear();
        s->length = 0;
        s->writable = false;
        s->identity.clear();
    }
}

void FileSlots::closeAll()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        close(slot);
}

bool FileSlots::isOpen(int slot) const
{
    const Slot* s = slotAt(slot);
    return s && s->file;
}

bool FileSlots::isWritable(int slot) const
{
    const Slot* s = slotAt(slot);
    return s && s->file && s->writable;
}

QString FileSlots::name(int slot) const
{
    const Slot* s = slotAt(slot);
    return s ? s->name : QString();
}

QString FileSlots::diskPath(int slot) const
{
    const Slot* s = slotAt(slot);
    return s && s->file ? s->file->path() : QString();
}

int FileSlots::recordLength(int slot) const
{
    const Slot* s = slotAt(slot);
    return s ? s->length : 0;
}

qint64 FileSlots::fileSize(int slot) const
{
    const Slot* s = slotAt(slot);
    return s && s->file ? s->file->size() : 0;
}

int FileSlots::recordCount(int slot) const
{
    const Slot* s = slotAt(slot);
    if (!s || !s->file)
        return 0;
    const qint64 size = s->file->size();
    const qint64 count = (size + s->length - 1) / s->length;
    return int(std::min<qint64>(count, 32767));
}

void FileSlots::readFailed(const Slot& s, const QString& why)
{
    fail(s.name, QCoreApplication::translate("FileSlots", "The catalogue file \"%1\" cannot be read: %2")
                     .arg(s.name, why));
}

QByteArray FileSlots::get(int slot, int n)
{
    Slot* s = slotAt(slot);
    const int length = s && s->length > 0 ? s->length : 0;
    QByteArray record(length, ' ');
    if (!s || !s->file || n < 1)
        return record;
    const qint64 offset = qint64(n - 1) * length;
    if (m_cachedReads > 0 && !s->file->inMemory()) {
        if (!readCached(*s, offset, record))
            record.fill(' ');
        return record;
    }
    // A record beyond the end of the file reads as blanks, and so do the bytes
    // a shortened last record lacks.
    QString why;
    if (s->file->readAt(offset, record.data(), length, &why) < 0) {
        readFailed(*s, why);
        record.fill(' ');
    }
    return record;
}

QByteArray FileSlots::getRange(int slot, int first, int count)
{
    Slot* s = slotAt(slot);
    const int length = s && s->length > 0 ? s->length : 0;
    if (count <= 0)
        return QByteArray();
    QByteArray records(qsizetype(count) * length, Qt::Uninitialized);
    // Records before record 1 are blank, as get gives them.
    const int skip = first < 1 ? std::min(count, 1 - first) : 0;
    const qsizetype start = qsizetype(skip) * length;
    std::memset(records.data(), ' ', std::size_t(start));
    if (!s || !s->file || skip == count) {
        records.fill(' ');
        return records;
    }
    // The file itself always holds what every write put there, so the one read
    // goes to it even while reads are cached. What lies beyond the end of the
    // file reads as blanks.
    const qint64 offset = qint64(first + skip - 1) * length;
    QString why;
    const qint64 got = s->file->readAt(offset, records.data() + start, records.size() - start, &why);
    if (got < 0) {
        readFailed(*s, why);
        records.fill(' ');
        return records;
    }
    std::memset(records.data() + start + got, ' ', std::size_t(records.size() - start - got));
    return records;
}

// The record at offset from the blocks of its file, each block read once.
// False when a block cannot be read.
bool FileSlots::readCached(Slot& s, qint64 offset, QByteArray& record)
{
    FileBlocks& file = m_blocks[s.identity];
    if (file.size < 0)
        file.size = s.file->size();
    const qint64 end = std::min(offset + record.size(), file.size);
    for (qint64 at = offset; at < end;) {
        const qint64 number = at / BlockSize;
        auto block = file.blocks.find(number);
        if (block == file.blocks.end()) {
            QByteArray bytes(BlockSize, Qt::Uninitialized);
            QString why;
            const qint64 got = s.file->readAt(number * BlockSize, bytes.data(), BlockSize, &why);
            if (got < 0) {
                readFailed(s, why);
                return false;
            }
            bytes.truncate(got);
            block = file.blocks.insert(number, bytes);
        }
        const qint64 inBlock = at - number * BlockSize;
        const qint64 wanted = std::min(end - at, BlockSize - inBlock);
        const qint64 there = std::clamp<qint64>(block->size() - inBlock, 0, wanted);
        std::memcpy(record.data() + (at - offset), block->constData() + inBlock, std::size_t(there));
        at += wanted;
    }
    return true;
}

void FileSlots::written(const Slot& s, qint64 offset, const QByteArray& bytes)
{
    const std::lock_guard lock(cachingMutex());
    const qint64 end = offset + bytes.size();
    for (FileSlots* files : caching()) {
        const auto found = files->m_blocks.find(s.identity);
        if (found == files->m_blocks.end())
            continue;
        FileBlocks& file = *found;
        if (file.size >= 0)
            file.size = std::max(file.size, end);
        for (qint64 number = offset / BlockSize; number * BlockSize < end; ++number) {
            const auto block = file.blocks.find(number);
            if (block == file.blocks.end())
                continue;
            const qint64 from = std::max(offset, number * BlockSize) - number * BlockSize;
            const qint64 to = std::min(end, (number + 1) * BlockSize) - number * BlockSize;
            if (from > block->size()) {
                // The write lies beyond what the block holds: read it anew.
                file.blocks.erase(block);
                continue;
            }
            if (to > block->size())
                block->resize(to);
            std::memcpy(block->data() + from, bytes.constData() + (number * BlockSize + from - offset),
                        std::size_t(to - from));
        }
    }
}

void FileSlots::forgetBlocks(const Slot& s)
{
    const std::lock_guard lock(cachingMutex());
    for (FileSlots* files : caching())
        files->m_blocks.remove(s.identity);
}

bool FileSlots::put(int slot, int n, const QByteArray& record)
{
    const Slot* s = slotAt(slot);
    if (s && s->file && s->writable && record.size() != s->length) {
        fail(s->name, QCoreApplication::translate(
                          "FileSlots", "The program built a record of the wrong length for \"%1\".")
                          .arg(s->name));
        return false;
    }
    return writeRun(slot, n, record, nullptr);
}

bool FileSlots::putRun(int slot, int first, const QByteArray& records)
{
    return writeRun(slot, first, records, nullptr);
}

bool FileSlots::putRunKeepingWhole(int slot, int first, const QByteArray& records, int& kept)
{
    return writeRun(slot, first, records, &kept);
}

bool FileSlots::writeRun(int slot, int first, const QByteArray& records, int* kept, QByteArray* replaced)
{
    if (kept)
        *kept = 0;
    Slot* s = slotAt(slot);
    if (!s || !s->file) {
        fail(QString(), QCoreApplication::translate(
                            "FileSlots", "The program wrote to a catalogue file that is not open."));
        return false;
    }
    if (!s->writable) {
        fail(s->name, QCoreApplication::translate(
                          "FileSlots", "The catalogue file \"%1\" cannot be written: it is read-only.")
                          .arg(s->name));
        return false;
    }
    const int length = s->length;
    if (records.isEmpty() || records.size() % length != 0) {
        fail(s->name, QCoreApplication::translate(
                          "FileSlots", "The program built a record of the wrong length for \"%1\".")
                          .arg(s->name));
        return false;
    }
    const qint64 size = s->file->size();
    const qint64 count = (size + length - 1) / length;
    if (first < 1 || first > count + 1) {
        fail(s->name, QCoreApplication::translate(
                          "FileSlots", "Record %1 lies beyond the end of the catalogue file \"%2\".")
                          .arg(first)
                          .arg(s->name));
        return false;
    }
    const int runLength = int(records.size() / length);
    const qint64 offset = qint64(first - 1) * length;
    OpenFile& file = *s->file;
    QString why;

    // The bytes the run replaces, put back when the write stops half-way. A
    // write whose old bytes cannot be read is not made: they could not be put
    // back.
    QByteArray old;
    if (offset < size) {
        old.resize(std::min<qint64>(size, offset + records.size()) - offset);
        if (file.readAt(offset, old.data(), old.size(), &why) != old.size()) {
            readFailed(*s, why.isEmpty() ? QCoreApplication::translate("FileSlots", "The file ended early.")
                                         : why);
            return false;
        }
    }

    // Each record of the run is one write to the fault seam; the run stops at
    // the first that is to fail, with half of that record on disk.
    qint64 wanted = records.size();
    bool injected = false;
    for (int i = 0; i < runLength; ++i) {
        if (WriteFaults::failsNow()) {
            wanted = qint64(i) * length + length / 2;
            injected = true;
            break;
        }
    }
    const qint64 done = file.writeAt(offset, records.constData(), wanted, &why);
    if (done == records.size()) {
        written(*s, offset, records);
        if (replaced)
            *replaced = old;
        return true;
    }
    if (injected && done == wanted)
        why = qt_error_string(ENOSPC);

    // Neither a part of a record nor bytes behind the old end of the file may
    // stay behind; the records kept, if any, are whole.
    const int whole = kept ? int(done / length) : 0;
    const qint64 keptEnd = offset + qint64(whole) * length;
    bool restored = true;
    if (keptEnd - offset < old.size()) {
        const qint64 back = old.size() - (keptEnd - offset);
        QString ignored;
        restored = file.writeAt(keptEnd, old.constData() + (keptEnd - offset), back, &ignored) == back;
    }
    const qint64 end = std::max(size, keptEnd);
    if (file.size() > end)
        restored = file.resize(end) && restored;
    forgetBlocks(*s);
    if (kept)
        *kept = whole;
    QString reason =
        QCoreApplication::translate("FileSlots", "The catalogue file \"%1\" cannot be written: %2")
            .arg(s->name, why);
    if (!restored) {
        const int from = first + whole;
        const int to = first + runLength - 1;
        reason = from == to
                     ? QCoreApplication::translate("FileSlots",
                                                   "%1\nRecord %2 may be damaged: it could not be put back.")
                           .arg(reason, QString::number(from))
                     : QCoreApplication::translate(
                           "FileSlots", "%1\nRecords %2 to %3 may be damaged: they could not be put back.")
                           .arg(reason, QString::number(from), QString::number(to));
    }
    fail(s->name, reason);
    m_lastError->damaged = !restored;
    return false;
}

bool FileSlots::putAll(int slot, const QList<std::pair<int, QByteArray>>& records)
{
    Slot* s = slotAt(slot);
    const qint64 size = s && s->file ? s->file->size() : 0;
    const int length = s ? s->length : 0;
    // Each run written, with where it starts and the bytes it replaced.
    QList<std::pair<qint64, QByteArray>> replaced;
    for (qsizetype i = 0; i < records.size();) {
        // Records of the right length that follow one another make one run;
        // one of another length goes alone and is refused.
        QByteArray run = records[i].second;
        qsizetype next = i + 1;
        if (run.size() == length) {
            while (next < records.size() && records[next].first == records[next - 1].first + 1 &&
                   records[next].second.size() == length)
                run += records[next++].second;
        }
        const int first = records[i].first;
        QByteArray old;
        if (writeRun(slot, first, run, nullptr, &old)) {
            replaced.append({qint64(first - 1) * length, old});
            i = next;
            continue;
        }
        // The runs written before are put back, the last first, and records
        // added behind the old end are taken off again.
        bool restored = true;
        for (auto it = replaced.crbegin(); it != replaced.crend(); ++it) {
            QString ignored;
            restored = s->file->writeAt(it->first, it->second.constData(), it->second.size(), &ignored) ==
                           it->second.size() &&
                       restored;
        }
        if (s && s->file && s->file->size() > size)
            restored = s->file->resize(size) && restored;
        if (s && s->file && !replaced.isEmpty())
            forgetBlocks(*s);
        if (!restored && m_lastError) {
            m_lastError->reason =
                QCoreApplication::translate("FileSlots",
                                            "%1\nSome of the records written before could not be put back.")
                    .arg(m_lastError->reason);
            m_lastError->damaged = true;
        }
        return false;
    }
    return true;
}

} // namespace vantora
