#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

namespace vantora {

class MemoryFiles;

// The working folder that holds the catalogue files, the pictures and the
// documents. Data folders come from Windows, where letter case does not tell
// names apart: a name is looked up as given and, failing that, among the entries
// of its folder without regard to case.
//
// A data folder is a folder on disk or a set of files in memory (MemoryFiles);
// the catalogue files are found, opened, read and written through it and the
// file slots in the same way for both.
class DataFolder
{
public:
    explicit DataFolder(QString path = QString());
    // The files of the set stand for the folder's; path is the folder's name in
    // messages and the start of the paths find() gives.
    DataFolder(std::shared_ptr<MemoryFiles> files, QString path);

    // The set of files in memory; none for a folder on disk.
    const std::shared_ptr<MemoryFiles>& memory() const { return m_memory; }

    QString path() const { return m_path; }

    // The full path of the entry with this name (a relative path with "\" or "/"
    // between folders, e.g. ".\SGDEBMP\SGDE01.BMP"), as it is written on disk;
    // empty when there is none.
    QString find(const QString& relativePath) const;
    bool exists(const QString& relativePath) const { return !find(relativePath).isEmpty(); }

    // The path under which a new file of that name is made directly in the folder:
    // the existing entry's path when there is one, else the name as given inside
    // the folder. A new file has a plain name: empty when the name holds "/" or
    // "\\", is "." or "..", or is empty, so nothing is ever made outside the folder.
    QString pathForNew(const QString& name) const;

    // The names of the files directly in the folder (not of its folders).
    QStringList fileNames() const;
    // The file opened for reading from its start, as a whole; none when it
    // cannot be opened, and then *why says why.
    std::unique_ptr<QIODevice> openForReading(const QString& relativePath, QString* why) const;

private:
    QString m_path;
    std::shared_ptr<MemoryFiles> m_memory;
};

} // namespace vantora
