#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace vantora {

// A document that follows the leading one in an assembled PDF: a PDF file, or
// the bytes of one, and the title of its bookmark.
struct PdfPart
{
    QString title;
    QString file;     // the file to read; empty when bytes hold the document
    QByteArray bytes; // the document when no file is named
};

// What became of one part of an assembled PDF.
struct PdfPartOutcome
{
    enum class Kind {
        Included,
        Missing,    // there is no such file
        Unreadable, // the file cannot be read (detail says why)
        Damaged,    // not a PDF, or one that the PDF library could read only in part or had to repair
        Password,   // it opens only with a password
    };
    Kind kind = Kind::Included;
    // Included although the owner's restrictions of the document forbid
    // assembling it into other documents.
    bool assemblyForbidden = false;
    int pages = 0;  // the pages it has (included or not)
    QString detail; // the system's reason a file cannot be read

    bool included() const { return kind == Kind::Included; }
};

// What an assembly did: whether the PDF was written (and if not, why), its
// pages, and what became of each part, in the order the parts were given.
struct PdfAssembly
{
    bool written = false;
    QString error;
    int pages = 0;
    QList<PdfPartOutcome> parts;
};

// Reads a document as the assembly reads each part: every object its pages
// reach, every stream decoded as far as the PDF library decodes without loss
// (images stay as they are), and every page's contents parsed. A document that
// needs any repair for this, has no pages, or has a page whose contents grow
// beyond 32 MB when decoded, is damaged.
PdfPartOutcome examinePdf(const PdfPart& part);

// One PDF of the leading document's pages followed by every part that can be
// read whole, each with all its pages, written to device; the leading
// document's first page and each included part's first page carry a bookmark
// with its title (leadingTitle for the leading document). A part that is
// missing, unreadable, damaged or protected by a user password is left out;
// one whose owner restrictions forbid assembly is included (the dealer
// assembles a copy for his own use) and marked. Nothing is written when the
// leading document is damaged.
//
// The output is the same byte for byte for the same input: the document's
// identifier is taken from its contents, and it carries no time. The parts'
// stream data is not held in memory: it is read from their files as it is
// written, one stream at a time.
PdfAssembly assemblePdf(const QByteArray& leading, const QString& leadingTitle, const QList<PdfPart>& parts,
                        QIODevice& device);

// The same into a file, written under a temporary name and renamed into place
// when complete: a failure (a full disk, a folder that cannot be written)
// leaves no file and an existing file as it was; the error names the file and
// the reason.
PdfAssembly writeAssembledPdf(const QByteArray& leading, const QString& leadingTitle,
                              const QList<PdfPart>& parts, const QString& path);

} // namespace vantora
