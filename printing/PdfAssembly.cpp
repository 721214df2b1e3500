#include "printing/PdfAssembly.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vantora {

namespace {

// The texts of the assembly, translated in the context "PdfAssembly".
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(PdfAssembly)
};

// An open document and its pages, kept open until the assembly is written:
// the pages copied from it read their stream data from it then.
struct OpenDocument
{
    std::unique_ptr<QPDF> pdf;
    std::vector<QPDFObjectHandle> pages;
};

// Takes a page's contents apart without keeping anything.
class DiscardContents final : public QPDFObjectHandle::ParserCallbacks
{
public:
    void handleObject(QPDFObjectHandle) override {}
    void handleEOF() override {}
};

// Most bytes a page's contents may take once decoded: parsing holds them
// whole. More is taken for damage (a stream that inflates without end).
constexpr qint64 MaxPageContents = qint64(32) << 20;

// Counts what passes and stops taking more beyond a limit.
class SizeLimit final : public Pipeline
{
public:
    explicit SizeLimit(qint64 limit) : Pipeline("size limit", nullptr), m_limit(limit) {}

    using Pipeline::write;
    void write(unsigned char const*, std::size_t length) override
    {
        m_count += qint64(length);
        if (m_count > m_limit)
            throw std::length_error("more than the limit");
    }
    void finish() override {}
    bool exceeded() const { return m_count > m_limit; }

private:
    qint64 m_limit;
    qint64 m_count = 0;
};

// Reads everything the pages of a document reach: every object, every stream's
// data decoded as far as the library decodes without loss (into nothing, one
// stream at a time), and every page's contents parsed. What cannot be read
// throws; what the library repaired on the way stays in its warnings. False
// when a page's contents are beyond MaxPageContents.
bool readPages(QPDF& pdf, std::vector<QPDFObjectHandle>& pages)
{
    pages.clear();
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        pages.push_back(page.getObjectHandle());
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> pending(pages.begin(), pages.end());
    while (!pending.empty()) {
        QPDFObjectHandle object = pending.back();
        pending.pop_back();
        if (object.isIndirect() && !seen.insert(object.getObjGen()).second)
            continue;
        if (object.isStream()) {
            Pl_Discard nowhere;
            bool decoded = false;
            object.pipeStreamData(&nowhere, &decoded, 0, qpdf_dl_specialized);
            pending.push_back(object.getDict());
        } else if (object.isDictionary()) {
            for (auto item : object.ditems())
                pending.push_back(item.second);
        } else if (object.isArray()) {
            for (auto item : object.aitems())
                pending.push_back(item);
        }
    }
    for (const QPDFObjectHandle& page : pages) {
        // Parsing takes the contents whole: first their size, stream by stream
        // without keeping them.
        QPDFPageObjectHelper helper(page);
        SizeLimit size(MaxPageContents);
        for (QPDFObjectHandle& stream : helper.getPageContents()) {
            bool decoded = false;
            stream.pipeStreamData(&size, &decoded, 0, qpdf_dl_specialized, true);
            if (size.exceeded())
                return false;
        }
        DiscardContents contents;
        helper.parseContents(&contents);
    }
    return true;
}

QByteArray fileName(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toUtf8(); // the library opens UTF-8 names as such
#else
    return QFile::encodeName(path);
#endif
}

// Opens a part and reads it whole; `into` holds it open when it can be included.
PdfPartOutcome openPart(const PdfPart& part, OpenDocument& into)
{
    using Kind = PdfPartOutcome::Kind;
    PdfPartOutcome outcome;
    if (!part.file.isEmpty()) {
        const QFileInfo info(part.file);
        if (!info.exists()) {
            outcome.kind = Kind::Missing;
            return outcome;
        }
        // Only a regular file is read: a pipe or a device would never end.
        if (!info.isFile()) {
            outcome.kind = Kind::Unreadable;
            outcome.detail = Texts::tr("it is not a file");
            return outcome;
        }
        QFile file(part.file);
        if (!file.open(QIODevice::ReadOnly)) {
            outcome.kind = Kind::Unreadable;
            outcome.detail = file.errorString();
            return outcome;
        }
    }
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        if (part.file.isEmpty())
            pdf->processMemoryFile("document", part.bytes.constData(), std::size_t(part.bytes.size()));
        else
            pdf->processFile(fileName(part.file).constData());
        const bool readable = readPages(*pdf, into.pages);
        outcome.pages = int(into.pages.size());
        if (!readable || pdf->anyWarnings() || into.pages.empty()) {
            outcome.kind = Kind::Damaged;
            into.pages.clear();
            return outcome;
        }
        outcome.assemblyForbidden = pdf->isEncrypted() && !pdf->allowModifyAssembly();
    } catch (const QPDFExc& e) {
        into.pages.clear();
        outcome.kind = e.getErrorCode() == qpdf_e_password ? Kind::Password : Kind::Damaged;
        return outcome;
    } catch (const std::exception&) {
        into.pages.clear();
        outcome.kind = Kind::Damaged;
        return outcome;
    }
    into.pdf = std::move(pdf);
    return outcome;
}

// The writer's output into a device; a write that fails stops the writer.
class DevicePipeline final : public Pipeline
{
public:
    struct Failed : std::exception
    {
        const char* what() const noexcept override { return "the output cannot be written"; }
    };

    explicit DevicePipeline(QIODevice& device) : Pipeline("output", nullptr), m_device(device) {}

    using Pipeline::write;
    void write(unsigned char const* data, std::size_t length) override
    {
        while (length > 0) {
            const qint64 written = m_device.write(reinterpret_cast<const char*>(data), qint64(length));
            if (written <= 0)
                throw Failed();
            data += written;
            length -= std::size_t(written);
        }
    }
    void finish() override {}

private:
    QIODevice& m_device;
};

// The bookmarks: one entry for each title, at the top level, in order, each
// opening its page whole.
void addBookmarks(QPDF& pdf, const std::vector<std::pair<QString, QPDFObjectHandle>>& marks)
{
    if (marks.empty())
        return;
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> items;
    for (const auto& [title, page] : marks) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title.toStdString()));
        item.replaceKey("/Parent", outlines);
        item.replaceKey("/Dest", QPDFObjectHandle::newArray({page, QPDFObjectHandle::newName("/Fit")}));
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(qlonglong(items.size())));
    QPDFObjectHandle root = pdf.getRoot();
    root.replaceKey("/Outlines", outlines);
    root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

} // namespace

PdfPartOutcome examinePdf(const PdfPart& part)
{
    OpenDocument document;
    return openPart(part, document);
}

PdfAssembly assemblePdf(const QByteArray& leading, const QString& leadingTitle, const QList<PdfPart>& parts,
                        QIODevice& device)
{
    PdfAssembly result;
    OpenDocument first;
    if (!openPart(PdfPart{leadingTitle, QString(), leading}, first).included()) {
        result.error = Texts::tr("the document that comes first is not a whole PDF");
        return result;
    }
    std::vector<OpenDocument> open(std::size_t(parts.size()));
    for (qsizetype i = 0; i < parts.size(); ++i)
        result.parts.append(openPart(parts[i], open[std::size_t(i)]));

    try {
        QPDF out;
        out.setSuppressWarnings(true);
        out.emptyPDF();
        QPDFPageDocumentHelper pages(out);
        std::vector<std::pair<QString, QPDFObjectHandle>> marks;
        PDFVersion version = first.pdf->getVersionAsPDFVersion();

        // Adds every page of a document; false, with none of them left behind,
        // when one cannot be copied.
        const auto addDocument = [&](OpenDocument& document, const QString& title) {
            const std::size_t before = out.getAllPages().size();
            try {
                for (const QPDFObjectHandle& page : document.pages)
                    pages.addPage(QPDFPageObjectHelper(page), false);
            } catch (const std::exception&) {
                while (out.getAllPages().size() > before)
                    pages.removePage(QPDFPageObjectHelper(out.getAllPages().back()));
                return false;
            }
            marks.emplace_back(title, out.getAllPages().at(before));
            const PDFVersion own = document.pdf->getVersionAsPDFVersion();
            if (version < own)
                version = own;
            return true;
        };
        if (!addDocument(first, leadingTitle)) {
            result.error = Texts::tr("the document that comes first is not a whole PDF");
            return result;
        }
        for (qsizetype i = 0; i < parts.size(); ++i) {
            PdfPartOutcome& outcome = result.parts[i];
            if (outcome.included() && !addDocument(open[std::size_t(i)], parts[i].title)) {
                outcome.kind = PdfPartOutcome::Kind::Damaged;
                outcome.assemblyForbidden = false;
            }
        }
        addBookmarks(out, marks);

        QPDFObjectHandle info = out.makeIndirectObject(QPDFObjectHandle::newDictionary());
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(leadingTitle.toStdString()));
        info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString("VANTORA"));
        out.getTrailer().replaceKey("/Info", info);

        DevicePipeline output(device);
        QPDFWriter writer(out);
        writer.setOutputPipeline(&output);
        // The streams as the documents hold them, neither decoded nor
        // compressed anew; the identifier from the contents.
        writer.setCompressStreams(false);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.setDeterministicID(true);
        writer.setMinimumPDFVersion(version);
        writer.write();
        result.pages = int(out.getAllPages().size());
    } catch (const DevicePipeline::Failed&) {
        result.error = device.errorString();
        if (result.error.isEmpty() || result.error == QLatin1String("Unknown error"))
            result.error = Texts::tr("it cannot be written");
        return result;
    } catch (const std::exception& e) {
        result.error = Texts::tr("the PDF cannot be made: %1").arg(QString::fromUtf8(e.what()));
        return result;
    }
    result.written = true;
    return result;
}

PdfAssembly writeAssembledPdf(const QByteArray& leading, const QString& leadingTitle,
                              const QList<PdfPart>& parts, const QString& path)
{
    const auto failed = [&](PdfAssembly result, const QString& reason) {
        result.written = false;
        result.error = Texts::tr("%1 could not be written: %2.").arg(path, reason);
        return result;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(PdfAssembly(), file.errorString());
    PdfAssembly result = assemblePdf(leading, leadingTitle, parts, file);
    if (!result.written) {
        file.cancelWriting();
        return failed(result, result.error);
    }
    // The bytes are flushed before the commit: a commit that has to flush them
    // itself does not notice a write that stopped half-way (a full disk) and
    // would put the half file in place.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(result, reason);
    }
    if (!file.commit())
        return failed(result, file.errorString());
    return result;
}

} // namespace vantora
