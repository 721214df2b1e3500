/*
 * Runs the program over a temporary data folder for tests, and provides helpers that set a guide's
 * history directly and build the small catalogues that guide and summary tests share. start writes
 * a builder's catalogue into the folder, then calls restart. restart replaces the program with a
 * new one over the same folder, the fixed system format, the scripted dialogs, a drive C folder
 * and the starter, and returns only the start-up error. guideCatalogue chains question 2 to 3 to 4
 * and ends at 19955. germanCatalogue adds a translation of it as language B.
 */
#include "testing/AppFixture.h"

namespace vantora::testing {

// The separator is fixed into the format that every program started by this fixture receives.
AppFixture::AppFixture(QChar decimalSeparator) : format(decimalSeparator) {}

std::optional<FileError> AppFixture::start(const CatalogueBuilder& catalogue)
{
    catalogue.write(m_dir.path());
    return restart();
}

std::optional<FileError> AppFixture::restart()
{
    // The old program is destroyed before the new one is constructed, so two never exist over the
    // same folder at once.
    m_program.reset();
    m_program = std::make_unique<Program>(m_dir.path(), CodePage::windows1252(), format, dialogs,
                                          DriveC(m_drive.path()), starter);
    return m_program->start().error;
}

void setHistory(Guide& guide, const QList<HistoryEntry>& entries)
{
    // The history is cleared first, so the entries replace it, recorded in list order.
    History& history = guide.history();
    history.clear();
    for (const HistoryEntry& e : entries)
        history.record(e.text, e.price, e.flag);
}

void setSecondOptionQuote(Guide& guide)
{
    const QStringList texts = {"KSM-318-2400AB Controller", "KSM-300QS Quick-set", "KSM-382 Valve",
                               "KSM-444 Actuator",          "KSM-5805 Cable",      "ACC-1 Accessory"};
    const QStringList prices = {"  125.50", "   60.00", "   30.25", "   10.00", "    5.00", "    2.50"};
    QList<HistoryEntry> history;
    // Positions 0 to 7 are headings at .00. Positions 8 to 13 take texts[0] to texts[5] with their
    // prices, for example position 8 is the controller at 125.50 and position 13 the accessory at
    // 2.50.
    for (int p = 0; p < 14; ++p)
        history.append({p < 8 ? QStringLiteral("Header %1").arg(p) : texts[p - 8],
                        p < 8 ? QStringLiteral("     .00") : prices[p - 8]});
    setHistory(guide, history);
    guide.currentQuestion = 19951;
}

CatalogueBuilder guideCatalogue()
{
    // Questions are added in order, so each takes the next prompt record and the next run of
    // choice records. The heading choice comes first, with the given choices right after it.
    CatalogueBuilder b;
    // Start question: its first choice is the start entry and leads to question 3.
    b.addQuestion(
        2, QStringLiteral("Please select Language"),
        {{.text = QStringLiteral("English"), .next = 3}, {.text = QStringLiteral("Deutsch"), .next = 3}});
    // Question 3: the model families.
    b.addQuestion(3, QStringLiteral("Select the controller family"),
                  {
                      {.part = QStringLiteral("KSM-318-2400"),
                       .text = QStringLiteral("Controller, 24 stations"),
                       .price = QStringLiteral("125.50"),
                       .flag = QStringLiteral("L"),
                       .picture = QStringLiteral("01"),
                       .next = 4,
                       .description = {QStringLiteral("Line one"), QStringLiteral("Line two"),
                                       QStringLiteral("Line three"), QStringLiteral("Line four"),
                                       QStringLiteral("Line five")}},
                      {.text = QStringLiteral("Starter set"),
                       .price = QStringLiteral("10.00"),
                       .flag = QStringLiteral("L"),
                       .add = QStringLiteral("1"),
                       .next = 4,
                       .description = {QStringLiteral("Set with two parts")}},
                      {.part = QStringLiteral("SET-A"),
                       .text = QStringLiteral("First part of the set"),
                       .price = QStringLiteral("2.00"),
                       .add = QStringLiteral("1"),
                       .next = 4},
                      {.part = QStringLiteral("SET-B"),
                       .text = QStringLiteral("Second part of the set"),
                       .price = QStringLiteral("3.00"),
                       .next = 4},
                      {.text = QStringLiteral("Leads nowhere"), .next = 0},
                  },
                  QStringLiteral("MODEL"), QStringLiteral("Description"));
    // Question 4: one choice, without price flag, ending the chain.
    b.addQuestion(4, QStringLiteral("Select the cable"),
                  {{.part = QStringLiteral("CBL-10"),
                    .text = QStringLiteral("Cable 10 m"),
                    .price = QStringLiteral("NO STOCK"),
                    .flag = QStringLiteral("L"),
                    .next = 19955}});
    return b;
}

LanguageTexts germanTexts()
{
    // Only these records are overridden. When the files are written, every other prompt, item,
    // price and description falls back to the master text of the same record.
    LanguageTexts de;
    de.name = QStringLiteral("DEUTSCH - Deutschland und Österreich");
    de.prompts[2] = QStringLiteral("   Hilfe");
    de.prompts[6] = QStringLiteral("Eine Auswahl zurück");
    de.prompts[29] = QStringLiteral("Sprache wählen");
    de.prompts[202] = QStringLiteral(" Bitte Sprache wählen");
    de.items[2] = QStringLiteral("  Überschrift");
    de.items[6] = QStringLiteral("Steuergerät, 24 Stationen");
    de.prices[6] = QStringLiteral("123.45");
    de.descriptions[2] = QStringLiteral("Zeile eins");
    return de;
}

CatalogueBuilder germanCatalogue(QChar working)
{
    CatalogueBuilder b = guideCatalogue();
    // The translation is stored under letter B, and the working-language letter goes into each
    // prompt header.
    b.addLanguage(QLatin1Char('B'), germanTexts());
    b.setWorkingLanguage(working);
    return b;
}

} // namespace vantora::testing
