/*
 * Makes PDF files for tests and reads them back through command-line tools. textPdf builds a small
 * document in memory with the qpdf library. writeLargePdf writes each object and the
 * cross-reference table itself, so the image data goes out in 64 KiB pieces. The readers run
 * pdfinfo, pdftotext or qpdf through runTool, which waits up to two minutes and keeps both output
 * streams. Each reader turns a tool that did not run or exited non-zero into its own failure
 * value: -1, a message text, an empty list, or clean set to false.
 */
#include "testing/PdfFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <ostream>

namespace vantora::testing {

namespace {

// A text as a PDF string: its brackets and backslashes escaped.
std::string pdfString(const QString& text)
{
    // toLatin1 turns characters outside Latin-1 into '?'; for example "a(b" becomes (a\(b).
    std::string s;
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            s += '\\';
        s += c;
    }
    return "(" + s + ")";
}

// ran is false when the tool did not start, timed out or crashed; exitCode and the output are then
// left unset, and err holds a message.
struct ToolRun
{
    bool ran = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    ToolRun run;
    // A false wait covers both a program that never started and one still running after 120
    // seconds; a crash also ends here, since its exit code means nothing.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit) {
        run.err = (program + QStringLiteral(" did not run: ") + tool.errorString()).toUtf8();
        return run;
    }
    run.ran = true;
    run.exitCode = tool.exitCode();
    run.out = tool.readAllStandardOutput();
    run.err = tool.readAllStandardError();
    return run;
}

} // namespace

QByteArray textPdf(const QStringList& pageTexts)
{
    QPDF pdf;
    pdf.emptyPDF();
    // One font object is shared by every page, and each page names it /F1, the name its content
    // stream selects.
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper pages(pdf);
    for (const QString& text : pageTexts) {
        // Draws the text in 14-point type 72 points from the left edge and 760 up, which is 82
        // points below the top of the 842-point page.
        QPDFObjectHandle contents =
            QPDFObjectHandle::newStream(&pdf, "BT /F1 14 Tf 72 760 Td " + pdfString(text) + " Tj ET\n");
        QPDFObjectHandle page =
            pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
        page.replaceKey("/Contents", contents);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", QPDFObjectHandle::newDictionary({{"/F1", font}}));
        page.replaceKey("/Resources", resources);
        // false appends the page, so the pages keep the order of pageTexts.
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // A fixed document ID makes the same texts give the same bytes on every call.
    writer.setStaticID(true);
    writer.write();
    const auto buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

bool writeLargePdf(const QString& path, qint64 imageBytes, const QString& text)
{
    // Written by hand, object by object, so that the image goes to the file in
    // pieces: a writer would hold each stream whole.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QList<qint64> offsets;
    // Records where each object starts and numbers it by its place in offsets: the first call
    // writes object 1 and the fifth writes object 5, to match the references 1 0 R to 5 0 R below.
    const auto object = [&](const QByteArray& body) {
        offsets.append(file.pos());
        file.write(QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n");
    };
    // side makes side*side*3 exceed imageBytes; for 1000 bytes, sqrt(333.3) gives 18, so side is
    // 19 and length is 1083.
    const qint64 side = qint64(std::sqrt(double(imageBytes) / 3)) + 1;
    const qint64 length = side * side * 3;
    const QByteArray draw = QByteArray("q 500 0 0 500 47 200 cm /Im1 Do Q BT /F1 14 Tf 72 760 Td ") +
                            QByteArray::fromStdString(pdfString(text)) + " Tj ET\n";
    file.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
           "/Resources << /Font << /F1 5 0 R >> /XObject << /Im1 6 0 R >> >> >>");
    object("<< /Length " + QByteArray::number(draw.size()) + " >>\nstream\n" + draw + "endstream");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    // The image object is written in parts, so its offset is taken here by hand; as the sixth
    // entry it matches /Im1 6 0 R.
    offsets.append(file.pos());
    file.write("6 0 obj\n<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(side) + " /Height " +
               QByteArray::number(side) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length " +
               QByteArray::number(length) + " >>\nstream\n");
    QByteArray piece(1 << 16, Qt::Uninitialized);
    // A fixed-seed xorshift fills each piece with new pseudo-random bytes, the same on every run.
    quint32 noise = 2463534242u;
    for (qint64 left = length; left > 0;) {
        for (char& c : piece) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            c = char(noise);
        }
        // The last piece is cut to what is left, so exactly length bytes follow the stream
        // keyword, as /Length states.
        const qint64 n = std::min<qint64>(left, piece.size());
        file.write(piece.constData(), n);
        left -= n;
    }
    file.write("\nendstream\nendobj\n");
    const qint64 xref = file.pos();
    // The table has one entry more than there are objects, for the free object 0; each offset is
    // padded to ten digits, so 15 becomes 0000000015.
    file.write("xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n");
    for (qint64 offset : offsets)
        file.write(QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n");
    file.write("trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) +
               " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
    // The writes are not checked one by one; the file's error state after the flush reports a
    // failure of any of them.
    return file.flush() && file.error() == QFileDevice::NoError;
}

int pdfPageCount(const QString& path)
{
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), {path});
    if (!run.ran || run.exitCode != 0)
        return -1;
    // MultilineOption lets ^ and $ match the Pages line among pdfinfo's other lines.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(run.out));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfPageText(const QString& path, int page)
{
    const ToolRun run = runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                 QString::number(page), path, QStringLiteral("-")});
    if (!run.ran || run.exitCode != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromUtf8(run.err));
    // simplified turns "Page\n one\f" into "Page one".
    return QString::fromUtf8(run.out).simplified();
}

QList<PdfBookmark> pdfBookmarks(const QString& path)
{
    const ToolRun run = runTool(QStringLiteral("qpdf"),
                                {QStringLiteral("--json=2"), QStringLiteral("--json-key=outlines"), path});
    QList<PdfBookmark> marks;
    if (!run.ran || run.exitCode != 0)
        return marks;
    // Only the top-level outlines array is read; a missing field gives an empty title or page 0.
    const QJsonArray outlines =
        QJsonDocument::fromJson(run.out).object().value(QLatin1String("outlines")).toArray();
    for (const QJsonValue& outline : outlines) {
        const QJsonObject o = outline.toObject();
        marks.append(
            {o.value(QLatin1String("title")).toString(), o.value(QLatin1String("destpageposfrom1")).toInt()});
    }
    return marks;
}

PdfCheck qpdfCheck(const QString& path)
{
    const ToolRun run = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    // Standard output and error are joined, so the text shows whatever qpdf reported.
    return {run.ran && run.exitCode == 0, QString::fromUtf8(run.out + run.err)};
}

QString runQpdf(const QStringList& arguments)
{
    const ToolRun run = runTool(QStringLiteral("qpdf"), arguments);
    if (run.ran && run.exitCode == 0)
        return QString();
    // When qpdf did not run, err holds runTool's own message.
    return QStringLiteral("qpdf %1: %2").arg(arguments.join(QLatin1Char(' ')), QString::fromUtf8(run.err));
}

void PrintTo(const PdfBookmark& bookmark, std::ostream* os)
{
    *os << '"' << bookmark.title.toStdString() << "\" at page " << bookmark.page;
}

} // namespace vantora::testing
