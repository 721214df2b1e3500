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
// (so its scroll position and current entry stay). A row height in pixels, when
// given, makes every entry that high.
void setEntries(QListWidget* list, const QStringList& entries, int rowHeight = 0);

// Shows each caption on the control of the window with that designer name: a
// button's or label's text, a frame's or menu's title, a menu entry's text, a
// text box's text.
void showCaptions(QWidget* window, const QList<std::pair<QString, QString>>& captions);

} // namespace vantora
