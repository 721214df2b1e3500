#pragma once

#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "testing/QtPrinters.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace vantora::testing {

// One choice of a question, as a test describes it.
struct ChoiceFields
{
    QString part;                               // part code; empty = none
    QString text;                               // item text
    QString price = QStringLiteral("NO STOCK"); // plain price ("125.50") or "NO STOCK"
    QString flag;                               // price flag, "L" shows the price
    QString add = QStringLiteral("0");          // auto-add flag
    QString picture = QStringLiteral("00");
    int next = 0; // next question or terminal code
    QStringList description;
};

// The texts of a translation that differ from the master.
struct LanguageTexts
{
    QString name;
    QMap<int, QString> prompts;
    QMap<int, QString> items;
    QMap<int, QString> prices; // plain prices; coded when written
    QMap<int, QString> descriptions;
    // Record counts of the language files; -1 = the master's.
    int promptCount = -1;
    int itemCount = -1;
    int descriptionCount = -1;
};

// Builds a small catalogue in memory and writes its six kinds of files into a
// folder, with the counts and switches in the header records. Records are given
// out in order; the raw records stay reachable for broken-data cases.
class CatalogueBuilder
{
public:
    CatalogueBuilder();

    // Adds question q with its text, heading and choices, linked in the given
    // order. Returns the choice record numbers.
    QList<int> addQuestion(int q, const QString& text, const QList<ChoiceFields>& choices,
                           const QString& headingPart = QString(), const QString& headingText = QString());

    // A master item at a fixed record (e.g. the kit prices at 725 and 726).
    void setItem(int record, const QString& text, const QString& price);
    void setPrompt(int record, const QString& text);
    void setDescription(int record, const QString& text, int nextLine);

    QuestionRecord& question(int record) { return m_questions[record]; }
    ChoiceRecord& choice(int record) { return m_choices[record]; }
    LinkRecord& link(int record) { return m_links[record]; }
    ItemRecord& item(int record) { return m_items[record]; }

    void addLanguage(QChar letter, const LanguageTexts& language) { m_languages[letter] = language; }
    void setWorkingLanguage(QChar letter) { m_workingLanguage = letter; }
    void setVersion(const QString& version) { m_version = version; }
    void setUpdateMarker(QChar marker) { m_marker = marker; }
    void setListPrices(bool shown)
    {
        m_listSwitch = QString::fromLatin1(shown ? ListPricesShownSwitch : ListPricesHiddenSwitch);
    }
    void setListSwitch(const QString& text) { m_listSwitch = text; }
    // Numeric fields padded with zeros ("00012") rather than blanks ("   12").
    void setZeroPadding(bool zeros) { m_zeroPadding = zeros; }
    // Extra master records beyond the last one used (so a count can exceed use).
    void setMinimumCounts(int prompts, int items, int descriptions);

    int nextItemRecord() const { return m_nextItem; }
    int nextChoiceRecord() const { return m_nextChoice; }

    // Writes SGDEC1.DAT ... SGDEC3A.DAT and the translations into the folder.
    void write(const QString& folder) const;

    // The English design texts of the captions, by prompt number.
    static QMap<int, QString> defaultPrompts();

    QByteArray number(int value) const;

private:
    int addDescription(const QStringList& lines);
    int addItem(const QString& text, const QString& price);

    QMap<int, QuestionRecord> m_questions;
    QMap<int, ChoiceRecord> m_choices;
    QMap<int, LinkRecord> m_links;
    QMap<int, QString> m_prompts;
    QMap<int, ItemRecord> m_items;
    QMap<int, QString> m_descriptions;
    QMap<QChar, LanguageTexts> m_languages;
    int m_nextChoice = 2;
    int m_nextItem = 2;
    int m_nextDescription = 2;
    int m_nextQuestionPrompt = 202;
    int m_minPrompts = 0;
    int m_minItems = 0;
    int m_minDescriptions = 0;
    QChar m_workingLanguage = QLatin1Char('A');
    QString m_version = QStringLiteral("0204");
    QChar m_marker = QLatin1Char(' ');
    QString m_listSwitch = QString::fromLatin1(ListPricesShownSwitch);
    bool m_zeroPadding = false;
};

// Writes raw bytes to a file (for broken-file cases) and reads a file whole.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// A prompt record with its number and text, ended as the files end a line.
PromptRecord promptWithText(int n, const QByteArray& text);
// Prompt records first to first + count - 1, each with the text and its
// number, as one run of bytes.
QByteArray promptRun(int first, int count, const QByteArray& text);

} // namespace vantora::testing
