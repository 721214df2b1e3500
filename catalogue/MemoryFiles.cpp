/*
 * Keeps the in-memory files in a hash under a key made from the path: separators unified, empty
 * and "." parts dropped, and case folded. Because set, remove, find and bytes all build that same
 * key, different spellings of one path meet the same file. set also stores the normalised name as
 * given, which is what names() returns. A ".." part gives the empty key, which set never fills, so
 * find and remove then find nothing.
 */
#include "catalogue/MemoryFiles.h"

namespace vantora {

// The name with "/" between its parts, without empty and "." parts; empty for
// a name that has no part or a ".." part.
QString MemoryFiles::normalised(const QString& relativePath)
{
    QString result;
    result.reserve(relativePath.size());
    qsizetype start = 0;
    // The loop runs one step past the last character so the final part is closed as well. For
    // example, "a\\.\\B.DAT" gives "a/B.DAT".
    for (qsizetype i = 0; i <= relativePath.size(); ++i) {
        if (i < relativePath.size() && relativePath[i] != QLatin1Char('/') &&
            relativePath[i] != QLatin1Char('\\'))
            continue;
        const QStringView part = QStringView(relativePath).sliced(start, i - start);
        start = i + 1;
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return QString(); // stays inside the data folder
        if (!result.isEmpty())
            result += QLatin1Char('/');
        result += part;
    }
    return result;
}

QString MemoryFiles::key(const QString& relativePath)
{
    QString k = normalised(relativePath);
    // Each character is folded on its own, so a key never changes length.
    for (QChar& c : k) // in place: the names are found often
        c = c.toCaseFolded();
    return k;
}

void MemoryFiles::set(const QString& name, const QByteArray& bytes)
{
    const QString plain = normalised(name);
    if (plain.isEmpty())
        return;
    // A new shared File replaces the entry rather than changing the old one, so a slot still
    // holding the old pointer keeps its bytes.
    m_files.insert(key(plain), std::make_shared<File>(File{plain, bytes}));
}

bool MemoryFiles::remove(const QString& name)
{
    return m_files.remove(key(name)) > 0;
}

std::shared_ptr<MemoryFiles::File> MemoryFiles::find(const QString& relativePath) const
{
    return m_files.value(key(relativePath));
}

QByteArray MemoryFiles::bytes(const QString& relativePath) const
{
    const std::shared_ptr<File> file = find(relativePath);
    return file ? file->bytes : QByteArray();
}

QStringList MemoryFiles::names() const
{
    QStringList result;
    result.reserve(m_files.size());
    for (const auto& file : m_files)
        result.append(file->name);
    return result;
}

} // namespace vantora
