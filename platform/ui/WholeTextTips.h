#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace vantora {

// The whole text of what a control shows at a point — a label, a text box, a
// button, an option button or an entry of a list — when the control shows only
// part of it (its text is wider than the room it has); empty when it shows all.
// Trailing blanks do not count.
QString cutTextAt(QWidget* control, const QPoint& pos);

// The width in pixels a control gives its text: a label's, a text box's, a
// button's, an option button's beside its mark; for a list, an entry's room
// when the list shows its vertical scroll bar.
int textRoom(const QWidget* control);

// Shows the whole text of a control whose text is cut as a tool tip when the
// mouse rests on it: installed on a window's canvas (DesignArea does so), it
// answers the tool tip requests that the controls on it leave unanswered.
class WholeTextTips : public QObject
{
public:
    explicit WholeTextTips(QWidget* canvas);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_canvas;
};

} // namespace vantora
