#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QSettings;

namespace vantora {

// The per-user settings store: values as text, addressed by application title,
// section and key, with a default for a key that is missing.
//
// On Windows the values live in the user's registry under
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<title>\<section>, where
// earlier installations kept them. Elsewhere they live in one INI file per user:
// $VANTORA_SETTINGS if set, otherwise <config dir>/VANTORA/settings.ini, with one
// [title] group per application title and the keys written "section\key".
class SettingsStore
{
public:
    // The store of the current user.
    SettingsStore();
    // A store in the given INI file (tests, or a portable installation).
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString value(const QString& title, const QString& section, const QString& key,
                  const QString& defaultValue) const;
    // Stores the value; false when the store cannot be written.
    bool setValue(const QString& title, const QString& section, const QString& key, const QString& value);
    // Stores several values of one section with one write of the store (each
    // write of an INI file is a locked, synced rewrite of the whole file).
    bool setValues(const QString& title, const QString& section,
                   const QList<std::pair<QString, QString>>& keysAndValues);

    // Where the values are kept, for messages and the README.
    QString location() const;

    static QString defaultIniFile();

private:
    QString groupName(const QString& title, const QString& section) const;

    std::unique_ptr<QSettings> m_settings;
    bool m_registry = false;
};

} // namespace vantora
