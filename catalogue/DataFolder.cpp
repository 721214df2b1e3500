/*
 * Resolves names inside a data folder that is either a folder on disk or a MemoryFiles set, and
 * opens files from it for reading. On disk, a relative path is split into components and each one
 * is looked up in the folder the one before it resolved to, matching exactly first and then
 * without regard to case. A memory set does its own lookup, and its paths are built as the folder
 * path plus the stored name.
 */
#include "catalogue/DataFolder.h"

#include "catalogue/MemoryFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>

namespace vantora {

namespace {

// Both separators split the path, and empty parts and "." are dropped, so ".\SGDEBMP\SGDE01.BMP"
// gives "SGDEBMP" and "SGDE01.BMP"; ".." is kept here and refused by findEntry.
QStringList components(const QString& relativePath)
{
    static const QRegularExpression separator(QStringLiteral("[\\\\/]"));
    QStringList parts = relativePath.split(separator, Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

// The entry of folder whose name equals name without regard to case, or empty.
QString findEntry(const QString& folder, const QString& name)
{
    if (name == QLatin1String(".."))
        return QString(); // stays inside the data folder
    const QString exact = folder + QLatin1Char('/') + name;
    // The exact name is tried first, so the folder is listed only when the letter case differs.
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // When several entries differ only by case, the first in the listing wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return QString();
}

} // namespace

DataFolder::DataFolder(QString path)
    : m_path(path.isEmpty() ? QDir::currentPath() : QDir(path).absolutePath())
{
}

DataFolder::DataFolder(std::shared_ptr<MemoryFiles> files, QString path)
    : m_path(std::move(path)), m_memory(std::move(files))
{
}

QString DataFolder::find(const QString& relativePath) const
{
    if (m_memory) {
        const auto file = m_memory->find(relativePath);
        return file ? m_path + QLatin1Char('/') + file->name : QString();
    }
    const QStringList parts = components(relativePath);
    if (parts.isEmpty())
        return QString();
    QString current = m_path;
    for (const QString& part : parts) {
        current = findEntry(current, part);
        if (current.isEmpty())
            return QString();
    }
    return current;
}

QString DataFolder::pathForNew(const QString& name) const
{
    const bool plain = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
                       !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                       !name.contains(QChar::Null);
    if (!plain)
        return QString();
    // On disk only the folder's own entries are searched, never a subfolder.
    const QString existing = m_memory ? find(name) : findEntry(m_path, name);
    return existing.isEmpty() ? m_path + QLatin1Char('/') + name : existing;
}

QStringList DataFolder::fileNames() const
{
    if (!m_memory)
        return QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList names = m_memory->names();
    // A name holding "/" lies in a subfolder of the set.
    names.removeIf([](const QString& name) { return name.contains(QLatin1Char('/')); });
    return names;
}

std::unique_ptr<QIODevice> DataFolder::openForReading(const QString& relativePath, QString* why) const
{
    if (m_memory) {
        const auto file = m_memory->find(relativePath);
        if (!file) {
            *why = qt_error_string(ENOENT);
            return nullptr;
        }
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(file->bytes);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    // An unfound name gives an empty file name, whose open fails and fills *why.
    auto file = std::make_unique<QFile>(find(relativePath));
    if (!file->open(QIODevice::ReadOnly)) {
        *why = file->errorString();
        return nullptr;
    }
    return file;
}

} // namespace vantora
