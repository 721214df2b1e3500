#include "catalogue/CodePage.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <QRegularExpression>
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cerrno>
#include <mutex>

namespace vantora {

namespace {

// The Unicode character of one byte of the code page, or nothing when the code
// page leaves the byte undefined.
#ifdef Q_OS_WIN
std::optional<char16_t> byteToUnicode(const QString& name, unsigned char byte, bool* known)
{
    bool ok = false;
    QString digits = name;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const UINT codePage = digits.toUInt(&ok);
    *known = ok && IsValidCodePage(codePage);
    if (!*known)
        return std::nullopt;
    const char in = char(byte);
    wchar_t out = 0;
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &in, 1, &out, 1) != 1)
        return std::nullopt;
    return char16_t(out);
}
#else
class Converter
{
public:
    explicit Converter(const QString& name) : m_handle(iconv_open("UTF-16LE", name.toLatin1().constData())) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return m_handle != iconv_t(-1); }

    // The character of one byte; sets *multiByte when the byte only starts a longer sequence.
    std::optional<char16_t> convert(unsigned char byte, bool* multiByte)
    {
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        char in[1] = {char(byte)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        if (iconv(m_handle, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            if (errno == EINVAL)
                *multiByte = true;
            return std::nullopt;
        }
        if (sizeof out - outLeft != 2) // not a single UTF-16 unit: not a single-byte code page entry
            return std::nullopt;
        return char16_t(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
    }

private:
    iconv_t m_handle;
};
#endif

} // namespace

std::optional<CodePage> CodePage::named(const QString& name, QString* error)
{
    // Each table is built once: the catalogue tool asks for its code page at
    // every step. A data set names one code page, so a few tables serve every
    // run; names beyond those (the system knows many spellings of each) are
    // built when asked and not kept, so the tables cannot grow without end.
    constexpr qsizetype KeptTables = 16;
    static std::mutex mutex;
    static QHash<QString, CodePage> built;
    CodePage page;
    page.m_name = name.trimmed().toUpper();
    {
        const std::lock_guard lock(mutex);
        if (const auto it = built.constFind(page.m_name); it != built.constEnd())
            return *it;
    }
#ifdef Q_OS_WIN
    for (int b = 0; b < 256; ++b) {
        bool known = false;
        const auto u = byteToUnicode(page.m_name, static_cast<unsigned char>(b), &known);
        if (!known) {
            if (error)
                *error = QCoreApplication::translate("CodePage",
                                                     "The code page \"%1\" is not known to this system.")
                             .arg(name);
            return std::nullopt;
        }
        // A byte the code page leaves undefined stands for the C1 control of the same
        // number, as Windows reads it, so that it is written back unchanged.
        page.m_toUnicode[b] = u.value_or(char16_t(b));
    }
#else
    Converter converter(page.m_name);
    if (!converter.valid()) {
        if (error)
            *error =
                QCoreApplication::translate("CodePage", "The code page \"%1\" is not known to this system.")
                    .arg(name);
        return std::nullopt;
    }
    int undefined = 0;
    bool multiByte = false;
    for (int b = 0; b < 256; ++b) {
        const auto u = converter.convert(static_cast<unsigned char>(b), &multiByte);
        if (!u)
            ++undefined;
        page.m_toUnicode[b] = u.value_or(char16_t(b));
    }
    // A single-byte code page leaves at most a few bytes undefined.
    if (multiByte || undefined > 32) {
        if (error)
            *error = QCoreApplication::translate("CodePage",
                                                 "The code page \"%1\" is not a single-byte ANSI code page.")
                         .arg(name);
        return std::nullopt;
    }
#endif
    for (int b = 255; b >= 0; --b)
        page.m_fromUnicode.insert(page.m_toUnicode[b], char(b));
    // The first 128 must be ASCII: the record layouts, numbers and price codes rely on it.
    for (int b = 0; b < 128; ++b) {
        if (page.m_toUnicode[b] != char16_t(b)) {
            if (error)
                *error = QCoreApplication::translate(
                             "CodePage", "The code page \"%1\" is not a single-byte ANSI code page.")
                             .arg(name);
            return std::nullopt;
        }
    }
    const std::lock_guard lock(mutex);
    if (built.size() < KeptTables)
        built.insert(page.m_name, page);
    return page;
}

const CodePage& CodePage::windows1252()
{
    static const CodePage page = [] {
        auto p = named(QString::fromLatin1(DefaultName));
        if (p)
            return *p;
        // A system without the table: Latin-1 is the closest built-in stand-in.
        CodePage latin1;
        latin1.m_name = QString::fromLatin1(DefaultName);
        for (int b = 0; b < 256; ++b) {
            latin1.m_toUnicode[b] = char16_t(b);
            latin1.m_fromUnicode.insert(char16_t(b), char(b));
        }
        return latin1;
    }();
    return page;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (const auto* const end = in + bytes.size(); in != end; ++in, ++out)
        *out = m_toUnicode[*in];
    return text;
}

QByteArray CodePage::encodeExact(QStringView text) const
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character outside the basic plane: one "?"
            bytes.append('?');
            continue;
        }
        const auto it = m_fromUnicode.constFind(c.unicode());
        bytes.append(it == m_fromUnicode.constEnd() ? '?' : it.value());
    }
    return bytes;
}

QByteArray CodePage::encode(QStringView text) const
{
    QByteArray bytes = encodeExact(text);
    // The first 128 bytes are ASCII in every code page taken (named() checks),
    // so the control characters are these bytes whatever the code page.
    for (char& b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u < 0x20 || u == 0x7F)
            b = ' ';
    }
    return bytes;
}

namespace {

QByteArray toWidth(QByteArray bytes, qsizetype width)
{
    if (bytes.size() > width)
        bytes.truncate(width);
    else if (bytes.size() < width)
        bytes.append(width - bytes.size(), ' ');
    return bytes;
}

} // namespace

QByteArray CodePage::encodeField(QStringView text, qsizetype width) const
{
    return toWidth(encode(text), width);
}

QByteArray CodePage::encodeExactField(QStringView text, qsizetype width) const
{
    return toWidth(encodeExact(text), width);
}

} // namespace vantora
