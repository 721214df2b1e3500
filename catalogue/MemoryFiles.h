#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantora {

// The files of a data folder held in memory instead of on disk, for a data
// folder that is made and thrown away many times a second (the fuzz targets)
// and for tests that compare both. A DataFolder over a MemoryFiles finds, opens,
// reads and writes these files as it would files on disk; the files themselves
// change, so a second program over the same set sees what the first wrote.
//
// Names are relative paths with "/" between folders (e.g. "SGDEBMP/SGDE01.BMP");
// they are found without regard to case, as the data folder finds names on
// disk. Folders exist only as parts of the names of the files in them.
class MemoryFiles
{
public:
    // One file. Every slot that holds it open shares it, so a write through
    // one slot is seen through the others.
    struct File
    {
        QString name; // as it was set, with "/" between folders
        QByteArray bytes;
    };

    // Sets a file, making it or replacing what it held (a name without a part,
    // or with a ".." part, sets nothing). A slot that holds the
    // file it replaces keeps that one, as it would keep a file on disk that was
    // replaced by another of the same name.
    void set(const QString& name, const QByteArray& bytes);
    bool remove(const QString& name);
    void clear() { m_files.clear(); }

    // The file of that name, separators "/" or "\" and "." parts allowed; none
    // for a name with a ".." part.
    std::shared_ptr<File> find(const QString& relativePath) const;
    // The bytes of a file; empty when there is none.
    QByteArray bytes(const QString& relativePath) const;
    bool contains(const QString& relativePath) const { return find(relativePath) != nullptr; }
    // The names of every file, in no particular order.
    QStringList names() const;

private:
    static QString normalised(const QString& relativePath);
    // The normalised name in one case, as the set is keyed.
    static QString key(const QString& relativePath);

    QHash<QString, std::shared_ptr<File>> m_files; // by normalised name in one case
};

} // namespace vantora
