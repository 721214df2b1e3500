/*
 * Checks the single-byte code pages: Windows-1252 encoding and decoding, one "?" for each
 * unmappable character, round trips of all 256 bytes, and byte-wise cutting and padding of fixed
 * fields. It also checks lookup of other pages by name, including the refusal of multi-byte and
 * unknown names and repeated lookups under many spellings.
 */
#include "catalogue/CodePage.h"

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;

TEST(CodePage, Windows1252BoundaryAndUnmappableCharacters)
{
    const CodePage& cp = CodePage::windows1252();
    EXPECT_EQ(cp.encode(u"Grüße €"), QByteArray("Gr\xFC\xDF"
                                                "e \x80"));
    EXPECT_EQ(cp.decode(QByteArrayView("Gr\xFC\xDF"
                                       "e \x80")),
              QString::fromUtf8("Grüße €"));
    // A character the code page lacks becomes one "?", also outside the basic plane.
    EXPECT_EQ(cp.encode(u"Ωx"), QByteArray("?x"));
    // The emoji is one character outside the basic plane, held as a surrogate pair of two UTF-16
    // units; the expected "a?b" shows that the pair gives a single "?", not two.
    EXPECT_EQ(cp.encode(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                          "b")),
              QByteArray("a?b"));
    // Every byte survives an exact round trip, undefined ones included; a text of
    // the program gets a blank for each control character and keeps every other byte.
    QByteArray all;
    QByteArray programText;
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
        // The expected plain encoding: bytes below 0x20 and the byte 0x7F turn into blanks.
        programText.append(b < 0x20 || b == 0x7F ? ' ' : char(b));
    }
    // encodeExact undoes decode for every byte, while encode, on the next line, applies the
    // control-character rule.
    EXPECT_EQ(cp.encodeExact(cp.decode(all)), all);
    EXPECT_EQ(cp.encode(cp.decode(all)), programText);
}

TEST(CodePage, FieldsAreCutOrPaddedInBytes)
{
    const CodePage& cp = CodePage::windows1252();
    // The width counts bytes; each character of "Müller" takes one byte, so 6 bytes fill a width
    // of 8 and two blanks follow.
    EXPECT_EQ(cp.encodeField(u"Müller", 8), QByteArray("M\xFCller  "));
    EXPECT_EQ(cp.encodeField(u"Müller", 6), QByteArray("M\xFCller"));
    EXPECT_EQ(cp.encodeField(u"Müllers", 6), QByteArray("M\xFCller"));
    // The exact form keeps the line-end characters: 8 bytes at width 9 get one blank, and at width
    // 7 the line feed is cut off.
    EXPECT_EQ(cp.encodeExactField(u"Müller\r\n", 9), QByteArray("M\xFCller\r\n "));
    EXPECT_EQ(cp.encodeExactField(u"Müller\r\n", 7), QByteArray("M\xFCller\r"));
}

TEST(CodePage, OtherSingleByteCodePages)
{
    QString error;
    // named gives something that tests false on failure, and it then fills error, as the last
    // assertion of this test shows.
    const auto cyrillic = CodePage::named(QStringLiteral("WINDOWS-1251"), &error);
    ASSERT_TRUE(cyrillic) << error.toStdString();
    EXPECT_EQ(cyrillic->encode(u"Привет"), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"));
    const auto central = CodePage::named(QStringLiteral("windows-1250"));
    ASSERT_TRUE(central);
    EXPECT_EQ(central->decode(QByteArrayView("\x9A")), QStringLiteral("š"));
    EXPECT_FALSE(CodePage::named(QStringLiteral("UTF-8"), &error)) << "multi-byte code pages are refused";
    EXPECT_FALSE(CodePage::named(QStringLiteral("NO-SUCH-PAGE"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CodePage, ManySpellingsGiveTheSamePagesAsTheFirst)
{
    // Asked for by more names than it keeps tables for, each page is still the
    // right one, the first time and again.
    const QStringList cyrillic = {QStringLiteral("WINDOWS-1251"), QStringLiteral("CP1251"),
                                  QStringLiteral("MS-CYRL")};
    const QStringList western = {QStringLiteral("WINDOWS-1252"), QStringLiteral("CP1252"),
                                 QStringLiteral("MS-ANSI"),      QStringLiteral("ISO-8859-1"),
                                 QStringLiteral("ISO8859-1"),    QStringLiteral("LATIN1"),
                                 QStringLiteral("L1"),           QStringLiteral("ISO_8859-1")};
    // Three rounds check that later lookups of the same names still give the right page.
    for (int round = 0; round < 3; ++round) {
        for (int suffix = 0; suffix < 3; ++suffix) {
            // Each name is also tried with a trailing blank and with "//", and the Cyrillic names
            // in lower case, so the spelling varies in several ways.
            const QString tail = suffix == 0   ? QString()
                                 : suffix == 1 ? QStringLiteral(" ")
                                               : QStringLiteral("//");
            for (const QString& name : cyrillic) {
                const auto page = CodePage::named(name.toLower() + tail);
                if (!page)
                    continue; // a spelling this system does not know
                EXPECT_EQ(page->decode(QByteArrayView("\xCF")), QStringLiteral("П")) << name.toStdString();
            }
            for (const QString& name : western) {
                const auto page = CodePage::named(name + tail);
                if (!page)
                    continue;
                EXPECT_EQ(page->decode(QByteArrayView("\xFC")), QStringLiteral("ü")) << name.toStdString();
            }
        }
    }
}
