// What a dealer pastes into a box may hold line breaks, tabs or a NUL. A record
// is one line of its file, and the start-up update check counts those lines:
// whatever a writer stores, every file keeps its record count and its line
// count, and the next start finds nothing to report.
#include "maintenance/tests/MaintenanceSession.h"
#include "update/UpdateCheck.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

const QString Pasted = QStringLiteral("A\r\nB\tC") + QChar(0) + QStringLiteral("D");
// As the record holds it: every control character a blank.
const QString Stored = QStringLiteral("A  B C D");

struct Counts
{
    qint64 bytes = 0;
    qint64 lines = 0;
    bool operator==(const Counts&) const = default;
};

QMap<QString, Counts> countsOf(const QString& folder)
{
    QMap<QString, Counts> counts;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        counts[name] = {file.size(), countLines(file)};
    }
    return counts;
}

struct Writer
{
    const char* name;
    std::function<void(MaintenanceSession&)> write;
    std::function<QString(MaintenanceSession&)> shown; // what the editor shows afterwards; null = nothing
};

const Writer writers[] = {
    {"a caption",
     [](MaintenanceSession& s) {
         s.edit(1);
         s.core->textEditor().typeTranslation(Pasted);
     },
     [](MaintenanceSession& s) { return s.text().Text2; }},
    {"a heading",
     [](MaintenanceSession& s) {
         s.edit(2);
         s.core->textEditor().typeTranslation(Pasted);
     },
     [](MaintenanceSession& s) { return s.text().Text2; }},
    {"an item text",
     [](MaintenanceSession& s) {
         s.edit(3);
         s.core->textEditor().moveRecordScroll(6);
         s.core->textEditor().typeTranslation(Pasted);
     },
     [](MaintenanceSession& s) { return s.text().Text2; }},
    {"an item price",
     [](MaintenanceSession& s) {
         s.edit(3);
         s.core->textEditor().moveRecordScroll(6);
         s.core->textEditor().typePrice(QStringLiteral("12\r\n3"));
         s.core->textEditor().next();
     },
     nullptr},
    {"a description block",
     [](MaintenanceSession& s) {
         s.edit(5);
         for (int line = 0; line < 3; ++line)
             s.core->descriptionEditor().typeLine(line, Pasted);
         s.core->descriptionEditor().moveBlockScroll(5);
         s.core->descriptionEditor().moveBlockScroll(2);
     },
     [](MaintenanceSession& s) { return s.descriptions().lines[0].trimmed(); }},
    {"a typed converted price",
     [](MaintenanceSession& s) {
         s.edit(4);
         s.core->priceConversion().moveTableScroll(1);
         s.core->priceConversion().typeConvertedPrice(QStringLiteral("7\r\n5"));
         s.core->priceConversion().moveTableScroll(0);
         s.core->updatePrices();
     },
     nullptr},
    {"a new language's name",
     [](MaintenanceSession& s) {
         s.app.dialogs.answers.push_back(Pasted);
         s.core->createNewLanguage();
     },
     [](MaintenanceSession& s) { return s.list().List1.value(2).mid(4).trimmed(); }},
    {"the dealer lines",
     [](MaintenanceSession& s) {
         DealerPanel& panel = s.app.program().dealerPanel();
         for (int i = 0; i < DealerPanel::LineCount; ++i)
             panel.setLine(i, Pasted);
         panel.save(s.app.catalogue(), s.app.dialogs);
     },
     nullptr},
};

} // namespace

TEST(PastedText, NoWriterSplitsARecord)
{
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        MaintenanceSession s(germanCatalogue());
        const QMap<QString, Counts> before = countsOf(s.app.folder());
        w.write(s);
        EXPECT_TRUE(s.app.dialogs.messages.isEmpty()) << s.app.dialogs.messages.value(0).text.toStdString();
        if (w.shown) {
            EXPECT_EQ(w.shown(s), Stored) << "the editor shows what the record holds";
        }
        QMap<QString, Counts> after = countsOf(s.app.folder());
        // A new language brings three files of its own, each the size of its master.
        for (const char* file : {"SGDEC1C.DAT", "SGDEC2C.DAT", "SGDEC3C.DAT"}) {
            QString master = QString::fromLatin1(file);
            master[6] = QLatin1Char('A');
            if (after.contains(QString::fromLatin1(file))) {
                EXPECT_EQ(after.take(QString::fromLatin1(file)), before.value(master)) << file;
            }
        }
        EXPECT_EQ(after, before);

        ASSERT_FALSE(s.app.restart());
        EXPECT_EQ(s.app.catalogue().updateMarker(), QStringLiteral(" "))
            << "the update check reports nothing: "
            << s.app.program().updateLog().join(QLatin1Char('|')).toStdString();
    }
}
