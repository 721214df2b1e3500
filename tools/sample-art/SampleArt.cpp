/*
 * Generates sample product pictures and PDF product sheets for a catalogue data folder.
 * writeSampleArt first reads the optional catalogue source for further sheet pages. artworksOf
 * then walks the choice records, keeping the first choice per picture number and following its
 * description chain through the link file. For each artwork, writePicture paints a 192-pixel
 * bitmap and writeSheet a multi-page A4 PDF; both call drawArtwork. drawArtwork picks a draw
 * routine from keywords in the item text and labels the picture with a model code. The draw
 * routines give their coordinates and pen widths as fractions of the target rectangle, so one
 * picture renders at any size.
 */
#include "tools/sample-art/SampleArt.h"

#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "tools/sgdecat/SourceReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace vantora::sampleart {

namespace {

// The product kinds drawArtwork can draw; each has one draw routine below.
enum class Shape { Controller, Module, Sensor, Remote, Cable, Panel, Accessory, Document };

// Picks the shape from lower-cased keywords in the item text, and the first test that matches
// wins: "Controller Manual" is a Document and "Interface Cable" a Module, since those tests come
// earlier. Text with none of the words is an Accessory.
Shape shapeOf(const Artwork& art)
{
    const QString t = art.text.toLower();
    // A plain substring test, so a word also matches inside a longer one, such as "modules".
    auto has = [&t](const char* word) { return t.contains(QLatin1String(word)); };
    if (has("data sheet") || has("guide") || has("manual"))
        return Shape::Document;
    if (has("controller"))
        return Shape::Controller;
    if (has("module") || has("interface"))
        return Shape::Module;
    if (has("sensor") || has("weather"))
        return Shape::Sensor;
    if (has("remote") || has("handheld"))
        return Shape::Remote;
    if (has("cable"))
        return Shape::Cable;
    if (has("panel"))
        return Shape::Panel;
    return Shape::Accessory;
}

// The code a picture carries: the part code; for a document the model it is
// about, else its kind ("DATA SHEET"); else the first word of the text.
QString modelCode(const Artwork& art)
{
    if (!art.part.isEmpty())
        return art.part;
    // Looks for a model name anywhere in the text: for "Data sheet KSM-20 relay" the code is
    // "KSM-20".
    const QRegularExpression model(QStringLiteral("\\b(KSM-[0-9A-Z]+|RCD[0-9]+)"));
    const QRegularExpressionMatch match = model.match(art.text);
    if (match.hasMatch())
        return match.captured(1);
    // Takes the part before the first colon, upper-cased: "Guide: wiring" gives "GUIDE".
    if (art.text.contains(QLatin1Char(':')))
        return art.text.section(QLatin1Char(':'), 0, 0).toUpper();
    // With no space the whole text is returned; empty text gives an empty code.
    return art.text.section(QLatin1Char(' '), 0, 0);
}

// A grey controller with a green display reading ZONE 01 and a row of four coloured buttons.
void drawController(QPainter& p, const QRectF& r)
{
    const QRectF body(r.x() + r.width() * 0.15, r.y() + r.height() * 0.12, r.width() * 0.7,
                      r.height() * 0.58);
    p.setPen(QPen(QColor(40, 40, 40), r.width() / 90));
    p.setBrush(QColor(90, 96, 104));
    p.drawRoundedRect(body, r.width() * 0.05, r.width() * 0.05);
    const QRectF lcd(body.x() + body.width() * 0.1, body.y() + body.height() * 0.12, body.width() * 0.8,
                     body.height() * 0.32);
    p.setBrush(QColor(150, 205, 120));
    p.drawRect(lcd);
    QFont f = p.font();
    // The font size follows the display height, so the text fits at any picture size.
    f.setPixelSize(int(lcd.height() * 0.45));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 60, 30));
    p.drawText(lcd, Qt::AlignCenter, QStringLiteral("ZONE 01"));
    p.setPen(QPen(QColor(40, 40, 40), r.width() / 120));
    const QColor buttons[4] = {QColor(220, 60, 50), QColor(60, 160, 70), QColor(230, 200, 60),
                               QColor(70, 110, 200)};
    // Buttons are 0.2 of the body width apart and 0.13 wide, so the row spans 0.14 to 0.87 of the
    // body.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(buttons[i]);
        const double d = body.width() * 0.13;
        p.drawEllipse(
            QRectF(body.x() + body.width() * (0.14 + i * 0.2), body.y() + body.height() * 0.62, d, d));
    }
}

// A green board with two black chips and ten gold contacts along its lower edge.
void drawModule(QPainter& p, const QRectF& r)
{
    const QRectF board(r.x() + r.width() * 0.18, r.y() + r.height() * 0.15, r.width() * 0.64,
                       r.height() * 0.5);
    p.setPen(QPen(QColor(20, 70, 30), r.width() / 100));
    p.setBrush(QColor(40, 130, 60));
    p.drawRect(board);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(board.x() + board.width() * 0.15, board.y() + board.height() * 0.2, board.width() * 0.3,
                      board.height() * 0.35));
    p.drawRect(QRectF(board.x() + board.width() * 0.55, board.y() + board.height() * 0.2, board.width() * 0.3,
                      board.height() * 0.35));
    p.setBrush(QColor(210, 170, 60));
    p.setPen(Qt::NoPen);
    // Ten contacts spaced 0.092 apart from 0.05: the last starts at 0.878 and ends at 0.928 of the
    // board width.
    for (int i = 0; i < 10; ++i)
        p.drawRect(QRectF(board.x() + board.width() * (0.05 + i * 0.092),
                          board.bottom() - board.height() * 0.18, board.width() * 0.05,
                          board.height() * 0.18));
}

// A pole topped by a dome, with three blue arcs above it; the pole is drawn first so the dome
// covers its top.
void drawSensor(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(60, 60, 60), r.width() / 90));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.04, r.y() + r.height() * 0.38, r.width() * 0.08,
                      r.height() * 0.34));
    p.setBrush(QColor(235, 235, 240));
    const QRectF dome(r.center().x() - r.width() * 0.18, r.y() + r.height() * 0.14, r.width() * 0.36,
                      r.height() * 0.3);
    p.drawEllipse(dome);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 110, 200), r.width() / 70));
    for (int i = 1; i <= 3; ++i) {
        const double grow = r.width() * 0.07 * i;
        // Qt angles are in sixteenths of a degree, so each arc runs from 30 to 150 degrees on the
        // upper side, each one 0.07 of the width further out.
        p.drawArc(dome.adjusted(-grow, -grow, grow, grow), 30 * 16, 120 * 16);
    }
}

// A handheld with an antenna, a blue screen and a three-by-three grid of keys.
void drawRemote(QPainter& p, const QRectF& r)
{
    const QRectF body(r.x() + r.width() * 0.33, r.y() + r.height() * 0.18, r.width() * 0.34,
                      r.height() * 0.52);
    p.setPen(QPen(QColor(30, 30, 30), r.width() / 90));
    p.drawLine(QPointF(body.right() - body.width() * 0.2, body.top()),
               QPointF(body.right() - body.width() * 0.2, r.y() + r.height() * 0.06));
    p.setBrush(QColor(50, 55, 65));
    p.drawRoundedRect(body, r.width() * 0.04, r.width() * 0.04);
    p.setBrush(QColor(120, 190, 230));
    p.drawRect(QRectF(body.x() + body.width() * 0.12, body.y() + body.height() * 0.08, body.width() * 0.76,
                      body.height() * 0.3));
    p.setBrush(QColor(200, 200, 200));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(body.x() + body.width() * (0.14 + col * 0.26),
                              body.y() + body.height() * (0.46 + row * 0.16), body.width() * 0.18,
                              body.height() * 0.1));
}

// A coiled cable: seven ellipses in alternating black and orange, each inset 0.035 of the width
// further and drawn slightly lower and flatter.
void drawCable(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    const QColor colours[2] = {QColor(30, 30, 30), QColor(230, 120, 30)};
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(colours[i % 2], r.width() / 45));
        const double inset = r.width() * (0.12 + i * 0.035);
        p.drawEllipse(QRectF(r.x() + inset, r.y() + r.height() * 0.12 + i * r.height() * 0.012,
                             r.width() - 2 * inset, r.height() * 0.5 - i * r.height() * 0.03));
    }
}

// A cabinet with an inner door outline, a handle on its right and green, amber and red lights in a
// row.
void drawPanel(QPainter& p, const QRectF& r)
{
    const QRectF cabinet(r.x() + r.width() * 0.22, r.y() + r.height() * 0.08, r.width() * 0.56,
                         r.height() * 0.64);
    p.setPen(QPen(QColor(50, 50, 50), r.width() / 80));
    p.setBrush(QColor(200, 203, 208));
    p.drawRect(cabinet);
    // The inset is taken from the width on all four sides, so the door margin is even.
    p.drawRect(cabinet.adjusted(r.width() * 0.03, r.width() * 0.03, -r.width() * 0.03, -r.width() * 0.03));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(cabinet.right() - r.width() * 0.09, cabinet.center().y() - r.height() * 0.06,
                      r.width() * 0.03, r.height() * 0.12));
    const QColor lights[3] = {QColor(60, 190, 70), QColor(240, 180, 40), QColor(220, 50, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QRectF(cabinet.x() + cabinet.width() * (0.18 + i * 0.22),
                             cabinet.y() + cabinet.height() * 0.14, r.width() * 0.07, r.width() * 0.07));
    }
}

// An open carton: a box, a lid leaning to the right above it, and three yellow dots on its front.
void drawAccessory(QPainter& p, const QRectF& r)
{
    const QRectF box(r.x() + r.width() * 0.2, r.y() + r.height() * 0.3, r.width() * 0.6, r.height() * 0.38);
    p.setPen(QPen(QColor(70, 50, 20), r.width() / 90));
    p.setBrush(QColor(205, 170, 110));
    p.drawRect(box);
    QPainterPath lid;
    lid.moveTo(box.topLeft());
    lid.lineTo(box.x() + r.width() * 0.1, r.y() + r.height() * 0.16);
    lid.lineTo(box.right() + r.width() * 0.1, r.y() + r.height() * 0.16);
    lid.lineTo(box.topRight());
    lid.closeSubpath();
    p.setBrush(QColor(225, 195, 140));
    p.drawPath(lid);
    p.setBrush(QColor(240, 200, 40));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(box.x() + box.width() * (0.12 + i * 0.3), box.y() + box.height() * 0.3,
                             box.width() * 0.16, box.width() * 0.16));
}

// A page with a folded top-right corner, six grey text lines and a red PDF badge.
void drawDocument(QPainter& p, const QRectF& r)
{
    const QRectF page(r.x() + r.width() * 0.24, r.y() + r.height() * 0.06, r.width() * 0.52,
                      r.height() * 0.66);
    // fold is cut off both along the top and down the right side, which gives a 45-degree corner.
    const double fold = r.width() * 0.12;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), r.width() / 100));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.setPen(QPen(QColor(150, 150, 150), r.width() / 120));
    for (int i = 0; i < 6; ++i) {
        const double y = page.y() + page.height() * (0.3 + i * 0.1);
        p.drawLine(QPointF(page.x() + page.width() * 0.12, y),
                   QPointF(page.right() - page.width() * 0.12, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    const QRectF badge(page.x() + page.width() * 0.1, page.y() + page.height() * 0.06, page.width() * 0.45,
                       page.height() * 0.16);
    p.drawRect(badge);
    QFont f = p.font();
    f.setPixelSize(int(badge.height() * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("PDF"));
}

// The picture of an artwork inside r: a background, the product's shape and
// its model code on a band at the foot.
void drawArtwork(QPainter& p, const QRectF& r, const Artwork& art)
{
    // save and restore keep the caller's pen, brush and font: writeSheet goes on writing lines
    // with the painter and relies on its black pen coming back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(250, 250, 252));
    sky.setColorAt(1, QColor(205, 215, 228));
    p.fillRect(r, sky);
    // Every Shape value has a case, so each artwork gets exactly one drawing.
    switch (shapeOf(art)) {
    case Shape::Controller:
        drawController(p, r);
        break;
    case Shape::Module:
        drawModule(p, r);
        break;
    case Shape::Sensor:
        drawSensor(p, r);
        break;
    case Shape::Remote:
        drawRemote(p, r);
        break;
    case Shape::Cable:
        drawCable(p, r);
        break;
    case Shape::Panel:
        drawPanel(p, r);
        break;
    case Shape::Accessory:
        drawAccessory(p, r);
        break;
    case Shape::Document:
        drawDocument(p, r);
        break;
    }
    // The band covers the lowest 22 percent of r; the shapes end near 0.72 of the height, above
    // it.
    const QRectF band(r.x(), r.y() + r.height() * 0.78, r.width(), r.height() * 0.22);
    p.fillRect(band, QColor(20, 60, 120));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(band.height() * 0.42));
    p.setFont(f);
    const QString code = modelCode(art);
    const QFontMetricsF metrics(f, p.device());
    const double width = metrics.horizontalAdvance(code);
    // A code wider than 92 percent of the band shrinks in proportion, never below 6 pixels. In a
    // 192-pixel picture the band is 42.24 high and the font 17 pixels, so a code 300 wide becomes
    // int(17 * 176.64 / 300) = 10 pixels.
    if (width > band.width() * 0.92) {
        f.setPixelSize(std::max(6, int(f.pixelSize() * band.width() * 0.92 / width)));
        p.setFont(f);
    }
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, code);
    p.restore();
}

// Paints into a 32-bit image, ends the painter so that all painting is in the image, then saves a
// 24-bit BMP.
bool writePicture(const QString& path, const Artwork& art)
{
    QImage image(192, 192, QImage::Format_RGB32);
    QPainter p(&image);
    drawArtwork(p, QRectF(0, 0, 192, 192), art);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

// The band at the head of every page of a sheet.
void drawSheetHead(QPainter& p, const QRectF& page, double margin)
{
    // The band is the top 9 percent of the page; the company name sits at its left and the sheet
    // kind at its right.
    p.fillRect(QRectF(0, 0, page.width(), page.height() * 0.09), QColor(20, 60, 120));
    // Sizes are fractions of the page height, so the layout does not depend on the writer's
    // resolution.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(page.height() * 0.03));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(margin, 0, page.width() - 2 * margin, page.height() * 0.09),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VANTORA INC."));
    f.setBold(false);
    f.setPixelSize(int(page.height() * 0.018));
    p.setFont(f);
    p.drawText(QRectF(margin, 0, page.width() - 2 * margin, page.height() * 0.09),
               Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Product sheet"));
}

// The line at the foot of every page; with its number when the sheet has more than one.
void drawSheetFoot(QPainter& p, const QRectF& page, double margin, int number, int count)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(page.height() * 0.012));
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    const QRectF foot(margin, page.height() * 0.94, page.width() - 2 * margin, page.height() * 0.026);
    p.drawText(foot, Qt::AlignLeft,
               QStringLiteral("VANTORA sample catalogue - technical data subject to change without notice."));
    if (count > 1)
        p.drawText(foot, Qt::AlignRight, QStringLiteral("Page %1 of %2").arg(number).arg(count));
}

// A further page: its heading and its lines.
void drawFurtherPage(QPainter& p, const QRectF& page, double margin, const SheetPage& sheetPage)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Starts at 0.13 of the height, just below the head band that ends at 0.09, as the first page
    // does.
    double y = page.height() * 0.13;
    p.setPen(Qt::black);
    f.setBold(true);
    f.setPixelSize(int(page.height() * 0.02));
    p.setFont(f);
    p.drawText(QRectF(margin, y, page.width() - 2 * margin, page.height() * 0.04), Qt::AlignLeft,
               sheetPage.heading);
    y += page.height() * 0.06;
    f.setBold(false);
    f.setPixelSize(int(page.height() * 0.016));
    p.setFont(f);
    // Each line takes one fixed step of 0.026 of the page height, with no wrapping.
    const double step = page.height() * 0.026;
    for (const QString& line : sheetPage.lines) {
        p.drawText(QRectF(margin, y, page.width() - 2 * margin, step), Qt::AlignLeft, line);
        y += step;
    }
}

// Writes an A4 PDF at 150 dpi. The first page holds the part code, item text, picture, description
// lines and price; each further page follows with its own head and foot.
bool writeSheet(const QString& path, const Artwork& art, const QList<SheetPage>& furtherPages)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(150);
    // The title puts the code before the text, e.g. "GUIDE Guide: wiring".
    pdf.setTitle(modelCode(art) + QLatin1Char(' ') + art.text);
    pdf.setCreator(QStringLiteral("VANTORA sample catalogue"));
    QPainter p;
    // Returns false before any drawing when the PDF cannot be opened for painting.
    if (!p.begin(&pdf))
        return false;
    const QRectF page(0, 0, pdf.width(), pdf.height());
    const double margin = page.width() * 0.08;
    // count includes the first page, so the foot shows "Page 1 of N" only when further pages
    // exist.
    const int count = 1 + int(furtherPages.size());
    drawSheetHead(p, page, margin);

    QFont f(QStringLiteral("DejaVu Sans"));
    double y = page.height() * 0.13;
    p.setPen(Qt::black);
    f.setBold(true);
    f.setPixelSize(int(page.height() * 0.026));
    p.setFont(f);
    // Without a part code, the item text moves up into its place.
    if (!art.part.isEmpty()) {
        p.drawText(QRectF(margin, y, page.width() - 2 * margin, page.height() * 0.04), Qt::AlignLeft,
                   art.part);
        y += page.height() * 0.04;
    }
    f.setBold(false);
    f.setPixelSize(int(page.height() * 0.02));
    p.setFont(f);
    p.drawText(QRectF(margin, y, page.width() - 2 * margin, page.height() * 0.04), Qt::AlignLeft, art.text);
    y += page.height() * 0.06;

    // The picture is a square 45 percent of the page width, drawn by the same drawArtwork as the
    // BMP.
    const double side = page.width() * 0.45;
    drawArtwork(p, QRectF(margin, y, side, side), art);
    y += side + page.height() * 0.04;

    f.setPixelSize(int(page.height() * 0.016));
    p.setFont(f);
    const double step = page.height() * 0.026;
    for (const QString& line : art.lines) {
        p.drawText(QRectF(margin, y, page.width() - 2 * margin, step), Qt::AlignLeft, line);
        y += step;
    }
    // The price comes after one blank step; art.price is empty when the stored price was NoStock,
    // so no line is printed then.
    if (!art.price.isEmpty()) {
        y += step;
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(margin, y, page.width() - 2 * margin, step), Qt::AlignLeft,
                   QStringLiteral("List price: US$ %1").arg(art.price.trimmed()));
    }
    drawSheetFoot(p, page, margin, 1, count);

    // Further pages are numbered from 2; if newPage fails, the sheet stops and returns false.
    for (int k = 0; k < furtherPages.size(); ++k) {
        if (!pdf.newPage())
            return false;
        drawSheetHead(p, page, margin);
        drawFurtherPage(p, page, margin, furtherPages[k]);
        drawSheetFoot(p, page, margin, k + 2, count);
    }
    // Ending the painter finishes the file, and its result is returned.
    return p.end();
}

// The further pages of each sheet as the catalogue source gives them.
std::optional<QMap<QString, QList<SheetPage>>> sheetPagesOf(const QString& sourcePath, QTextStream& err)
{
    QMap<QString, QList<SheetPage>> sheets;
    // When no source is named there are no further pages, and this is not an error.
    if (sourcePath.isEmpty())
        return sheets;
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "sample-art: cannot read " << sourcePath << ": " << file.errorString() << '\n';
        // nullopt means a failure already reported on err, unlike an empty map.
        return std::nullopt;
    }
    QList<sgdecat::Problem> problems;
    const auto source = sgdecat::readSource(file.readAll(), problems);
    // Each problem from readSource is printed as path:line: message.
    if (!source) {
        for (const sgdecat::Problem& problem : problems)
            err << sourcePath << ':' << problem.line << ": " << problem.message << '\n';
        return std::nullopt;
    }
    // Copies each sheet's page specs into SheetPage values under the source's key; writeSampleArt
    // looks them up by picture number.
    for (auto it = source->sheets.cbegin(); it != source->sheets.cend(); ++it)
        for (const sgdecat::SheetPageSpec& page : *it)
            sheets[it.key()].append(SheetPage{page.heading, page.lines});
    return sheets;
}

} // namespace

QList<Artwork> artworksOf(const QString& dataFolder, QString* error)
{
    FileSlots files{DataFolder(dataFolder)};
    // Opens four files into slots 2, 3, 5 and 6, each with its record length; && stops at the
    // first that fails.
    const bool open =
        files.open(2, QString::fromLatin1(files::Choices), recordLength<ChoiceRecord>) &&
        files.open(3, QString::fromLatin1(files::Links), recordLength<LinkRecord>) &&
        files.open(5, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>) &&
        files.open(6, files::descriptionFile(QLatin1Char('A')), recordLength<DescriptionRecord>);
    if (!open) {
        *error = files.lastError() ? files.lastError()->text() : QStringLiteral("cannot open the catalogue");
        return {};
    }
    const CodePage& cp = CodePage::windows1252();
    QList<Artwork> artworks;
    QSet<QString> seen;
    const int choices = files.recordCount(2);
    // Walks choice records 2 up to the record count in order, so the first choice that uses a
    // picture number wins.
    for (int n = 2; n <= choices; ++n) {
        const auto choice = files.getRecord<ChoiceRecord>(2, n);
        const QString picture = cp.decode(choice.picture.view());
        // Skips the picture number "00", blank numbers and numbers already taken.
        if (picture == QLatin1String("00") || picture.trimmed().isEmpty() || seen.contains(picture))
            continue;
        seen.insert(picture);
        // The item record number is parsed from the choice's text field and read from slot 5.
        const auto item = files.getRecord<ItemRecord>(5, fieldNumber(choice.itemRecord.view()));
        Artwork art;
        art.picture = picture;
        art.part = cp.decode(choice.partCode.view()).trimmed();
        art.text = cp.decode(item.text.view()).trimmed();
        const QString stored = cp.decode(item.price.view());
        // A price equal to NoStock leaves art.price empty.
        if (stored != QLatin1String(NoStock))
            art.price = FN_LIST_value(stored, true);
        // Follows the description chain: each line's link record in slot 3 names the next line. A
        // 0 ends the chain, a repeated number ends a loop, and at most 8 lines are taken.
        QSet<int> chain;
        for (int d = fieldNumber(choice.description.view()); d != 0 && !chain.contains(d) && chain.size() < 8;
             d = fieldNumber(files.getRecord<LinkRecord>(3, d).nextLine.view())) {
            chain.insert(d);
            art.lines.append(cp.decode(files.getRecord<DescriptionRecord>(6, d).text.view()).trimmed());
        }
        artworks.append(art);
    }
    return artworks;
}

bool writeSampleArt(const QString& dataFolder, const QString& sourcePath, QTextStream& err)
{
    // Reads the source first, so a bad source fails before any file is written.
    const auto sheetPages = sheetPagesOf(sourcePath, err);
    if (!sheetPages)
        return false;
    QString error;
    const QList<Artwork> artworks = artworksOf(dataFolder, &error);
    // Only a non-empty error counts as a failure; an empty catalogue just writes nothing.
    if (!error.isEmpty()) {
        err << "sample-art: " << error << '\n';
        return false;
    }
    // Output goes to SGDEBMP inside the data folder, which is made if it is missing.
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("SGDEBMP"));
    if (!QDir().mkpath(folder)) {
        err << "sample-art: cannot make " << folder << '\n';
        return false;
    }
    for (const Artwork& art : artworks) {
        // Files are named SGDE plus the picture number, e.g. SGDE07.BMP and SGDE07.PDF.
        const QString base = QDir(folder).filePath(QStringLiteral("SGDE") + art.picture);
        // || skips the sheet when the picture fails, and the first failure stops all later
        // artworks.
        if (!writePicture(base + QStringLiteral(".BMP"), art) ||
            !writeSheet(base + QStringLiteral(".PDF"), art, sheetPages->value(art.picture))) {
            err << "sample-art: cannot write the picture or sheet " << base << '\n';
            return false;
        }
    }
    return true;
}

} // namespace vantora::sampleart
