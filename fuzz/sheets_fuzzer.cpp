// The assembly of one PDF from a quote and data sheets it has never seen: up
// to three sheets, in memory, after a quote that is whole. Whatever it writes
// must read back whole, with the quote's page and every page of each sheet it
// took.
#include "fuzz/FuzzSupport.h"
#include "printing/PdfAssembly.h"

#include <QBuffer>

#include <cstdlib>

using namespace vantora;
using namespace vantora::fuzz;

namespace {

// A whole PDF of one page, as the quote stands before the sheets.
QByteArray quotePdf()
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const auto object = [&](const QByteArray& body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    const QByteArray contents = "BT /F1 12 Tf 72 720 Td (SYSTEM COMPONENTS REQUIRED) Tj ET\n";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
           "/Resources << /Font << /F1 5 0 R >> >> >>");
    object("<< /Length " + QByteArray::number(contents.size()) + " >>\nstream\n" + contents + "endstream");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray quote = quotePdf();
    QList<PdfPart> parts;
    for (const QByteArray& sheet : splitInput(data, size, 3))
        parts.append({QStringLiteral("Sheet"), QString(), sheet});

    QBuffer output;
    output.open(QIODevice::WriteOnly);
    const PdfAssembly result = assemblePdf(quote, QStringLiteral("Quote"), parts, output);
    // The quote is whole and the output is memory: the PDF is always written.
    if (!result.written || result.parts.size() != parts.size())
        std::abort();
    int pages = 1;
    for (const PdfPartOutcome& part : result.parts)
        if (part.included())
            pages += part.pages;
    if (result.pages != pages)
        std::abort();
    const PdfPartOutcome written = examinePdf({QStringLiteral("Out"), QString(), output.data()});
    if (!written.included() || written.pages != pages || written.assemblyForbidden)
        std::abort();
    return 0;
}
