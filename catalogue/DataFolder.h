#pragma once

#include <QString>

namespace vantora {

// The working folder that holds the catalogue files, the pictures and the
// documents. Data folders come from Windows, where letter case does not tell
// names apart: a name is looked up as given and, failing that, among the entries
// of its folder without regard to case.
class DataFolder
{
public:
    explicit DataFolder(QString path = QString());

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

private:
    QString m_path;
};

} // namespace vantora
