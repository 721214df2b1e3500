/*
 * Maps between "C:\..." paths and real locations under a root folder. forUser() takes the root
 * from the settings, or on Windows the drive itself. toReal() walks each name down from the root,
 * matching letter case loosely through entryIn(). toDrivePath() strips the root prefix and joins
 * the rest with backslashes. Both refuse "..", so neither direction leaves the root.
 */
#include "platform/DriveC.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vantora {

const char* const DriveC::SettingsSection = "Platform";
const char* const DriveC::SettingsKey = "DriveC";

namespace {

// The entry of folder named name, looked up as given first and then without
// regard to case; the name as given when there is none.
QString entryIn(const QString& folder, const QString& name)
{
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return exact;
}

QString withoutTrailingSlash(QString path)
{
    // Keeps a lone "/" and the slash of a drive root such as "C:/", since removing either would
    // change the folder meant. For example, "/data//" becomes "/data".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1String(":/")))
        path.chop(1);
    return path;
}

} // namespace

DriveC::DriveC(const QString& root) : m_root(withoutTrailingSlash(QDir::fromNativeSeparators(root))) {}

QString DriveC::defaultRoot()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/");
#else
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/VANTORA/drive_c");
#endif
}

DriveC DriveC::forUser(const SettingsStore& settings)
{
#ifdef Q_OS_WIN
    Q_UNUSED(settings);
    return DriveC(defaultRoot());
#else
    // An empty or blank setting falls back to defaultRoot(). "~" and "~/x" become the home folder
    // and the home folder plus "/x". A relative setting is made absolute against the current
    // folder.
    QString root = settings
                       .value(QStringLiteral("VANTORA"), QString::fromLatin1(SettingsSection),
                              QString::fromLatin1(SettingsKey), QString())
                       .trimmed();
    if (root.isEmpty())
        root = defaultRoot();
    else if (root == QLatin1String("~") || root.startsWith(QLatin1String("~/")))
        root = QDir::homePath() + root.mid(1);
    return DriveC(QDir(root).absolutePath());
#endif
}

QString DriveC::toReal(const QString& drivePath) const
{
#ifdef Q_OS_WIN
    // A path on another drive, such as "D:\x", comes back as "D:/x" without any lookup.
    if (drivePath.size() >= 3 && drivePath[0].isLetter() && drivePath[1] == QLatin1Char(':') &&
        drivePath[0].toUpper() != QLatin1Char('C'))
        return QDir::fromNativeSeparators(drivePath);
#endif
    // Anything that does not start with "C:" and a separator is refused, so "C:" alone or "C:foo"
    // gives an empty string.
    if (drivePath.size() < 3 || drivePath.left(2).compare(QLatin1String("C:"), Qt::CaseInsensitive) != 0 ||
        (drivePath[2] != QLatin1Char('\\') && drivePath[2] != QLatin1Char('/')))
        return QString();
    const QStringList names =
        drivePath.mid(3).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    QString current = m_root;
    for (const QString& name : names) {
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String(".."))
            return QString(); // stays on drive C:
        // Only a root such as "C:/" or "/" can end in a slash here. It is dropped before joining
        // so that no double slash appears.
        current = entryIn(current.endsWith(QLatin1Char('/')) ? current.chopped(1) : current, name);
    }
    return current;
}

QFileInfoList DriveC::list(const QString& realFolder)
{
    QFileInfoList entries =
        QDir(realFolder)
            .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
#ifdef Q_OS_WIN
    // Qt leaves out hidden entries; entries marked as system files go too.
    entries.removeIf([](const QFileInfo& entry) {
        const DWORD attributes = GetFileAttributesW(
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(entry.absoluteFilePath()).utf16()));
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_SYSTEM);
    });
#endif
    return entries;
}

QString DriveC::toDrivePath(const QString& realPath) const
{
    const QString path = withoutTrailingSlash(QDir::fromNativeSeparators(realPath));
    // The prefix ends in exactly one slash, so "/data/drive_c2" does not count as inside
    // "/data/drive_c".
    const QString prefix = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    QString inside;
    if (path.compare(m_root, cs) == 0 || path.compare(prefix, cs) == 0)
        inside = QString();
    else if (path.startsWith(prefix, cs))
        inside = path.mid(prefix.size());
    else
        return QString();
    // A backslash can survive in a real name only outside Windows. In the "C:\" form it would read
    // as a separator, so such a name is refused.
    if (inside.contains(QLatin1Char('\\')))
        return QString();
    const QStringList names = inside.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.contains(QStringLiteral("..")))
        return QString();
    // The root itself gives "C:\"; "<root>/a/b" gives "C:\a\b".
    return QStringLiteral("C:\\") + names.join(QLatin1Char('\\'));
}

} // namespace vantora
