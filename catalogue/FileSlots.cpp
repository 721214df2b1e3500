#include "catalogue/FileSlots.h"

#include "catalogue/WriteFaults.h"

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
            *why = QString::fromLocal8Bit(std::strerror(errno));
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

} // namespace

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
    return QStringLiteral("%1\n\nFile: %2\nFolder: %3").arg(reason, file, QDir::toNativeSeparators(folder));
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
        fail(name, QStringLiteral("The program asked for an invalid file slot."));
        return false;
    }
    close(slot);
    const QString path = m_folder.find(name);
    if (path.isEmpty()) {
        fail(name, QStringLiteral("The catalogue file \"%1\" was not found in the data folder.").arg(name));
        return false;
    }
    auto file = std::make_unique<QFile>(path);
    bool writable = true;
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        writable = false;
        if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            fail(name, QStringLiteral("The catalogue file \"%1\" cannot be opened: %2").arg(name, file->errorString()));
            return false;
        }
    }
    s->identity = identityOf(*file);
    s->file = std::move(file);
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
    return s && s->file ? s->file->fileName() : QString();
}

int FileSlots::recordLength(int slot) const
{
    const Slot* s = slotAt(slot);
    return s ? s->length : 0;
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
    fail(s.name, QStringLiteral("The catalogue file \"%1\" cannot be read: %2").arg(s.name, why));
}

QByteArray FileSlots::get(int slot, int n)
{
    Slot* s = slotAt(slot);
    const int length = s && s->length > 0 ? s->length : 0;
    QByteArray record(length, ' ');
    if (!s || !s->file || n < 1)
        return record;
    const qint64 offset = qint64(n - 1) * length;
    if (m_cachedReads > 0) {
        if (!readCached(*s, offset, record))
            record.fill(' ');
        return record;
    }
    // A record beyond the end of the file reads as blanks, and so do the bytes
    // a shortened last record lacks.
    QString why;
    if (readAt(*s->file, offset, record.data(), length, &why) < 0) {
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
    const qint64 got = readAt(*s->file, offset, records.data() + start, records.size() - start, &why);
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
            const qint64 got = readAt(*s.file, number * BlockSize, bytes.data(), BlockSize, &why);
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
    Slot* s = slotAt(slot);
    if (!s || !s->file) {
        fail(QString(), QStringLiteral("The program wrote to a catalogue file that is not open."));
        return false;
    }
    if (!s->writable) {
        fail(s->name, QStringLiteral("The catalogue file \"%1\" cannot be written: it is read-only.").arg(s->name));
        return false;
    }
    if (record.size() != s->length) {
        fail(s->name, QStringLiteral("The program built a record of the wrong length for \"%1\".").arg(s->name));
        return false;
    }
    const qint64 size = s->file->size();
    const qint64 count = (size + s->length - 1) / s->length;
    if (n < 1 || n > count + 1) {
        fail(s->name, QStringLiteral("Record %1 lies beyond the end of the catalogue file \"%2\".").arg(n).arg(s->name));
        return false;
    }
    const qint64 offset = qint64(n - 1) * s->length;
    QFile& file = *s->file;
    // The bytes the record replaces, put back when the write stops half-way.
    QByteArray old;
    if (offset < size && file.seek(offset))
        old = file.read(std::min<qint64>(s->length, size - offset));
    bool ok = file.seek(offset);
    QString why;
    if (ok && WriteFaults::failsNow()) {
        file.write(record.left(record.size() / 2));
        ok = false;
        why = qt_error_string(ENOSPC);
    } else if (ok) {
        // A write that stops short is tried again for the rest, which then
        // fails with the system's reason (a full disk, a file too large).
        qint64 done = 0;
        while (ok && done < record.size()) {
            const qint64 n = file.write(record.constData() + done, record.size() - done);
            ok = n > 0;
            done += std::max<qint64>(n, 0);
        }
        ok = ok && file.flush();
    }
    if (!ok) {
        if (why.isEmpty())
            why = file.errorString();
        // Neither a half record nor bytes behind the old end of the file may
        // stay behind.
        bool restored = file.seek(offset) && file.write(old) == old.size() && file.flush();
        if (file.size() > size)
            restored = file.resize(size) && restored;
        forgetBlocks(*s);
        fail(s->name, QStringLiteral("The catalogue file \"%1\" cannot be written: %2").arg(s->name, why) +
                          (restored ? QString()
                                    : QStringLiteral("\nRecord %1 may be damaged: it could not be put back.").arg(n)));
        return false;
    }
    written(*s, offset, record);
    return true;
}

bool FileSlots::putAll(int slot, const QList<std::pair<int, QByteArray>>& records)
{
    Slot* s = slotAt(slot);
    const qint64 size = s && s->file ? s->file->size() : 0;
    QList<std::pair<int, QByteArray>> written; // each record as it was
    for (const auto& [n, bytes] : records) {
        const qint64 offset = qint64(n - 1) * (s ? s->length : 0);
        const QByteArray old = offset < size ? get(slot, n) : QByteArray();
        if (put(slot, n, bytes)) {
            written.append({n, old});
            continue;
        }
        const std::optional<FileError> error = m_lastError;
        bool restored = true;
        for (auto it = written.crbegin(); it != written.crend(); ++it) {
            if (!it->second.isNull())
                restored = put(slot, it->first, it->second) && restored;
        }
        if (s && s->file && s->file->size() > size) {
            restored = s->file->resize(size) && restored;
            forgetBlocks(*s);
        }
        m_lastError = error;
        if (!restored && m_lastError)
            m_lastError->reason += QStringLiteral("\nSome of the records written before could not be put back.");
        return false;
    }
    return true;
}

} // namespace vantora
