/*
 * Finds the full text of a label, line edit, button or item-view entry when that text is wider
 * than the room the widget gives it, and shows it as a tool tip. Each control kind has a room
 * function and a cut function. The room function estimates the pixel width for text from style
 * metrics. The cut function measures the text with the right font through cutIfWider, which yields
 * the text only when it overflows. cutTextAt picks the cut function by widget type. WholeTextTips
 * filters the ToolTip events of one canvas, finds the child under the mouse, and either shows the
 * cut text or hides any tip and lets the canvas handle the event.
 */
#include "platform/ui/WholeTextTips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace vantora {

namespace {

// Only whitespace at the end is dropped; leading blanks stay and are measured. An all-blank text
// becomes empty.
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// The text as it is shown, with the mnemonic marks taken out.
QString shownButtonText(QString text)
{
    // An escaped "&&" is first swapped for a placeholder character so that removing every single
    // '&' leaves it alone; the placeholder then becomes one '&'. For example, "Save && &Quit"
    // gives "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Yields the text without trailing blanks when its pixel width exceeds room, otherwise an empty
// string; an empty or multi-line text always gives an empty string.
QString cutIfWider(const QString& text, const QFontMetrics& metrics, int room)
{
    const QString shown = withoutTrailingBlanks(text);
    if (shown.isEmpty() || shown.contains(QLatin1Char('\n')))
        return QString();
    return metrics.horizontalAdvance(shown) > room ? shown : QString();
}

int labelRoom(const QLabel* label)
{
    // The contents width, less the margin on both sides and the indent; a negative indent counts
    // as zero.
    return label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
}

QString labelCut(const QLabel* label)
{
    // Word-wrapped and rich-text labels never give a tip, nor does an empty one.
    if (label->wordWrap() || label->textFormat() == Qt::RichText || label->text().isEmpty())
        return QString();
    return cutIfWider(label->text(), label->fontMetrics(), labelRoom(label));
}

int lineEditRoom(const QLineEdit* box)
{
    // Asks the style for the contents rectangle of a sunken frame the size of the box, with a
    // frame width only when the box has a frame, then removes the text margins set on the box.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    room = room.marginsRemoved(box->textMargins());
    // QLineEdit keeps a margin of two pixels on either side of its text.
    return room.width() - 4;
}

QString lineEditCut(const QLineEdit* box)
{
    // Any echo mode other than Normal gives no tip, so masked text is never shown in one.
    if (box->echoMode() != QLineEdit::Normal)
        return QString();
    return cutIfWider(box->text(), box->fontMetrics(), lineEditRoom(box));
}

int buttonRoom(const QAbstractButton* button)
{
    // Check boxes and radio buttons lose the indicator width plus its label spacing, each taken
    // from the radio or check-box metric. Other buttons lose the style's button margin on both
    // sides.
    if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
        // The indicator and its spacing stand before the text.
        const QStyle* style = button->style();
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        const int indicator =
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                               nullptr, button) +
            style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                               nullptr, button);
        return button->width() - indicator - 2;
    }
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->width() - 2 * margin;
}

QString buttonCut(const QAbstractButton* button)
{
    // The text is measured as shown, so "&Open" is measured as "Open".
    return cutIfWider(shownButtonText(button->text()), button->fontMetrics(), buttonRoom(button));
}

int entryMargin(const QAbstractItemView* view)
{
    // The delegate keeps a small margin either side of the text.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// Measures the entry's display text, in its own font when the model gives one, against its visual
// rectangle. That rectangle is clipped at the viewport's right edge and less the margin on both
// sides. Example: an entry spanning 0..299 in a 200-pixel viewport with margin 3 has room 199 - 0
// + 1 - 6 = 194.
QString entryCut(QAbstractItemView* view, const QPoint& posInViewport)
{
    const QModelIndex index = view->indexAt(posInViewport);
    if (!index.isValid())
        return QString();
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect rect = view->visualRect(index);
    const int margin = entryMargin(view);
    const int room = qMin(rect.right(), view->viewport()->width() - 1) - rect.left() + 1 - 2 * margin;
    QFont font = view->font();
    if (const QVariant own = index.data(Qt::FontRole); own.isValid())
        font = own.value<QFont>();
    return cutIfWider(text, QFontMetrics(font), room);
}

} // namespace

// For an item view this counts a frame on both sides and always subtracts a scroll bar, giving the
// room of a full-width entry; widgets of other kinds give their whole width.
int textRoom(const QWidget* control)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        const int frame = view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
        const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        return view->width() - 2 * frame - bar - 2 * entryMargin(view);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelRoom(label);
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return lineEditRoom(box);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return buttonRoom(button);
    return control->width();
}

QString cutTextAt(QWidget* control, const QPoint& pos)
{
    if (!control)
        return QString();
    // childAt yields the deepest child, which inside an item view is its viewport, and pos is then
    // already in viewport coordinates. A view reached directly maps pos into its viewport first.
    if (auto* view = qobject_cast<QAbstractItemView*>(control->parentWidget());
        view && control == view->viewport())
        return entryCut(view, pos);
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        return entryCut(view, view->viewport()->mapFrom(view, pos));
    if (auto* label = qobject_cast<QLabel*>(control))
        return labelCut(label);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return lineEditCut(box);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return buttonCut(button);
    return QString();
}

WholeTextTips::WholeTextTips(QWidget* canvas) : QObject(canvas), m_canvas(canvas)
{
    canvas->installEventFilter(this);
}

bool WholeTextTips::eventFilter(QObject* watched, QEvent* event)
{
    // Only the canvas's own tool tip events are answered; everything else goes to the base filter.
    if (watched != m_canvas || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The help position is in canvas coordinates; it is mapped into the widget found there before
    // measuring.
    QWidget* control = m_canvas->childAt(help->pos());
    if (!control)
        return false;
    const QString whole = cutTextAt(control, control->mapFrom(m_canvas, help->pos()));
    // With nothing cut, any tip on screen is hidden and returning false lets the canvas process
    // the event as usual.
    if (whole.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    // Returning true consumes the event, so the canvas shows no other tip.
    QToolTip::showText(help->globalPos(), whole, control);
    return true;
}

} // namespace vantora
