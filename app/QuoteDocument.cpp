#include "app/QuoteDocument.h"

#include "app/Program.h"
#include "catalogue/Numbers.h"
#include "platform/Dialogs.h"
#include "platform/SystemFormat.h"
#include "summary/Summary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantora {

namespace {

// A selection as the dealer saw it in the choice list.
QString shown(const QString& part, const QString& text)
{
    return part.isEmpty()
               ? QuoteDocument::tr("\"%1\"", "an item text as the choice list shows it").arg(text)
               : QuoteDocument::tr("\"%1 %2\"", "part code and item text as the choice list shows them")
                     .arg(part, text);
}

QString shown(const QuoteSelection& s)
{
    return shown(s.part, s.text);
}

// Whether a choice shows what the quote saved of it. Item texts are compared
// only when the quote was made in the working language.
bool matches(const QString& part, const QString& text, const QuoteSelection& s, bool compareTexts)
{
    return part == s.part && (!compareTexts || text == s.text);
}

// How far the selections of a quote could be made again.
struct Replay
{
    bool startMatched = true;
    int chosen = 0;  // selections of the dealer in the quote (the start entry aside)
    int matched = 0; // of those, made again
    bool complete = false;
    QStringList differences;
};

// Makes the quote's selections on a guide that is at its beginning (with the
// start entry alone, or with an empty history when the quote has none), each
// as the dealer's double click would: the choice whose record the quote names
// is clicked and selected. It stops at the first selection the catalogue no
// longer offers as the quote saw it.
Replay replay(Guide& guide, const Catalogue& catalogue, const QuoteFile& quote, bool compareTexts)
{
    Replay r;
    qsizetype i = 0;
    if (!quote.selections.isEmpty() && quote.selections[0].start) {
        const QuoteSelection& start = quote.selections[0];
        const EntrySource now = guide.history().source(0);
        if (guide.history().isEmpty() || now.how != EntrySource::How::Started || now.record != start.record ||
            now.part != start.part) {
            r.startMatched = false;
            r.differences << QuoteDocument::tr("The guide now starts with choice record %1, %2; the quote "
                                               "starts with choice record %3, %4.")
                                 .arg(QString::number(now.record), shown(now.part, now.item),
                                      QString::number(start.record), shown(start));
            return r;
        }
        // The start entry is the guide's own; a new wording of it (a maker's
        // update) changes none of the dealer's selections.
        if (!matches(now.part, now.item, start, compareTexts))
            r.differences << QuoteDocument::tr("The guide's start entry now reads %1; the quote saw %2.")
                                 .arg(shown(now.part, now.item), shown(start));
        i = 1;
    }
    // The dealer's selections are counted from 1, after the start entry.
    const qsizetype first = i;
    r.chosen = int(quote.selections.size() - first);
    for (; i < quote.selections.size(); ++i) {
        const QuoteSelection& s = quote.selections[i];
        const QString which = QuoteDocument::tr("Selection %1, %2 (choice record %3)")
                                  .arg(QString::number(i - first + 1), shown(s), QString::number(s.record));
        if (guide.currentQuestion >= FirstTerminalCode) {
            r.differences << QuoteDocument::tr("%1: the selections now end before it, with code %2.")
                                 .arg(which, QString::number(guide.currentQuestion));
            return r;
        }
        if (guide.currentQuestion <= 0) {
            r.differences << QuoteDocument::tr("%1: the guide now stops before it.").arg(which);
            return r;
        }
        const ChoiceList& choices = guide.choices();
        int row = -1;
        for (int k = 0; k < choices.size() && row < 0; ++k)
            if (choices[k].record == s.record)
                row = k;
        if (row < 0) {
            const int count = catalogue.counts().choices;
            if (s.record > count)
                r.differences << QuoteDocument::tr("%1: the choice file now ends at record %2.")
                                     .arg(which, QString::number(count));
            else
                r.differences << QuoteDocument::tr("%1: question %2 no longer offers it.")
                                     .arg(which, QString::number(guide.currentQuestion));
            return r;
        }
        const Choice& c = choices[row];
        if (!matches(c.part, c.item, s, compareTexts)) {
            r.differences
                << QuoteDocument::tr("%1: the record now shows %2.").arg(which, shown(c.part, c.item));
            return r;
        }
        if (textValue(c.next) == 0) {
            r.differences << QuoteDocument::tr("%1: it no longer leads to a further question.").arg(which);
            return r;
        }
        guide.clickChoice(row);
        const int before = guide.history().size();
        guide.selectChoice(row);
        if (guide.history().size() == before) {
            r.differences << QuoteDocument::tr("%1: the selection history is full.").arg(which);
            return r;
        }
        ++r.matched;
    }
    r.complete = true;
    return r;
}

// Whether the guide's end code lays out a page (the product document code
// opens a document instead, which reopening a quote does not do).
bool laysOutPage(int code)
{
    return code >= FirstTerminalCode && code != DocumentCode;
}

bool sameContent(const QuoteFile& a, const QuoteFile& b)
{
    return a.selections == b.selections && a.quantities == b.quantities && a.reference == b.reference;
}

} // namespace

QuoteDocument::QuoteDocument(Program& program) : m_program(program) {}

QString QuoteDocument::name() const
{
    return QFileInfo(m_path).fileName();
}

QuoteDocument::Trail QuoteDocument::trail() const
{
    const Guide& guide = m_program.guide();
    return {guide.history().sources(), guide.currentQuestion};
}

void QuoteDocument::pageLaidOut()
{
    m_pageTrail = trail();
}

void QuoteDocument::pageHidden()
{
    m_pageTrail.reset();
}

QuoteFile QuoteDocument::current() const
{
    QuoteFile q;
    Program& program = m_program;
    q.dataVersion = program.catalogue().dataVersion();
    q.language = program.catalogue().language();
    for (const EntrySource& source : program.guide().history().sources()) {
        if (source.how == EntrySource::How::BroughtAlong)
            continue;
        q.selections.append(
            {source.record, source.part, source.item, source.how == EntrySource::How::Started});
    }
    if (m_pageTrail && *m_pageTrail == trail() && laysOutPage(m_pageTrail->code)) {
        QList<int> quantities;
        for (const PricedLine& line : program.summary().quotation().firstLines)
            quantities.append(line.quantity);
        q.quantities = quantities;
    }
    q.reference = program.summary().page().reference;
    return q;
}

bool QuoteDocument::modified() const
{
    return !m_path.isEmpty() && m_saved && !sameContent(current(), *m_saved);
}

bool QuoteDocument::save(const QString& path)
{
    QuoteFile quote = current();
    // The file keeps whole seconds.
    const QDateTime now = m_program.format().now().toUTC();
    quote.saved = now.addMSecs(-now.time().msec());
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (const std::optional<QString> reason = writeQuoteFile(absolute, quote)) {
        m_program.dialogs().message(tr("The quote could not be saved.\n\nFile: %1\nReason: %2\n\n"
                                       "Nothing was written; a file that was there stays as it was.")
                                        .arg(QDir::toNativeSeparators(absolute), *reason),
                                    tr("Save Quote"), MessageIcon::Warning);
        return false;
    }
    m_path = absolute;
    m_saved = quote;
    m_replayedWhole = true;
    return true;
}

bool QuoteDocument::open(const QString& path)
{
    Program& program = m_program;
    Dialogs& dialogs = program.dialogs();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString native = QDir::toNativeSeparators(absolute);
    const QuoteReading reading = readQuoteFile(absolute);
    if (!reading.quote) {
        dialogs.message(tr("%1\n\ncannot be opened as a quote: %2.\n\nThe quote on show stays as it was.")
                            .arg(native, reading.problem),
                        tr("Open Quote"), MessageIcon::Warning);
        return false;
    }
    const QuoteFile& quote = *reading.quote;
    const Catalogue& catalogue = program.catalogue();
    const bool startEntry = !quote.selections.isEmpty() && quote.selections[0].start;
    const bool sameLanguage = quote.language == catalogue.language();

    QStringList differences;
    if (quote.dataVersion != catalogue.dataVersion())
        differences << tr("The catalogue's data version is now %1; the quote was made on %2.")
                           .arg(catalogue.dataVersion().trimmed(), quote.dataVersion.trimmed());
    if (!sameLanguage)
        differences << tr("The quote was made in language %1; the working language is %2. "
                          "Item texts were not compared, part codes were.")
                           .arg(quote.language, catalogue.language());

    // The selections are made first on a guide of their own, so that a quote
    // that does not belong to this catalogue leaves the quote on show alone.
    {
        Guide trial(program.catalogue(), program.format());
        trial.START_GUIDE();
        if (!startEntry)
            trial.backOneSelection();
        const Replay r = replay(trial, catalogue, quote, sameLanguage);
        if (!r.startMatched || (r.chosen > 0 && r.matched == 0)) {
            const QString why =
                !r.startMatched
                    ? tr("was not made for this catalogue: the guide does not start where the quote started.")
                    : tr("was not made for this catalogue: none of its selections is offered as the quote "
                         "saw it.");
            dialogs.message(tr("%1\n\n%2\n\n%3\n\nThe quote on show stays as it was.")
                                .arg(native, why, (differences + r.differences).join(QLatin1Char('\n'))),
                            tr("Open Quote"), MessageIcon::Warning);
            return false;
        }
    }

    Guide& guide = program.guide();
    program.act(guide.clearAllSelections());
    if (!startEntry)
        program.act(guide.backOneSelection());
    const Replay r = replay(guide, catalogue, quote, sameLanguage);
    differences << r.differences;
    if (r.complete && laysOutPage(guide.currentQuestion)) {
        program.showSummaryPage();
        if (quote.quantities)
            putBackQuantities(*quote.quantities, differences);
    }
    program.summary().setReference(quote.reference);
    m_path = absolute;
    // Changes are counted from the quote as it now stands: neither what the
    // catalogue no longer offers, nor texts of another working language, nor a
    // page laid out for a quote saved without one is a change of the dealer's.
    m_saved = current();
    m_replayedWhole = r.complete;

    if (!differences.isEmpty()) {
        QString outcome;
        if (r.complete)
            outcome = tr("Every selection was made again; the page shows today's prices.");
        else if (quote.quantities)
            outcome = tr("The quote was opened as far as it still matches: %1 of its %n selections were made "
                         "again, the ones after them were not, and the summary page was not laid out.",
                         nullptr, r.chosen)
                          .arg(r.matched);
        else
            outcome = tr("The quote was opened as far as it still matches: %1 of its %n selections were made "
                         "again, the ones after them were not.",
                         nullptr, r.chosen)
                          .arg(r.matched);
        dialogs.message(tr("The catalogue has changed since %1 was saved:\n\n%2\n\n%3")
                            .arg(name(), differences.join(QLatin1Char('\n')), outcome),
                        tr("Open Quote"), MessageIcon::Information);
    }
    return true;
}

void QuoteDocument::putBackQuantities(const QList<int>& quantities, QStringList& differences)
{
    Summary& summary = m_program.summary();
    const int lines = summary.quotation().pricedLineCount();
    if (lines != quantities.size())
        differences
            << tr("The summary page now has %n priced lines; the quote had %1. The quantities were put "
                  "back on the first %2.",
                  nullptr, lines)
                   .arg(quantities.size())
                   .arg(std::min<qsizetype>(lines, quantities.size()));
    // Each quantity is typed into its box in the form the box shows it; a box
    // that shows it already is left alone.
    for (int k = 0; k < lines && k < quantities.size(); ++k)
        summary.setQuantityText(k, quantityForm(quantities[k]));
}

void QuoteDocument::startNew()
{
    m_program.act(m_program.guide().clearAllSelections());
    m_program.summary().setReference(QString());
    m_path.clear();
    m_saved.reset();
    m_replayedWhole = true;
}

QString QuoteDocument::proposedPath() const
{
    if (m_path.isEmpty() || m_replayedWhole)
        return m_path;
    // Beside the file, under a name of its own, so that the file keeps the
    // selections that could not be made again.
    const QFileInfo file(m_path);
    return file.dir().filePath(tr("%1 (revised).%2", "the name of a quote saved beside the one opened")
                                   .arg(file.completeBaseName(), QLatin1String(QuoteFile::Suffix)));
}

bool QuoteDocument::mayLeave()
{
    if (!modified())
        return true;
    Dialogs& dialogs = m_program.dialogs();
    const QString question =
        m_replayedWhole ? tr("Save changes to %1?").arg(name())
                        : tr("Save changes to %1?\n\nSome of the quote's selections could not be made again "
                             "with this catalogue, and saving over %1 would lose them. Save asks for a new "
                             "file.")
                              .arg(name());
    switch (dialogs.askSaveChanges(question, QStringLiteral("VANTORA"))) {
    case SaveChanges::Save:
        if (!m_replayedWhole) {
            const std::optional<QString> path =
                saveFileNameWithSuffix(dialogs, tr("Save Quote As"), proposedPath(),
                                       tr("VANTORA quotes (*.%1)").arg(QLatin1String(QuoteFile::Suffix)),
                                       QLatin1String(QuoteFile::Suffix));
            if (!path)
                return false;
            return save(*path);
        }
        return save(m_path);
    case SaveChanges::Discard:
        return true;
    case SaveChanges::Cancel:
        break;
    }
    return false;
}

} // namespace vantora
