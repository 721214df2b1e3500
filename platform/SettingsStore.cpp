/*
 * Keeps per-user text settings in one QSettings object addressed by the path title/section/key:
 * the user's registry on Windows unless VANTORA_SETTINGS is set, otherwise an INI file. Each write
 * is synced at once and its success read back from the QSettings status, so a caller learns of a
 * write that failed.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace vantora {

QString SettingsStore::defaultIniFile()
{
    // The environment variable wins over every other location, also on Windows, where it turns the
    // registry off.
    const QString fromEnvironment = qEnvironmentVariable("VANTORA_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // When Qt reports no config location, ~/.config under the home folder is used instead.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/VANTORA/settings.ini");
}

SettingsStore::SettingsStore()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("VANTORA_SETTINGS")) {
        m_settings = std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings"),
            QSettings::NativeFormat);
        m_registry = true;
        return;
    }
#endif
    m_settings = std::make_unique<QSettings>(defaultIniFile(), QSettings::IniFormat);
}

SettingsStore::SettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::groupName(const QString& title, const QString& section) const
{
    return title + QLatin1Char('/') + section;
}

QString SettingsStore::value(const QString& title, const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    const QString path = groupName(title, section) + QLatin1Char('/') + key;
    const QVariant v = m_settings->value(path);
    // Only an absent key gives the default; a key stored with empty text returns empty text.
    if (!v.isValid())
        return defaultValue;
    return v.toString();
}

bool SettingsStore::setValue(const QString& title, const QString& section, const QString& key,
                             const QString& value)
{
    m_settings->setValue(groupName(title, section) + QLatin1Char('/') + key, value);
    // sync() writes now, so status() reflects this write and not a later one.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool SettingsStore::setValues(const QString& title, const QString& section,
                              const QList<std::pair<QString, QString>>& keysAndValues)
{
    const QString group = groupName(title, section) + QLatin1Char('/');
    for (const auto& [key, value] : keysAndValues)
        m_settings->setValue(group + key, value);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString SettingsStore::location() const
{
    // The INI file path, or for the registry store the key path that QSettings reports.
    return m_settings->fileName();
}

} // namespace vantora
