#pragma once

#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Records.h"

#include <QString>

#include <optional>

namespace vantora {

// The record counts read from the header records of the open catalogue files.
struct RecordCounts
{
    int LAST_R_1 = 0; // questions
    int LAST_R_2 = 0; // choices
    int LAST_R_3 = 0; // description links
    int LAST_R_4 = 0; // prompts
    int LAST_R_5 = 0; // items
    int LAST_R_6 = 0; // description lines
};

// The open catalogue: the file slots over the data folder, the code page of its
// texts, the record counts and the switches kept in the header records (the
// working language, the data version, the update marker, the list-price switch)
// and the remembered path of the document reader.
//
// Slots 1 to 3 hold the structure files for the whole run and slots 4 to 6 the
// working language's prompt, item and description files; slots 7 to 9 are lent
// to whoever needs a further file for a while (the update check, the
// maintenance window).
class Catalogue
{
public:
    Catalogue(DataFolder folder, CodePage codePage);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    static constexpr int F_N1 = 1, F_N2 = 2, F_N3 = 3, F_N4 = 4, F_N5 = 5, F_N6 = 6;

    FileSlots& files() { return m_files; }
    const FileSlots& files() const { return m_files; }
    const DataFolder& folder() const { return m_files.folder(); }
    const CodePage& codePage() const { return m_codePage; }

    const RecordCounts& counts() const { return m_counts; }
    // The working-language letter, "A" for the English master set.
    const QString& lang() const { return m_lang; }
    void setLang(const QString& letter) { m_lang = letter; }
    const QString& DVER() const { return m_DVER; }
    // The update marker: "U" after a new master set, "u" when translations were
    // brought up to it, blank otherwise.
    const QString& NDUP() const { return m_NDUP; }
    void setNDUP(const QString& marker) { m_NDUP = marker; }
    // 1 when list prices are shown, 0 when they are hidden.
    int nolist() const { return m_nolist; }
    void setNolist(int shown) { m_nolist = shown; }
    // The document reader's path in the "C:\..." form; empty when none is known.
    const QString& ACRORD() const { return m_ACRORD; }
    void setACRORD(const QString& path) { m_ACRORD = path; }

    // The decimal-separator mode of MONYFMT for the working language.
    int moneyMode() const { return m_lang == QLatin1String("A") ? 1 : 0; }

    // A prompt text of the working language, untrimmed (RDRES "4").
    QString prompt(int n);
    QString decode(QByteArrayView bytes) const { return m_codePage.decode(bytes); }

    // Opens the structure files in slots 1 to 3 and the master files in slots 4
    // to 6 and reads their header records; slots 4 to 6 are closed again. A file
    // that is missing or cannot be read is named in the error, and every slot
    // is closed then.
    std::optional<FileError> openAndReadHeaders();
    // Reads the header records into the counts and switches (slots 1 to 6 must
    // hold the structure files and the master files).
    void readHeaders();
    // Opens the three files of a language in slots 4, 5 and 6.
    std::optional<FileError> openLanguage(QChar letter);

private:
    CodePage m_codePage;
    FileSlots m_files;
    RecordCounts m_counts;
    QString m_lang = QStringLiteral("A");
    QString m_DVER;
    QString m_NDUP;
    int m_nolist = 0;
    QString m_ACRORD;
};

// Trims blanks only: the text without the space characters at its start and end.
// A tab or a no-break space that is part of a catalogue text stays.
QString trimBlanks(QStringView text);

} // namespace vantora
