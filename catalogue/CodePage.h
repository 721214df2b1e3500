#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vantora {

// A single-byte ANSI code page: every catalogue text is one byte per character
// in the code page of the installation. Texts are turned into Unicode when read
// and back into bytes when written; a character the code page cannot hold is
// written as "?", so a field never receives a multi-byte sequence.
//
// Every text the program writes into a record passes through encode() or
// encodeField(), which also turn each control character (bytes 0 to 31 and 127:
// line breaks, tabs, NUL) into a blank. A record is one line of its file, which
// the update check counts; a line break typed or pasted into a text would split
// it. The catalogue tool alone writes texts exactly as its source gives them,
// through encodeExact() and encodeExactField().
class CodePage
{
public:
    static constexpr const char* DefaultName = "WINDOWS-1252";

    // Builds the table of the named code page ("WINDOWS-1252", "CP1250", ...).
    // std::nullopt when the system does not know it or it is not single-byte.
    static std::optional<CodePage> named(const QString& name, QString* error = nullptr);
    // Windows-1252, which every system provides.
    static const CodePage& windows1252();

    QString name() const { return m_name; }
    QString decode(QByteArrayView bytes) const;
    // A text of the program as bytes, each control character a blank.
    QByteArray encode(QStringView text) const;
    // The same, cut or padded with blanks to exactly width bytes.
    QByteArray encodeField(QStringView text, qsizetype width) const;

    // The text as bytes, control characters kept: for rebuilding a catalogue
    // byte for byte from its source.
    QByteArray encodeExact(QStringView text) const;
    QByteArray encodeExactField(QStringView text, qsizetype width) const;

private:
    CodePage() = default;

    QString m_name;
    std::array<char16_t, 256> m_toUnicode{};
    QHash<char16_t, char> m_fromUnicode;
};

} // namespace vantora
