/*
 * Carries out the quote menu's commands over one QuoteDocument: new, open, open recent, save, save
 * as and close. Each command that leaves the quote on show first asks mayLeave(), and cancelling
 * there stops it. After a successful open or save, the file goes to the front of a recent list and
 * its folder becomes the last folder. Both are stored in the settings under the Quotes section.
 */
#include "app/QuoteMenu.h"

#include "app/QuoteDocument.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "quote/QuoteFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantora {

namespace {

const QString Title = QStringLiteral("VANTORA");
const QString Section = QStringLiteral("Quotes");
const QString LastFolderKey = QStringLiteral("LastFolder");

QString recentKey(int i)
{
    // Keys count from 1, so index 0 is Recent1.
    return QStringLiteral("Recent%1").arg(i + 1);
}

QString filter()
{
    return QuoteMenu::tr("VANTORA quotes (*.%1)").arg(QLatin1String(QuoteFile::Suffix));
}

} // namespace

QuoteMenu::QuoteMenu(QuoteDocument& quote, Dialogs& dialogs, SettingsStore& settings)
    : m_quote(quote), m_dialogs(dialogs), m_settings(settings)
{
    for (int i = 0; i < MaxRecent; ++i) {
        const QString path = m_settings.value(Title, Section, recentKey(i), QString());
        // Empty and repeated entries are skipped, so the list can be shorter than MaxRecent.
        if (!path.isEmpty() && !m_recent.contains(path))
            m_recent.append(path);
    }
}

QString QuoteMenu::lastFolder() const
{
    // Used only when the settings hold no last folder: the documents folder, or the home folder
    // when that is unknown.
    QString fallback = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (fallback.isEmpty())
        fallback = QDir::homePath();
    return m_settings.value(Title, Section, LastFolderKey, fallback);
}

void QuoteMenu::storeRecent()
{
    QList<std::pair<QString, QString>> recent;
    // Every key up to MaxRecent is written. value(i) gives an empty string past the list's end,
    // which clears slots no longer used.
    for (int i = 0; i < MaxRecent; ++i)
        recent.append({recentKey(i), m_recent.value(i)});
    m_settings.setValues(Title, Section, recent);
}

void QuoteMenu::remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The path moves to the front. With MaxRecent 3 and the list A, B, C, remembering B gives B,
    // A, C, and then D gives D, B, A.
    m_recent.removeAll(absolute);
    m_recent.prepend(absolute);
    while (m_recent.size() > MaxRecent)
        m_recent.removeLast();
    storeRecent();
    m_settings.setValue(Title, Section, LastFolderKey, QFileInfo(absolute).absolutePath());
}

void QuoteMenu::forget(const QString& path)
{
    // Removes the exact string given, without making it absolute.
    m_recent.removeAll(path);
    storeRecent();
}

void QuoteMenu::newQuote()
{
    if (m_quote.mayLeave())
        m_quote.startNew();
}

bool QuoteMenu::openQuote()
{
    // Asked before the file dialog, so a cancel or a failed save opens nothing.
    if (!m_quote.mayLeave())
        return false;
    const std::optional<QString> path = m_dialogs.openFileName(tr("Open Quote"), lastFolder(), filter());
    if (!path)
        return false;
    if (!m_quote.open(*path))
        return false;
    // Only a file that opened is remembered.
    remember(*path);
    return true;
}

bool QuoteMenu::openQuote(const QString& path)
{
    if (!m_quote.mayLeave() || !m_quote.open(path))
        return false;
    remember(path);
    return true;
}

bool QuoteMenu::openRecent(const QString& path)
{
    // A listed file that has gone is reported and dropped from the list instead of being opened.
    if (!QFileInfo::exists(path)) {
        m_dialogs.message(
            tr("The quote %1 is no longer there. It has been taken off the list of recent quotes.")
                .arg(QDir::toNativeSeparators(path)),
            tr("Open Quote"), MessageIcon::Information);
        forget(path);
        return false;
    }
    return openQuote(path);
}

bool QuoteMenu::saveQuote()
{
    // A quote that was not made again whole is never saved over its file
    // unasked: Save Quote asks for a file, proposing a new name.
    if (m_quote.path().isEmpty() || !m_quote.replayedWhole())
        return saveQuoteAs();
    if (!m_quote.save(m_quote.path()))
        return false;
    remember(m_quote.path());
    return true;
}

bool QuoteMenu::saveQuoteAs()
{
    // With no file yet, the proposed name is "quote" with the quote suffix, in the last folder.
    const QString proposed = m_quote.path().isEmpty()
                                 ? QDir(lastFolder())
                                       .filePath(tr("quote", "the name Save Quote As proposes") +
                                                 QLatin1Char('.') + QLatin1String(QuoteFile::Suffix))
                                 : m_quote.proposedPath();
    const std::optional<QString> path = saveFileNameWithSuffix(m_dialogs, tr("Save Quote As"), proposed,
                                                               filter(), QLatin1String(QuoteFile::Suffix));
    if (!path)
        return false;
    if (!m_quote.save(*path))
        return false;
    remember(*path);
    return true;
}

bool QuoteMenu::mayClose()
{
    return m_quote.mayLeave();
}

} // namespace vantora
