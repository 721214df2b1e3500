#pragma once

#include "catalogue/Records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace vantora {

// The choice a history entry was recorded from: its choice record and the part
// code and item text the choice list showed for it, and how it came into the
// history. A quote file keeps the entries that were started or chosen; the ones
// brought along come again from the catalogue.
struct EntrySource
{
    enum class How {
        Started,      // the start entry, recorded by START_GUIDE
        Chosen,       // selected by a double click or Enter
        BroughtAlong, // recorded with the entry before it through its auto-add flag
    };
    How how = How::Chosen;
    int record = 0; // the choice record; 0 = not known
    QString part;   // the part code, without blanks; empty when the choice has none
    QString item;   // the item text, without blanks at either end

    bool operator==(const EntrySource&) const = default;
};

// The selection history: for every selection its text (List4), its price text
// (List5), its auto-add flag (List6) and the choice it came from, which always
// move together, and the question that follows a history of each length
// (HIST_Q). Position 0 is the start entry.
class History
{
public:
    int size() const { return int(m_texts.size()); }
    bool isEmpty() const { return m_texts.isEmpty(); }

    // The text, price text and auto-add flag at position p; empty for a position
    // before the start or beyond the end.
    QString text(int p) const { return p < 0 ? QString() : m_texts.value(p); }
    QString price(int p) const { return p < 0 ? QString() : m_prices.value(p); }
    QString flag(int p) const { return p < 0 ? QString() : m_flags.value(p); }
    // The three lists whole, as the main window shows them.
    const QStringList& texts() const { return m_texts; }   // List4
    const QStringList& prices() const { return m_prices; } // List5
    const QStringList& flags() const { return m_flags; }   // List6

    // The choice the entry at position p was recorded from; an empty source
    // (record 0) for a position before the start or beyond the end.
    EntrySource source(int p) const { return p < 0 ? EntrySource{} : m_sources.value(p); }
    const QList<EntrySource>& sources() const { return m_sources; }

    // Appends one selection. False when the history already holds MaxHistory.
    bool record(const QString& text, const QString& price, const QString& flag,
                const EntrySource& source = {});
    // Renames the selection at position p (the start entry takes the language's name).
    void setText(int p, const QString& text);
    void removeLast();
    void clear();

    // HIST_Q: the question shown after a history of this length.
    int questionAfter(int length) const;
    void setQuestionAfter(int length, int question);

private:
    QStringList m_texts, m_prices, m_flags;
    QList<EntrySource> m_sources;
    std::array<int, MaxHistory + 1> m_questionAfter{};
};

} // namespace vantora
