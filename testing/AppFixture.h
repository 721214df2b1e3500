#pragma once

#include "app/Program.h"
#include "platform/ProgramStarter.h"
#include "platform/SystemFormat.h"
#include "testing/CatalogueBuilder.h"
#include "testing/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vantora::testing {

// A data folder in a temporary directory with the program without windows over
// it, as it is after start-up: catalogue files open, captions loaded, the guide
// at its first question. Tests write the catalogue with a builder first. Drive
// C: is an empty folder beside the data folder.
class AppFixture
{
public:
    explicit AppFixture(QChar decimalSeparator = QLatin1Char('.'));

    QString folder() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Writes the catalogue and starts: MAIN_OPEN, then START_GUIDE. Returns the
    // start-up error, if any.
    std::optional<FileError> start(const CatalogueBuilder& catalogue);
    // Starts again over the files as they are now (a restart of the program).
    std::optional<FileError> restart();

    Program& program() { return *m_program; }
    Catalogue& catalogue() { return m_program->catalogue(); }
    Guide& guide() { return m_program->guide(); }
    Summary& summary() { return m_program->summary(); }
    const History& history() { return m_program->guide().history(); }

    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    ProgramStarter starter;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_drive;
    std::unique_ptr<Program> m_program;
};

// The selection history of a guide, set directly: item text, price text and
// auto-add flag of each position.
struct HistoryEntry
{
    QString text;
    QString price = QStringLiteral("     .00");
    QString flag = QStringLiteral("0");
};
void setHistory(Guide& guide, const QList<HistoryEntry>& entries);
// A quote under code 19951 with a second option: eight heading positions, then
// six priced lines at history positions 8 to 13 (controller, module, valve,
// actuator, cable, accessory).
void setSecondOptionQuote(Guide& guide);

// The texts of a German translation of the guide's catalogue: its name, a few
// captions, a heading, an item with its price and a description line.
LanguageTexts germanTexts();
// The guide's catalogue with that translation as language "B", working in the
// language with the given letter.
CatalogueBuilder germanCatalogue(QChar working = QLatin1Char('B'));

// The fixed catalogue most guide tests walk: see AppFixture.cpp.
CatalogueBuilder guideCatalogue();

} // namespace vantora::testing
