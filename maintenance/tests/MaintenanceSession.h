#pragma once

#include "catalogue/CodePage.h"
#include "maintenance/Maintenance.h"
#include "testing/AppFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace vantora::testing {

// A started program over a catalogue in a temporary folder with the
// maintenance window's core, opened as "&Languages" opens it.
struct MaintenanceSession
{
    explicit MaintenanceSession(const CatalogueBuilder& catalogue, QChar separator = QLatin1Char('.'))
        : app(separator)
    {
        const auto error = app.start(catalogue);
        EXPECT_FALSE(error) << (error ? error->text().toStdString() : std::string());
        core = &app.program().maintenance();
        core->open();
    }

    const MaintenanceView& view() const { return core->view(); }
    const LanguageListView& list() const { return core->languages().view(); }
    const TextEditorView& text() const { return core->textEditor().view(); }
    const DescriptionEditorView& descriptions() const { return core->descriptionEditor().view(); }
    const PriceConversionView& prices() const { return core->priceConversion().view(); }
    QByteArray file(const QString& name) const { return readFile(app.file(name)); }
    QStringList folderEntries() const { return QDir(app.folder()).entryList(QDir::Files, QDir::Name); }

    // Edit Language, then the option button of a kind of text (1 to 5).
    void edit(int option)
    {
        core->editLanguage();
        core->clickOption(option);
    }

    AppFixture app;
    Maintenance* core = nullptr;
};

// The bytes of a file with one field of one record replaced.
inline QByteArray withField(QByteArray file, int recordLength, int record, int offset,
                            const QByteArray& field)
{
    file.replace(qsizetype(record - 1) * recordLength + offset, field.size(), field);
    return file;
}

inline QByteArray field(const QString& text, int width)
{
    return CodePage::windows1252().encodeField(text, width);
}

} // namespace vantora::testing
