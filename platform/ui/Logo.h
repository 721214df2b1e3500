#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QWidget>

class QPainter;

namespace vantora {

// The maker's logo, drawn to the size asked for (in pixels of the painter).
void drawLogo(QPainter& painter, const QSize& size);
// The logo as a picture of that size, sharp on a screen of that pixel ratio.
QPixmap logoPixmap(const QSize& size, qreal devicePixelRatio = 1);

// The logo as a control: drawn anew at whatever size and pixel ratio it has,
// so that it stays sharp when the design grows and on screens of high density.
class LogoView : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The program's window icon, and its picture drawn at size x size pixels (the
// installed icons are made from it).
QIcon programIcon();
QPixmap programIconPixmap(int size);

} // namespace vantora
