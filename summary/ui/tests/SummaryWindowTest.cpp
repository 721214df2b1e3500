/*
 * Drives the summary window over a fixture program whose guide holds a second-option quote. It
 * checks the controls by object name, their places and fonts, the recomputing of the page as
 * quantities are typed, and what Print, Back and the close box do. SetUp builds the guide
 * catalogue with one extra priced item, puts the quote into the guide's history and creates the
 * window over the program's summary and dealer panel. Each test then calls showSummary, and the
 * window comes up from that call rather than from show(). Lookups go through find, which also
 * reports a missing name.
 */
#include "summary/ui/SummaryWindow.h"
#include "catalogue/CodePage.h"
#include "help/HelpMenu.h"
#include "platform/SettingsStore.h"
#include "summary/SummaryPage.h"
#include "testing/AppFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

class SummaryWindowTest : public ::testing::Test
{
protected:
    // Item 725 gets the 1500.00 that the second option's first line multiplies: at quantity 12 it
    // shows as 18000.00 in List9. start returns an error only when start-up fails, so ASSERT_FALSE
    // stops before any window is made.
    void SetUp() override
    {
        CatalogueBuilder b = guideCatalogue();
        b.setItem(725, QStringLiteral("Duo-Kit 3000"), QStringLiteral("1500.00"));
        ASSERT_FALSE(app.start(b));
        setSecondOptionQuote(app.guide());
        window = std::make_unique<SummaryWindow>(app.summary(), app.program().dealerPanel(), app.dialogs,
                                                 settings);
    }

    // "Summary Page" of the guide: a fresh page, which the window shows.
    void showSummary() { app.program().showSummaryPage(); }

    // A missing name is a non-fatal failure that yields nullptr. entries tolerates that by
    // returning an empty list.
    template <class W> W* find(const QString& name)
    {
        W* widget = window->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // Item texts of the named list widget, in row order.
    QStringList entries(const char* name)
    {
        QStringList texts;
        auto* list = find<QListWidget>(QString::fromLatin1(name));
        for (int i = 0; list && i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QString labelText(const char* name) { return find<QLabel>(QString::fromLatin1(name))->text(); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(QString::fromLatin1(name)); }

    // Members are built in declaration order, so settingsFolder exists before settings takes a
    // path inside it. They are destroyed in reverse, so window goes before settings and app.
    AppFixture app;
    QTemporaryDir settingsFolder;
    SettingsStore settings{settingsFolder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<SummaryWindow> window;
};

} // namespace

TEST_F(SummaryWindowTest, ControlsByNameAndPlace)
{
    showSummary();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmSGDE1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VANTORA INC.   /    Summary Page"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);

    // Every one of these names must resolve to a widget of the window.
    QStringList names = {"Label1",  "Label2",  "Label3",  "Label4",   "Label5",   "Label6",  "Label7",
                         "Label8",  "Label9",  "Label18", "Label25",  "Label26",  "Label27", "Label28",
                         "Label29", "Label40", "List1",   "List2",    "List3",    "List4",   "List6",
                         "List7",   "List8",   "List9",   "Command2", "Command3", "Text8",   "Picture1"};
    for (const char* n : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text9", "Label19",
                          "Label20", "Label21", "Label22", "Label23", "Label24", "Label30", "Label32"})
        names << QString::fromLatin1(n);
    for (int i = 10; i <= 17; ++i)
        names << QStringLiteral("Label%1").arg(i);
    for (int i = 0; i < 8; ++i)
        names << QStringLiteral("Label50_%1").arg(i);
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("Label51_%1").arg(i);
    for (const QString& name : names)
        EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name.toStdString();

    // At the design size, places in twips / 15 (maximised, the design grows with the window).
    window->showNormal();
    window->resize(window->sizeHint());
    // Lets the resize and layout settle before pos() is read.
    QCoreApplication::processEvents();
    const struct
    {
        const char* name;
        QPoint at;
    } places[] = {{"Label50_0", {24, 104}},  {"Label50_7", {24, 197}},  {"List2", {444, 104}},
                  {"Text1", {520, 104}},     {"Text9", {520, 197}},     {"List4", {550, 104}},
                  {"Label19", {16, 224}},    {"Label32", {16, 317}},    {"Label8", {128, 224}},
                  {"Label51_0", {136, 240}}, {"Label51_3", {136, 280}}, {"List7", {444, 240}},
                  {"List8", {520, 240}},     {"List9", {552, 240}},     {"Label10", {128, 336}},
                  {"Label17", {208, 384}},   {"Command2", {520, 344}},  {"Command3", {520, 384}}};
    for (const auto& p : places)
        EXPECT_EQ(find<QWidget>(QString::fromLatin1(p.name))->pos(), p.at) << p.name;
    // These columns hold right-aligned numbers, so they need a fixed-pitch font for the digits to
    // line up.
    for (const char* name : {"List2", "Text1", "Label26", "List9"})
        EXPECT_TRUE(QFontInfo(find<QWidget>(QString::fromLatin1(name))->font()).fixedPitch()) << name;

    for (const char* hidden : {"List1", "List3", "List6", "Text8"})
        EXPECT_FALSE(find<QWidget>(QString::fromLatin1(hidden))->isVisible()) << hidden;
    EXPECT_TRUE(find<QWidget>(QStringLiteral("List9"))->isVisible()) << "the page has a second option";
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Label51_0"))->isVisible());
    // 19951 is the current question that setSecondOptionQuote sets.
    EXPECT_EQ(labelText("Label29"), QStringLiteral("19951"));
    EXPECT_EQ(labelText("Label19"), QStringLiteral("Controller"));
    EXPECT_EQ(labelText("Label50_0"), QStringLiteral("KSM-318-2400AB Controller"));
    EXPECT_EQ(labelText("Label51_0"), QStringLiteral("KSM-3000 Duo-Kit Combo"));
    EXPECT_EQ(labelText("Label18"), QStringLiteral("Total :"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Back"));
    // A screenshot is saved only when the environment variable names a folder.
    if (const QString shots = qEnvironmentVariable("VANTORA_SCREENSHOTS"); !shots.isEmpty())
        window->grab().save(shots + QStringLiteral("/frmSGDE1.png"));
}

TEST_F(SummaryWindowTest, TypingAQuantityRecomputesThePage)
{
    showSummary();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Text1 starts as " 1". Typing 2 at its end gives 12, and 12 × 125.50 = 1506.00 in List4.
    // Label26 is then 1506.00 + 60.00 + 30.25 + 10.00 + 5.00 + 2.50 = 1613.75. The first two
    // second-option quantities follow Text1: 12 × 1500.00 = 18000.00 in List9, and Label27 adds
    // 7.50 from the other lines.
    QLineEdit* text1 = box("Text1");
    text1->setFocus();
    text1->end(false);
    QTest::keyClicks(text1, QStringLiteral("2"));
    EXPECT_EQ(text1->text(), QStringLiteral(" 12"));
    EXPECT_EQ(text1->cursorPosition(), 3);
    EXPECT_EQ(entries("List4").value(0), QStringLiteral("  1506.00"));
    EXPECT_EQ(labelText("Label26"), QStringLiteral("   1613.75"));
    EXPECT_EQ(entries("List8"), (QStringList{" 12", " 12", "  1", "  1"}));
    EXPECT_EQ(entries("List9").value(0), QStringLiteral(" 18000.00"));
    EXPECT_EQ(labelText("Label27"), QStringLiteral("  18007.50"));

    // Two backspaces remove both digits. The line then costs nothing, so Label27 drops to the 7.50
    // of the remaining lines.
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(text1->text(), QStringLiteral("   ")) << "the box without its digit reads as 0";
    EXPECT_EQ(entries("List4").value(0), QStringLiteral("      .00"));
    EXPECT_EQ(labelText("Label27"), QStringLiteral("      7.50"));

    // Typing a letter over the whole text leaves the box blank, read as 0. The hidden List3
    // mirrors the six line quantities, with the two emptied boxes as blanks.
    QLineEdit* text2 = box("Text2");
    text2->selectAll();
    QTest::keyClicks(text2, QStringLiteral("x"));
    EXPECT_EQ(text2->text(), QStringLiteral("   "));
    EXPECT_EQ(entries("List4").value(1), QStringLiteral("      .00"));
    EXPECT_EQ(entries("List3"), (QStringList{"   ", "   ", "  1", "  1", "  1", "  1"}));
}

TEST_F(SummaryWindowTest, BackAndCloseBoxHideTheWindowPrintAsks)
{
    // The spy is attached before the page is shown, so no emission can be missed.
    QSignalSpy prints(window.get(), &SummaryWindow::printRequested);
    showSummary();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_EQ(prints.count(), 1);

    // Back hides the window and empties List4, but List2 keeps its entries. Showing the page again
    // fills List4 back to six rows.
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(entries("List4").isEmpty());
    EXPECT_EQ(entries("List2").size(), 6) << "the other lists keep their entries";

    showSummary();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(entries("List4").size(), 6);
    // The close box has the same effect as Back, and it also marks the summary page as not
    // visible.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(app.summary().page().visible);
    EXPECT_TRUE(entries("List4").isEmpty());

    // Captions loaded in another language reach the hidden window and stay.
    QFile prompts(app.file(QStringLiteral("SGDEC1A.DAT")));
    ASSERT_TRUE(prompts.open(QIODevice::ReadWrite));
    // Record 27, the Back caption in the default prompts, counted from 1 at 52 bytes per record.
    // The seek skips the record's five-digit number field and overwrites the 45-character text.
    ASSERT_TRUE(prompts.seek((27 - 1) * 52 + 5));
    prompts.write(CodePage::windows1252().encodeField(u"Zurück", 45));
    prompts.close();
    // GETPROMTS rereads the captions while the window is hidden. It returns an error only on
    // failure.
    ASSERT_FALSE(app.program().GETPROMTS());
    showSummary();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Zurück"));
    // Label1 keeps its caption because only record 27 was rewritten.
    EXPECT_EQ(labelText("Label1"), QStringLiteral("SYSTEM COMPONENTS REQUIRED"));
}
