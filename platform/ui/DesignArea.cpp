/*
 * Scales a twips design to the area it has. The scale is stored as a property on the canvas.
 * designScaleOf finds it by walking up to the window, and showDesignAt re-places and re-fonts each
 * control from its stored twips place and font. DesignArea takes its least scale from the screen's
 * dots per inch. On each resize, rescale chooses a larger scale when the whole design fits, sizes
 * the canvas, and re-lays the controls and emits scaled only when the scale changes.
 */
#include "platform/ui/DesignArea.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeTextTips.h"

#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace vantora {

namespace {

const char* const ScaleProperty = "vantoraDesignScale";

} // namespace

double designScaleOf(const QWidget* widget)
{
    // The walk stops at the first window, after checking it, so a dialog never takes the scale of
    // the window that owns it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant scale = w->property(ScaleProperty);
        if (scale.isValid())
            return scale.toDouble();
        if (w->isWindow())
            break;
    }
    return 1.0;
}

QFont scaledFont(const QFont& font, double scale)
{
    QFont scaled = font;
    // Point sizes scale exactly; pixel sizes are rounded to at least 1 pixel; a font with neither
    // is left alone.
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(qMax(1, qRound(font.pixelSize() * scale)));
    return scaled;
}

void showDesignAt(QWidget* canvas, double scale)
{
    canvas->setProperty(ScaleProperty, scale);
    canvas->setFont(scaledFont(defaultDesignFont(), scale));
    const QList<QWidget*> controls = canvas->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QRectF place = designPlace(control);
        // Controls with no design place, such as those in layouts, keep their geometry.
        if (!place.isNull())
            control->setGeometry(scaledTwipsRect(place, scale));
        // Only controls given a font through setDesignFont are re-fonted; the others inherit the
        // canvas font set above.
        if (control->property("vantoraDesignFont").isValid())
            control->setFont(scaledFont(designFontOf(control), scale));
        if (auto* list = qobject_cast<QListWidget*>(control))
            applyRowHeight(list);
    }
}

DesignArea::DesignArea(const QSizeF& designTwips, QWidget* parent)
    : QScrollArea(parent), m_twips(designTwips), m_canvas(new QWidget)
{
    setObjectName(QStringLiteral("DesignArea"));
    m_canvas->setObjectName(QStringLiteral("ClientArea"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The canvas size is set only by rescale, which is what brings scroll bars when the area is
    // smaller than the design.
    setWidgetResizable(false);
    setWidget(m_canvas);
    m_canvas->setAutoFillBackground(false);
    new WholeTextTips(m_canvas);
    m_canvas->resize(designSize());
    // m_scale is set before the first layout, so a first resize at the same scale does not lay
    // everything out again.
    m_scale = designSizeScale();
    showDesignAt(m_canvas, m_scale);
}

DesignArea* DesignArea::fill(QWidget& window, const QSizeF& designTwips)
{
    auto* area = new DesignArea(designTwips, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area);
    return area;
}

DesignArea* DesignArea::fill(QMainWindow& window, const QSizeF& designTwips)
{
    auto* area = new DesignArea(designTwips, &window);
    window.setCentralWidget(area);
    return area;
}

double DesignArea::designSizeScale() const
{
    const int dpi = logicalDpiY();
    // For example, 144 dpi gives 1.5; below 96 dpi the scale stays 1.
    return dpi > 0 ? qMax(1.0, dpi / 96.0) : 1.0;
}

QSize DesignArea::designSize() const
{
    // For example, 9000 x 6000 twips is 600 x 400 px at 96 dpi, and 900 x 600 px at 144 dpi.
    const double f = designSizeScale() / 15.0;
    return QSize(qRound(m_twips.width() * f), qRound(m_twips.height() * f));
}

QSize DesignArea::sizeHint() const
{
    return designSize();
}

QSize DesignArea::minimumSizeHint() const
{
    // Smaller than the design, scroll bars reach every control.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A small minimum lets the window shrink well below the design.
    return QSize(4 * bar, 4 * bar);
}

void DesignArea::resizeEvent(QResizeEvent* event)
{
    // Rescaling first means the scroll area's own resize handling sees the canvas at its new size.
    rescale();
    QScrollArea::resizeEvent(event);
}

void DesignArea::rescale()
{
    const QSize room = contentsRect().size();
    const QSize design = designSize();
    const double least = designSizeScale();
    double scale = least;
    QSize size = design;
    // A larger scale is used only when the whole design fits; otherwise the design keeps its
    // design size.
    if (room.width() >= design.width() && room.height() >= design.height() && design.width() > 0 &&
        design.height() > 0) {
        // For example, a 600 x 400 design at least 1 in a 900 x 800 room gives min(1.5, 2) = 1.5.
        scale = least * qMin(double(room.width()) / design.width(), double(room.height()) / design.height());
        // The design grows in hundredths, so that a window dragged a pixel wider
        // does not lay its texts out anew for nothing.
        scale = qMax(least, std::floor(scale * 100.0) / 100.0);
        const double f = scale / 15.0;
        // qMin keeps rounding from making the canvas a pixel larger than the room, which would
        // bring scroll bars.
        size = QSize(qMin(room.width(), qRound(m_twips.width() * f)),
                     qMin(room.height(), qRound(m_twips.height() * f)));
    }
    m_canvas->resize(size);
    // If the scale is unchanged, only the canvas is resized.
    if (!qFuzzyCompare(scale, m_scale)) {
        m_scale = scale;
        showDesignAt(m_canvas, scale);
        emit scaled(scale);
    }
}

} // namespace vantora
