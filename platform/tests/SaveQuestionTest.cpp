#include "platform/ui/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;

namespace {

// Runs `answer` on the modal dialog that comes up next.
void onNextDialog(const std::function<void(QWidget*)>& answer)
{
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
        static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(
        dialogs.saveFileName(QStringLiteral("Save as PDF"), proposed, QStringLiteral("PDF files (*.pdf)")),
        std::optional<QString>(proposed));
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
        onNextDialog([&](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            ASSERT_NE(box, nullptr);
            asked = box->text().contains(QStringLiteral("Quote 2026-12-13.pdf"));
            box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, files, &QFileDialog::reject);
        });
        static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(
        dialogs.saveFileName(QStringLiteral("Save as PDF"), proposed, QStringLiteral("PDF files (*.pdf)")),
        std::nullopt);
    EXPECT_TRUE(asked);
}
