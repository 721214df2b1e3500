#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <iosfwd>

namespace vantora::testing {

// PDF files for tests, made with qpdf's library, and what the PDF tools of
// poppler-utils and qpdf read from a file.

// A PDF of one A4 page for each text, the text written on it in Helvetica
// (printable ASCII).
QByteArray textPdf(const QStringList& pageTexts);

// A PDF of one page that shows the text and an image of imageBytes bytes of
// noise, written to path as it is made, without holding the image in memory.
bool writeLargePdf(const QString& path, qint64 imageBytes, const QString& text);

// The number of pages pdfinfo reads; -1 when it cannot read the file.
int pdfPageCount(const QString& path);

// The text pdftotext reads on one page (from 1), its blanks and line ends
// each made one blank.
QString pdfPageText(const QString& path, int page);

// A bookmark at the top level of a PDF's outline: its title and the page it
// opens (from 1).
struct PdfBookmark
{
    QString title;
    int page = 0;

    bool operator==(const PdfBookmark&) const = default;
};
// The bookmarks qpdf reads (qpdf --json), in order; an empty list when there
// are none or the file cannot be read.
QList<PdfBookmark> pdfBookmarks(const QString& path);

// What qpdf --check says of a file, and whether it found nothing wrong.
struct PdfCheck
{
    bool clean = false;
    QString output;
};
PdfCheck qpdfCheck(const QString& path);

// Runs the qpdf command with these arguments; its error output when it fails,
// else an empty text.
QString runQpdf(const QStringList& arguments);

// gtest prints a bookmark as its title and page.
void PrintTo(const PdfBookmark& bookmark, std::ostream* os);

} // namespace vantora::testing
