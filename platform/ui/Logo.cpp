/*
 * Draws the logo and the program icon with QPainter, so each is sharp at any size. drawLogo paints
 * a gradient band, a wheel and the name, all in proportion to the height. logoPixmap draws it into
 * a pixmap at a pixel ratio, and LogoView draws it on every paint. programIcon gathers pictures
 * from programIconPixmap at several sizes.
 */
#include "platform/ui/Logo.h"

#include "platform/ui/Twips.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace vantora {

void drawLogo(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0, 51, 153));
    band.setColorAt(1, QColor(0, 128, 192));
    p.fillRect(QRect(QPoint(0, 0), size), band);
    // A stylised valve wheel beside the name.
    const int d = size.height() * 7 / 10;
    const QRect wheel(size.height() / 6, (size.height() - d) / 2, d, d);
    // The pen is a tenth of the wheel, and never thinner than 2 px.
    p.setPen(QPen(Qt::white, qMax(2, d / 10)));
    p.drawEllipse(wheel);
    p.drawLine(wheel.center().x(), wheel.top(), wheel.center().x(), wheel.bottom());
    p.drawLine(wheel.left(), wheel.center().y(), wheel.right(), wheel.center().y());
    QFont font = designFont(QStringLiteral("Arial"), 10, true);
    // The pixel size replaces the design size, so the name follows the logo's height: 60 px gives
    // 24 px, never less than 8.
    font.setPixelSize(qMax(8, size.height() * 2 / 5));
    p.setFont(font);
    p.drawText(QRect(wheel.right() + size.height() / 5, 0, size.width(), size.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VANTORA"));
}

QPixmap logoPixmap(const QSize& size, qreal devicePixelRatio)
{
    // The pixmap is in device pixels: 200 x 60 at ratio 2 is 400 x 120. The ratio set below keeps
    // the painter's coordinates in logical size.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    drawLogo(p, size);
    return pixmap;
}

void LogoView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawLogo(p, size());
}

QPixmap programIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, size 16 scales the grid by 0.25.
    p.scale(size / 64.0, size / 64.0); // drawn on a grid of 64 x 64
    p.setBrush(QColor(0, 51, 153));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(2, 2, 60, 60), 10, 10);
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(12, 12, 40, 40));
    p.drawLine(32, 12, 32, 52);
    p.drawLine(12, 32, 52, 32);
    // Painting is ended before the pixmap is returned.
    p.end();
    return pixmap;
}

QIcon programIcon()
{
    // Drawn at each size a desktop asks for, so that no size is scaled from another.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

} // namespace vantora
