#pragma once

#include <QFileInfoList>
#include <QString>

namespace vantora {

class SettingsStore;

// Drive C: as the catalogue knows it. Paths on drive C: are kept in the
// catalogue files in the "C:\..." form, so that a data folder stays valid on
// every system; this layer finds the real location behind such a path and gives
// the "C:\..." form of a real one.
//
// On Windows drive C: is the drive itself. Elsewhere it is a folder named by the
// per-user setting "DriveC" of the section "Platform" (title "VANTORA"); without
// the setting it is <user data dir>/VANTORA/drive_c, on Linux
// ~/.local/share/VANTORA/drive_c. A leading "~/" in the setting means the home
// folder.
class DriveC
{
public:
    // Drive C: at the given real folder ("C:/" on Windows).
    explicit DriveC(const QString& root);

    // Drive C: of the current user, as the settings name it.
    static DriveC forUser(const SettingsStore& settings);
    // The folder that stands for drive C: when no setting names one.
    static QString defaultRoot();

    // The real folder that stands for "C:\", with "/" between folders.
    QString root() const { return m_root; }

    // The real location of a path in the "C:\..." form ("c:/..." is read too).
    // Each folder and file name is looked up as given and, failing that, without
    // regard to letter case, as on Windows; names not found are kept as given, so
    // a missing file still has a location to report. Empty for a path that does
    // not lie on drive C: or that climbs out of it with "..". On Windows a path
    // on another drive is its own location.
    QString toReal(const QString& drivePath) const;

    // The "C:\..." form of a real path that lies inside the folder of drive C:;
    // empty for one outside it, or for a name that cannot be written in that form
    // (a "\" inside a name).
    QString toDrivePath(const QString& realPath) const;

    // The entries of a real folder as a directory listing of drive C: gives them:
    // files and folders by name without regard to case, without "." and "..",
    // without hidden and system entries. A folder that cannot be read lists
    // nothing.
    static QFileInfoList list(const QString& realFolder);

    // The setting that names drive C: on systems other than Windows.
    static const char* const SettingsSection; // "Platform"
    static const char* const SettingsKey;     // "DriveC"

private:
    QString m_root;
};

} // namespace vantora
