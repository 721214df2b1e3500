/*
 * Drives WidgetDialogs' dialogs from inside their own modal loops. onNextDialog queues a callback
 * that runs once the next modal dialog is up; the callback reads what the dialog shows and presses
 * its buttons, and the test then checks what the dialog call returned. The save test checks the
 * folder and name proposed, and that an existing file brings a question whose "No" leaves the file
 * dialog open. The check-list test covers the first checks, unchecking by keyboard, Cancel and an
 * empty list.
 */
#include "platform/ui/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;

namespace {

// Runs `answer` on the modal dialog that comes up next.
void onNextDialog(const std::function<void(QWidget*)>& answer)
{
    // A zero-delay timer fires only when the event loop runs again, which here means inside the
    // modal loop the dialog call starts. It must therefore be queued before that call, which does
    // not return while the dialog is open.
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

} // namespace

TEST(SaveQuestion, ProposesTheFolderAndNameAndAsksBeforeReplacing)
{
    QTemporaryDir folder;
    const QString proposed = folder.filePath(QStringLiteral("Quote 2026-12-13.pdf"));
    WidgetDialogs dialogs;

    // Taken as proposed.
    QString shownFolder, shownName;
    onNextDialog([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        shownFolder = files->directory().absolutePath();
        shownName = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // accept() is virtual, so this runs the file dialog's own acceptance with its checks.
        static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(
        dialogs.saveFileName(QStringLiteral("Save as PDF"), proposed, QStringLiteral("PDF files (*.pdf)")),
        std::optional<QString>(proposed));
    // QTemporaryDir gives an absolute path, so it compares directly with absolutePath().
    EXPECT_EQ(shownFolder, folder.path());
    EXPECT_EQ(shownName, QStringLiteral("Quote 2026-12-13.pdf"));

    // A file of that name is there: the dialog asks, and "No" keeps the question open.
    QFile existing(proposed);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asked = false;
    onNextDialog([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        // This is queued before the accept below, so it runs inside the question box's own modal
        // loop.
        onNextDialog([&](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            ASSERT_NE(box, nullptr);
            asked = box->text().contains(QStringLiteral("Quote 2026-12-13.pdf"));
            box->button(QMessageBox::No)->click();
            // "No" returns to the file dialog, which stays open. It is rejected on a later turn of
            // the loop, after the box has closed, so saveFileName returns nothing.
            QTimer::singleShot(0, files, &QFileDialog::reject);
        });
        // The file now exists, so this acceptance brings up the question that the nested callback
        // answers.
        static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(
        dialogs.saveFileName(QStringLiteral("Save as PDF"), proposed, QStringLiteral("PDF files (*.pdf)")),
        std::nullopt);
    EXPECT_TRUE(asked);
}

// The list to check: every entry checked at first; what the dealer unchecks
// stays out, Cancel gives nothing.
TEST(CheckList, EveryEntryCheckedAtFirstAndAsLeftOnOk)
{
    WidgetDialogs dialogs;
    const QStringList entries{QStringLiteral("KSM-318-12ST-IN ProLine 318 controller"),
                              QStringLiteral("KSM-300QS Quick-Set station module"),
                              QStringLiteral("RCD352 Remote")};
    QStringList shown;
    QList<bool> checkedAtFirst;
    QString text;
    onNextDialog([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("CheckListDialog"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save as PDF with Data Sheets"));
        text = dialog->findChild<QLabel*>(QStringLiteral("lblText"))->text();
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstEntries"));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            shown.append(list->item(i)->text());
            checkedAtFirst.append(list->item(i)->checkState() == Qt::Checked);
        }
        // The second entry unchecked with the keyboard, then OK.
        list->setFocus();
        // Row 1 is the second entry, hence the expected {true, false, true}.
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Space);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    EXPECT_EQ(dialogs.checkEntries(QStringLiteral("Save as PDF with Data Sheets"), QStringLiteral("Sheets:"),
                                   entries),
              std::optional<QList<bool>>(QList<bool>{true, false, true}));
    EXPECT_EQ(shown, entries);
    EXPECT_EQ(checkedAtFirst, QList<bool>(3, true));
    EXPECT_EQ(text, QStringLiteral("Sheets:"));

    onNextDialog([](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"))
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    // An empty title still shows the dialog; Cancel gives nullopt rather than a list.
    EXPECT_EQ(dialogs.checkEntries(QString(), QStringLiteral("Sheets:"), entries), std::nullopt);

    // Nothing to list: the text alone, and OK.
    bool listShown = true;
    onNextDialog([&](QWidget* dialog) {
        // The dialog is showing, so false here means the list itself was hidden.
        listShown = dialog->findChild<QListWidget*>(QStringLiteral("lstEntries"))->isVisible();
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    // An empty entry list confirmed with OK gives an empty list, not nullopt.
    EXPECT_EQ(dialogs.checkEntries(QString(), QStringLiteral("No sheets."), {}),
              std::optional<QList<bool>>(QList<bool>()));
    EXPECT_FALSE(listShown);
}
