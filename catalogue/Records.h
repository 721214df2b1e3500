#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstring>

namespace vantora {

// One fixed-width field of a catalogue record, held as the bytes of the file.
// Assigning pads with blanks on the right or cuts at the width.
template <std::size_t Width> struct Field
{
    static constexpr std::size_t width = Width;
    std::array<char, Width> bytes;

    Field() { bytes.fill(' '); }

    void set(QByteArrayView value)
    {
        const std::size_t n = std::min<std::size_t>(Width, std::size_t(value.size()));
        if (n > 0) // an empty view may carry no data pointer at all
            std::memcpy(bytes.data(), value.data(), n);
        std::memset(bytes.data() + n, ' ', Width - n);
    }
    QByteArrayView view() const { return QByteArrayView(bytes.data(), qsizetype(Width)); }
    QByteArray toByteArray() const { return QByteArray(bytes.data(), qsizetype(Width)); }
    bool isBlank() const
    {
        for (char c : bytes)
            if (c != ' ')
                return false;
        return true;
    }
    bool operator==(const Field&) const = default;
};

// The record layouts of the catalogue files. Each is a plain sequence of fields
// that occupies exactly the record length, so a record is read and written as
// one block of bytes.

// Question file "SGDEC1.DAT": a question's number is its record number.
struct QuestionRecord
{
    Field<5> number;       // not interpreted; copied unchanged
    Field<5> promptNumber; // prompt record holding the question text
    Field<5> headRecord;   // choice record heading the question's choices; in record 1: the record count
    Field<2> end;          // carriage return, line feed
};

// Choice file "SGDEC2.DAT".
struct ChoiceRecord
{
    Field<5> number;
    Field<15> partCode;    // all blanks = none
    Field<5> itemRecord;   // item record with the choice's text and stored list price
    Field<1> priceFlag;    // "L" = the list price is shown
    Field<1> autoAdd;      // "1" = selecting it also records the choice below
    Field<2> picture;      // "00" = none
    Field<5> nextChoice;   // 0 = last choice; in record 1: the record count
    Field<5> nextQuestion; // question number or terminal code; 0 = leads nowhere
    Field<5> description;  // first description line; 0 = none
    Field<2> end;
};

// Description link file "SGDEC3.DAT": record n belongs to description line n.
struct LinkRecord
{
    Field<5> number;
    Field<5> nextLine; // 0 = last line; in record 1: the record count
    Field<2> end;
};

// Prompt file "SGDEC1" + letter + ".DAT".
struct PromptRecord
{
    Field<5> number;
    Field<45> text;
    Field<2> end;
};

// Item file "SGDEC2" + letter + ".DAT".
struct ItemRecord
{
    Field<5> number;
    Field<53> text;
    Field<8> price; // "NO STOCK" or a coded price text; in the master's record 1: the list-price switch
    Field<2> end;
};

// Description file "SGDEC3" + letter + ".DAT".
struct DescriptionRecord
{
    Field<5> number;
    Field<80> text;
    Field<2> end;
};

static_assert(sizeof(QuestionRecord) == 17);
static_assert(sizeof(ChoiceRecord) == 46);
static_assert(sizeof(LinkRecord) == 12);
static_assert(sizeof(PromptRecord) == 52);
static_assert(sizeof(ItemRecord) == 68);
static_assert(sizeof(DescriptionRecord) == 87);

template <class R> constexpr int recordLength = int(sizeof(R));

template <class R> R recordFromBytes(QByteArrayView bytes)
{
    R record; // blanks everywhere
    const std::size_t n = std::min<std::size_t>(sizeof(R), std::size_t(bytes.size()));
    if (n > 0) // an empty view may carry no data pointer at all
        std::memcpy(static_cast<void*>(&record), bytes.data(), n);
    return record;
}

template <class R> QByteArray recordToBytes(const R& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), qsizetype(sizeof(R)));
}

// The end field of a record made new.
inline void setLineEnd(Field<2>& end)
{
    end.set("\r\n");
}

// File names. The letter names a language: "A" is the English master set.
namespace files {
inline constexpr const char* Questions = "SGDEC1.DAT";
inline constexpr const char* Choices = "SGDEC2.DAT";
inline constexpr const char* Links = "SGDEC3.DAT";
// "SGDEC" + digit + letter + ".DAT", made in one piece: the update check asks
// for every letter at every start.
inline QString languageFile(char16_t digit, QChar letter)
{
    const char16_t name[] = {u'S', u'G', u'D', u'E', u'C', digit, letter.unicode(), u'.', u'D', u'A', u'T'};
    return QString(reinterpret_cast<const QChar*>(name), std::size(name));
}
inline QString promptFile(QChar letter)
{
    return languageFile(u'1', letter);
}
inline QString itemFile(QChar letter)
{
    return languageFile(u'2', letter);
}
inline QString descriptionFile(QChar letter)
{
    return languageFile(u'3', letter);
}
// The picture and the product document of a choice, named by its picture
// number ("00" = none), relative to the data folder: ".\SGDEBMP\SGDE07.BMP"
// and ".\SGDEBMP\SGDE07.PDF".
inline QString picture(const QString& number)
{
    return QStringLiteral(".\\SGDEBMP\\SGDE") + number + QStringLiteral(".BMP");
}
inline QString productDocument(const QString& number)
{
    return QStringLiteral(".\\SGDEBMP\\SGDE") + number + QStringLiteral(".PDF");
}
} // namespace files

// Roles of prompt records.
namespace prompts {
inline constexpr int FirstCaption = 2;
inline constexpr int LastCaption = 190;
inline constexpr int FirstDealerLine = 191;
inline constexpr int LastDealerLine = 196;
inline constexpr int ReaderPath1 = 199;
inline constexpr int ReaderPath2 = 200;
inline constexpr int LanguageName = 201;
inline constexpr int FirstHeading = 202;
} // namespace prompts

// The start question, the documents question and the terminal codes.
inline constexpr int StartQuestion = 2;
inline constexpr int DocumentsQuestion = 1847;
inline constexpr int FirstTerminalCode = 19951;
inline constexpr int DocumentCode = 19995;
// Most choices one question may list, and most entries of the selection history.
inline constexpr int MaxChoices = 2501;
inline constexpr int MaxHistory = 2500;

} // namespace vantora
