#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace vantora {

// Gives a control its designer name, by which tests and accessibility find it.
template <class W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <class W> W* named(W* widget, const char* name)
{
    return named(widget, QString::fromLatin1(name));
}

// A list box that is never shown: it holds entries the windows keep beside the visible ones.
QListWidget* hiddenList(QWidget* parent, const char* name);

// Puts the entries into a list box, leaving it alone when it already holds them
// (so its scroll position and current entry stay). Entries of a list with a row
// height get that height.
void setEntries(QListWidget* list, const QStringList& entries);
// Makes every entry of the list a row of that many twips, at the scale of the
// design the list stands in (DesignArea), now and when the scale changes.
void setRowHeightTwips(QListWidget* list, double rowTwips);
// Gives every entry of the list its row height at the present scale (a list
// without a row height is left as it is).
void applyRowHeight(QListWidget* list);

// A list box whose entries never make it scroll sideways: an entry wider than
// the list ends in "…" and shows whole on hover (WholeTextTips).
void fitEntriesAcross(QListWidget* list);

// Shows each caption on the control of the window with that designer name: a
// button's or label's text, a frame's or menu's title, a menu entry's text, a
// text box's text.
void showCaptions(QWidget* window, const QList<std::pair<QString, QString>>& captions);

} // namespace vantora
