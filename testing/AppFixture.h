#pragma once

#include "guide/AppState.h"
#include "platform/SystemFormat.h"
#include "testing/CatalogueBuilder.h"
#include "testing/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vantora::testing {

// A data folder in a temporary directory with a program state over it, as the
// program has it after start-up: catalogue files open, captions loaded, the
// guide at its first question. Tests write the catalogue with a builder first.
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

    AppState& state() { return *m_state; }
    FixedSystemFormat format;
    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppState> m_state;
};

// The fixed catalogue most guide tests walk: see AppFixture.cpp.
CatalogueBuilder guideCatalogue();

} // namespace vantora::testing
