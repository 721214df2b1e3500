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
    QByteArray encode(QStringView text) const;
    // The text as bytes, cut or padded with blanks to exactly width bytes.
    QByteArray encodeField(QStringView text, qsizetype width) const;

private:
    CodePage() = default;

    QString m_name;
    std::array<char16_t, 256> m_toUnicode{};
    QHash<char16_t, char> m_fromUnicode;
};

} // namespace vantora
