#include "catalogue/FileSlots.h"

#include "catalogue/WriteFaults.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

namespace vantora {

QString FileError::text() const
{
    return QStringLiteral("%1\n\nFile: %2\nFolder: %3").arg(reason, file, QDir::toNativeSeparators(folder));
}

FileSlots::FileSlots(DataFolder folder) : m_folder(std::move(folder)) {}

FileSlots::~FileSlots() = default;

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

QByteArray FileSlots::get(int slot, int n)
{
    Slot* s = slotAt(slot);
    const int length = s && s->length > 0 ? s->length : 0;
    QByteArray record(length, ' ');
    if (!s || !s->file || n < 1)
        return record;
    const qint64 offset = qint64(n - 1) * length;
    if (offset >= s->file->size())
        return record;
    if (!s->file->seek(offset)) {
        fail(s->name, QStringLiteral("The catalogue file \"%1\" cannot be read: %2").arg(s->name, s->file->errorString()));
        return record;
    }
    const qint64 got = s->file->read(record.data(), length);
    if (got < 0) {
        fail(s->name, QStringLiteral("The catalogue file \"%1\" cannot be read: %2").arg(s->name, s->file->errorString()));
        record.fill(' ');
        return record;
    }
    // A shortened last record reads as blanks where bytes are missing.
    for (qint64 i = got; i < length; ++i)
        record[i] = ' ';
    return record;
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
        fail(s->name, QStringLiteral("The catalogue file \"%1\" cannot be written: %2").arg(s->name, why) +
                          (restored ? QString()
                                    : QStringLiteral("\nRecord %1 may be damaged: it could not be put back.").arg(n)));
        return false;
    }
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
        if (s && s->file && s->file->size() > size)
            restored = s->file->resize(size) && restored;
        m_lastError = error;
        if (!restored && m_lastError)
            m_lastError->reason += QStringLiteral("\nSome of the records written before could not be put back.");
        return false;
    }
    return true;
}

} // namespace vantora
