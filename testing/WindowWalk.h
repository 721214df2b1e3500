#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vantora::testing {

// Double clicks in the main window's real choice list (List3), question by
// question, the entry whose text begins as given.
inline void walkWindow(QWidget& mainWindow, const QStringList& steps)
{
    auto* list = mainWindow.findChild<QListWidget*>(QStringLiteral("List3"));
    ASSERT_NE(list, nullptr);
    for (const QString& step : steps) {
        int row = -1;
        for (int i = 0; i < list->count() && row < 0; ++i)
            if (list->item(i)->text().trimmed().startsWith(step))
                row = i;
        ASSERT_GE(row, 0) << step.toStdString();
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
}

} // namespace vantora::testing
