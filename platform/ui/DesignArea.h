#pragma once

#include <QFont>
#include <QScrollArea>
#include <QSize>
#include <QSizeF>

class QMainWindow;

namespace vantora {

// The area of a window where its controls stand at their design places, given
// in twips (Twips.h). The controls are made on canvas().
//
// At the design size (15 twips to a pixel at 96 dots per inch, or as many
// pixels more as the screen's dots per inch are more) every control stands at
// its design place in its design font. A larger area shows the whole design
// scaled with its fonts by one factor, the largest at which the design fits the
// area across and down: the arrangement stays and everything grows with the
// window, centred across and at the top. A smaller area shows the design at its
// design size with scroll bars, so no control is ever out of reach.
class DesignArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit DesignArea(const QSizeF& designTwips, QWidget* parent = nullptr);

    // Puts a design area as the only content of a window (below its menu bar,
    // when it gets one: see putBelowMenuBar) or as the central widget of a main window.
    static DesignArea* fill(QWidget& window, const QSizeF& designTwips);
    static DesignArea* fill(QMainWindow& window, const QSizeF& designTwips);

    QWidget* canvas() const { return m_canvas; }
    // The scale the design is shown at: 1 at the design size on a screen of 96 dots per inch.
    double scale() const { return m_scale; }
    // The least scale: the design size on this screen.
    double designSizeScale() const;
    // The design's size in pixels at the design size.
    QSize designSize() const;
    QSizeF designTwips() const { return m_twips; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The design is shown at another scale; every control has its place and font.
    void scaled(double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescale();

    QSizeF m_twips;
    QWidget* m_canvas = nullptr;
    double m_scale = 0;
};

// The scale of the design the widget stands in: that of the nearest design
// area around it, 1 outside any.
double designScaleOf(const QWidget* widget);
// A font at a scale of its size.
QFont scaledFont(const QFont& font, double scale);
// Shows a design at a scale: every control of the canvas with a design place
// or font (Twips.h) gets them at that scale, and the canvas itself the design's
// default font at that scale.
void showDesignAt(QWidget* canvas, double scale);

} // namespace vantora
