#pragma once

#include "guide/History.h"
#include "quote/QuoteFile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace vantora {

class Program;

// The quote on show as a document: the selections of the guide, the quantities
// of the summary page and the customer reference, saved to and opened from a
// quote file. It remembers the file it was last opened from or saved to and
// what the file held, so that it can tell whether anything changed since.
//
// Opening replays the selections through the guide's own selection, lays the
// summary page out again and types the saved quantities back into its boxes, so
// the page shows today's prices. Nothing of the catalogue files is written.
class QuoteDocument
{
    Q_DECLARE_TR_FUNCTIONS(QuoteDocument)

public:
    explicit QuoteDocument(Program& program);

    // The file the quote was last opened from or saved to; empty when it has none.
    const QString& path() const { return m_path; }
    // The file's name without its folder, for questions and messages.
    QString name() const;
    // Whether the quote on show holds everything its file holds: false for a
    // quote opened as far as the catalogue still matched it, until it is saved
    // to a file of its own.
    bool replayedWhole() const { return m_replayedWhole; }
    // Where Save Quote As proposes to save: the file itself, or for a quote
    // that was not made again whole, a new name beside it.
    QString proposedPath() const;

    // The quote as it stands: the catalogue's data version and working
    // language, the history's started and chosen entries, the quantities of the
    // page's priced lines when the page was laid out for these selections, and
    // the reference. The time of saving is left empty.
    QuoteFile current() const;
    // Whether the dealer changed the selections, the quantities or the
    // reference since the quote was opened from its file (as it then stood) or
    // saved to it. Always false for a quote without a file.
    bool modified() const;

    // Saves the quote to path (made absolute); the quote then belongs to that
    // file. A file that cannot be written is reported with its name and the
    // reason, and nothing is written (false).
    bool save(const QString& path);
    // Opens the quote file at path. A file that is not a readable quote, or one
    // of whose selections none is found in the catalogue any more, is refused
    // with the reason and the quote on show stays exactly as it was (false).
    // Otherwise the selections are made again as far as the catalogue still
    // matches them; what differs is listed in a message.
    bool open(const QString& path);
    // New Quote: Clear All Selections, an empty reference and no file.
    void startNew();
    // Before the quote is left (quitting, a new quote, opening another): for a
    // quote with a file that was changed, asks whether to save the changes.
    // True when the caller may go on: nothing to ask, saved, or discarded;
    // false when the dealer cancelled or the quote could not be saved.
    bool mayLeave();

    // The program laid the summary page out for the guide's selections, or hid
    // it because the guide went back.
    void pageLaidOut();
    void pageHidden();

private:
    // What the page was laid out for: the history's entries and the code.
    struct Trail
    {
        QList<EntrySource> sources;
        int code = 0;
        bool operator==(const Trail&) const = default;
    };
    Trail trail() const;
    void putBackQuantities(const QList<int>& quantities, QStringList& differences);

    Program& m_program;
    QString m_path;
    std::optional<QuoteFile> m_saved; // the quote as the file gave it, or as last saved
    bool m_replayedWhole = true;
    std::optional<Trail> m_pageTrail;
};

} // namespace vantora
