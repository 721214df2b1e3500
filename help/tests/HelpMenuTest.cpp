/*
 * Tests three help-menu actions through AppFixture's program objects, without a window: the dealer
 * panel, which keeps six typed lines and saves them into prompt records 191 to 196 of the working
 * language's prompt file; the access code, which flips the list-price switch held in eight bytes
 * at offset 58 of the master item file; and the about box. Each test reads the files before acting
 * and builds the expected bytes from that copy, so any byte written outside the named records
 * shows up as a mismatch. Scripted dialogs collect messages and inputs and hand out queued
 * answers.
 */
#include "help/HelpMenu.h"

#include "platform/SettingsStore.h"
#include "testing/AppFixture.h"
#include "testing/Privileges.h"
#include "testing/Unavailable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Builds one fixed-width record: the number right-justified in five columns, the text padded with
// blanks to width, then CR LF; for "191" and width 45 that is "  191", 45 text columns and two
// line-end bytes, 52 in all. Text longer than width is not cut here.
QByteArray record(const QByteArray& number, const QByteArray& text, int width)
{
    return number.rightJustified(5, ' ') + text.leftJustified(width, ' ') + "\r\n";
}

// Overwrites record n in place, taking every record to be as long as bytes; with 52-byte records,
// record 191 starts at byte 190 × 52 = 9880.
QByteArray withRecord(QByteArray file, int n, const QByteArray& bytes)
{
    return file.replace(qsizetype(n - 1) * bytes.size(), bytes.size(), bytes);
}

// The German catalogue with a dealer line of its own.
CatalogueBuilder withDealerLine()
{
    CatalogueBuilder catalogue = germanCatalogue();
    LanguageTexts german = germanTexts();
    // Prompt 191 holds the first dealer line, so a known text there shows that the panel loads its
    // lines from language B's file.
    german.prompts[191] = QStringLiteral("Alte Zeile");
    catalogue.addLanguage(QLatin1Char('B'), german);
    return catalogue;
}

} // namespace

TEST(DealerPanel, SavesTheSixLinesIntoTheWorkingLanguage)
{
    AppFixture app;
    ASSERT_FALSE(app.start(withDealerLine()));
    DealerPanel& panel = app.program().dealerPanel();
    EXPECT_EQ(panel.lines()[0], QStringLiteral("Alte Zeile"));
    // The master prompt file is kept to show that the save leaves it alone; the expected German
    // file starts from its current bytes.
    const QByteArray master = readFile(app.file(QStringLiteral("SGDEC1A.DAT")));
    QByteArray expected = readFile(app.file(QStringLiteral("SGDEC1B.DAT")));

    panel.show();
    EXPECT_TRUE(panel.visible());
    // A line of exactly 45 characters fills the record; the fourth line adds " Nord" to it to show
    // that anything past 45 is dropped.
    const QString exact45 = QStringLiteral("Irrigation Supply House, 12000 Lakeside Drive");
    ASSERT_EQ(exact45.size(), 45);
    const QString typed[] = {QStringLiteral("Meyer Beregnung GmbH & Co. KG"),
                             QString(),
                             exact45,
                             exact45 + QStringLiteral(" Nord"),
                             QStringLiteral("Gartenstraße 5, Köln"),
                             QStringLiteral("Tel.\r\n0221 555 01")};
    for (int i = 0; i < 6; ++i)
        panel.setLine(i, typed[i]);
    // What each line becomes in its record: the empty line stays blank, the fourth is cut to 45,
    // the German letters become single code-page bytes and the CR LF inside the sixth line becomes
    // two blanks.
    const QByteArray texts[] = {"Meyer Beregnung GmbH & Co. KG",
                                "",
                                exact45.toLatin1(),
                                exact45.toLatin1(),
                                "Gartenstra\xDF"
                                "e 5, K\xF6ln",
                                "Tel.  0221 555 01"};
    for (int i = 0; i < 6; ++i)
        expected = withRecord(expected, 191 + i, record(QByteArray::number(191 + i), texts[i], 45));

    // A successful save returns true, writes only the German file, hides the panel and gives no
    // message.
    EXPECT_TRUE(panel.save(app.catalogue(), app.dialogs));
    EXPECT_EQ(readFile(app.file(QStringLiteral("SGDEC1B.DAT"))), expected);
    EXPECT_EQ(readFile(app.file(QStringLiteral("SGDEC1A.DAT"))), master);
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(app.dialogs.messages.isEmpty());

    // A fresh start reads the records back: the fourth line comes back cut, and the German letters
    // come back as typed.
    ASSERT_FALSE(app.restart());
    EXPECT_EQ(app.program().dealerPanel().lines()[3], exact45) << "cut to 45 characters";
    EXPECT_EQ(app.program().dealerPanel().lines()[4], QStringLiteral("Gartenstraße 5, Köln"));
}

TEST(DealerPanel, FailedSaveSaysSoAndKeepsThePanel)
{
    // Root can write a read-only file, so the failed save cannot be provoked there.
    if (runningAsRoot())
        return skipOrFail(QStringLiteral("root writes read-only files"));
    AppFixture app;
    withDealerLine().write(app.folder());
    const QString german = app.file(QStringLiteral("SGDEC1B.DAT"));
    // The file is made read-only before the restart, so the running program has a prompt file it
    // cannot write.
    ASSERT_TRUE(QFile::setPermissions(german, QFile::ReadOwner));
    ASSERT_FALSE(app.restart());
    const QByteArray before = readFile(german);

    DealerPanel& panel = app.program().dealerPanel();
    panel.show();
    panel.setLine(0, QStringLiteral("Neue Zeile"));
    // Closing hides the panel without saving anything.
    panel.close();
    EXPECT_FALSE(panel.visible());
    panel.show();
    EXPECT_EQ(panel.lines()[0], QStringLiteral("Neue Zeile")) << "closing keeps the typed lines";

    // The failed save returns false, leaves the file byte for byte as it was, keeps the panel open
    // and gives one message that names the file.
    EXPECT_FALSE(panel.save(app.catalogue(), app.dialogs));
    EXPECT_EQ(readFile(german), before);
    EXPECT_TRUE(panel.visible());
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    EXPECT_TRUE(
        app.dialogs.messages[0].text.startsWith(QStringLiteral("The dealer information cannot be saved.")));
    EXPECT_TRUE(app.dialogs.messages[0].text.contains(QStringLiteral("SGDEC1B.DAT")));
    QFile::setPermissions(german, QFile::ReadOwner | QFile::WriteOwner);
}

// Each case starts from a delivered switch and an optional code of the user's own, then runs its
// steps on one program; a step's answer goes into the access-code box (std::nullopt cancels it),
// after which the switch bytes, the price display and the history are checked.
TEST(PricesEntry, AccessCodeTogglesTheSwitchInTheMasterItemHeader)
{
    struct Step
    {
        std::optional<QString> answer; // std::nullopt = Cancel
        QByteArray switchAfter;
        bool pricesShown;
    };
    struct Case
    {
        const char* what;
        QString start;   // the switch as delivered
        QString setting; // the access code setting; empty = none
        QList<Step> steps;
    };
    // Without a code of the user's own, the built-in code is matched without regard to case
    // against the start of the entry, so text after it still counts but a leading character or a
    // shorter entry does not. A right code turns LISTPRIC into LOC1LOC2 (prices hidden) and any
    // other switch, blanks included, into LISTPRIC; a wrong, empty or cancelled entry leaves the
    // switch. With the user's own code set, the built-in one no longer works.
    const Case cases[] = {
        {"twice in a row, any case, more typed",
         QStringLiteral("LISTPRIC"),
         QString(),
         {{QStringLiteral("hIvo"), "LOC1LOC2", false}, {QStringLiteral("HIVO and more"), "LISTPRIC", true}}},
        {"from blanks", QStringLiteral("        "), QString(), {{QStringLiteral("hivo"), "LISTPRIC", true}}},
        {"wrong, short, empty or cancelled",
         QStringLiteral("LISTPRIC"),
         QString(),
         {{QStringLiteral("xhIvo"), "LISTPRIC", true},
          {QStringLiteral("hIv"), "LISTPRIC", true},
          {QString(), "LISTPRIC", true},
          {std::nullopt, "LISTPRIC", true}}},
        {"a code of the user's own",
         QStringLiteral("LOC1LOC2"),
         QStringLiteral("Zebra7"),
         {{QStringLiteral("hIvo"), "LOC1LOC2", false}, {QStringLiteral("zebra7!"), "LISTPRIC", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFixture app;
        CatalogueBuilder catalogue = withDealerLine();
        catalogue.setListSwitch(c.start);
        ASSERT_FALSE(app.start(catalogue));
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
        if (!c.setting.isEmpty())
            settings.setValue(QStringLiteral("VANTORA"), QStringLiteral("Prices"),
                              QStringLiteral("AccessCode"), c.setting);
        const QByteArray items = readFile(app.file(QStringLiteral("SGDEC2A.DAT")));

        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.answer.value_or(QStringLiteral("(cancelled)")).toStdString());
            // A selection is made first, so each step can show the history falling back to its
            // first entry, even after a cancel.
            app.guide().selectChoice(0);
            ASSERT_EQ(app.history().size(), 2);
            // Cleared for each step, so the check below sees exactly the one box this step asks.
            app.dialogs.inputs.clear();
            app.dialogs.answers.push_back(step.answer);

            app.program().switchListPrices(accessCode(settings));
            ASSERT_EQ(app.dialogs.inputs.size(), 1);
            EXPECT_EQ(app.dialogs.inputs[0].text, QStringLiteral("Enter the access code"));
            EXPECT_EQ(app.dialogs.inputs[0].title, QStringLiteral("List Prices"));
            EXPECT_TRUE(app.dialogs.inputs[0].secret);
            EXPECT_EQ(readFile(app.file(QStringLiteral("SGDEC2A.DAT"))),
                      QByteArray(items).replace(58, 8, step.switchAfter));
            EXPECT_EQ(app.catalogue().listPricesShown(), step.pricesShown);
            EXPECT_EQ(app.catalogue().files().name(5), QStringLiteral("SGDEC2B.DAT"))
                << "the working language's items again";
            EXPECT_EQ(app.history().texts(), QStringList{QStringLiteral("DEUTSCH - Deutschlan")})
                << "selections cleared";
            EXPECT_EQ(app.guide().view().Text1Visible, !step.pricesShown)
                << "the blank box in place of the price";
        }
        EXPECT_TRUE(app.dialogs.messages.isEmpty());
    }
}

// The about text is a fixed head carrying the catalogue's data-file version and the data folder in
// native separators, followed by the record of the choice selected in the guide; clicking another
// choice changes only that last part.
TEST(AboutBox, VersionsMakerAndRecordOfTheCurrentChoice)
{
    AppFixture app;
    CatalogueBuilder catalogue = guideCatalogue();
    catalogue.setVersion(QStringLiteral("0311"));
    ASSERT_FALSE(app.start(catalogue));
    const QString head = QStringLiteral("Version 2.0.4\r\n\r\nE-mail: dealer.support@vantora-inc.com\r\n\r\n"
                                        "Phone: 1-800-555-0142 (toll free)\r\nPhone: (414) 555-0187\r\n"
                                        "Fax: (414) 555-0199\r\nData file Version: 0311\r\nData folder: ") +
                         QDir::toNativeSeparators(app.folder()) + QStringLiteral("\r\nRecord: ");
    app.program().showAbout();
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    EXPECT_EQ(app.dialogs.messages[0].text, head + app.guide().choiceRecords()[0])
        << "the first choice is selected after loading";
    app.dialogs.messages.clear();
    app.guide().clickChoice(3);
    app.program().showAbout();
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    EXPECT_EQ(app.dialogs.messages[0].text, head + app.guide().choiceRecords()[3]);
    EXPECT_EQ(app.dialogs.messages[0].title, QStringLiteral("VANTORA"));
    EXPECT_EQ(app.dialogs.messages[0].icon, MessageIcon::None);
}
