#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace vantora {

class Dialogs;
class QuoteDocument;
class SettingsStore;

// The commands of the main window's File menu over the quote document: New
// Quote, Open Quote, Save Quote, Save Quote As and the recent quotes. Every
// command that would leave a changed quote with a file asks first whether to
// save it. The recent quotes (at most eight, most recent first) and the folder
// of the last quote file chosen are kept in the settings, under the section
// "Quotes": "Recent1" to "Recent8" and "LastFolder".
class QuoteMenu
{
    Q_DECLARE_TR_FUNCTIONS(QuoteMenu)

public:
    static constexpr int MaxRecent = 8;

    QuoteMenu(QuoteDocument& quote, Dialogs& dialogs, SettingsStore& settings);

    // The recent quote files, most recent first.
    const QStringList& recent() const { return m_recent; }

    // New Quote: Clear All Selections, an empty reference, no file.
    void newQuote();
    // Open Quote: a quote file chosen from the last folder.
    bool openQuote();
    // Opens the quote file at path (a recent quote, the command line).
    bool openQuote(const QString& path);
    // A recent quote: a file that is gone is taken off the list with a message.
    bool openRecent(const QString& path);
    // Save Quote: to the quote's file; Save Quote As for a quote without one.
    bool saveQuote();
    // Save Quote As: to a file chosen, proposed beside the quote's file or in
    // the last folder; a name without a suffix gets ".vqt".
    bool saveQuoteAs();
    // Quitting or closing the main window: true when it may close.
    bool mayClose();

private:
    QString lastFolder() const;
    void remember(const QString& path);
    void forget(const QString& path);
    void storeRecent();

    QuoteDocument& m_quote;
    Dialogs& m_dialogs;
    SettingsStore& m_settings;
    QStringList m_recent;
};

} // namespace vantora
