#pragma once

#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Records.h"
#include "text/Blanks.h"

#include <QString>

#include <optional>

namespace vantora {

// The record counts read from the header records of the open catalogue files.
struct RecordCounts
{
    int questions = 0;        // LAST_R_1
    int choices = 0;          // LAST_R_2
    int descriptionLinks = 0; // LAST_R_3
    int prompts = 0;          // LAST_R_4
    int items = 0;            // LAST_R_5
    int descriptionLines = 0; // LAST_R_6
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

    // The file slots of the open catalogue.
    static constexpr int QuestionSlot = 1;    // F_N1
    static constexpr int ChoiceSlot = 2;      // F_N2
    static constexpr int LinkSlot = 3;        // F_N3
    static constexpr int PromptSlot = 4;      // F_N4: the working language's prompts
    static constexpr int ItemSlot = 5;        // F_N5: its items
    static constexpr int DescriptionSlot = 6; // F_N6: its descriptions

    FileSlots& files() { return m_files; }
    const FileSlots& files() const { return m_files; }
    const DataFolder& folder() const { return m_files.folder(); }
    const CodePage& codePage() const { return m_codePage; }

    const RecordCounts& counts() const { return m_counts; }
    // The working-language letter, "A" for the English master set.
    const QString& language() const { return m_language; } // lang
    void setLanguage(const QString& letter) { m_language = letter; }
    // The data version of the catalogue, as the master prompt file's header holds it.
    const QString& dataVersion() const { return m_dataVersion; } // DVER
    // The update marker: "U" after a new master set, "u" when translations were
    // brought up to it, blank otherwise.
    const QString& updateMarker() const { return m_updateMarker; } // NDUP
    void setUpdateMarker(const QString& marker) { m_updateMarker = marker; }
    // Whether list prices are shown; while they are hidden every price reads as zero.
    bool listPricesShown() const { return m_listPricesShown; } // nolist = 1
    void setListPricesShown(bool shown) { m_listPricesShown = shown; }
    // The document reader's path in the "C:\..." form; empty when none is known.
    const QString& readerPath() const { return m_readerPath; } // ACRORD
    void setReaderPath(const QString& path) { m_readerPath = path; }

    // The decimal-separator mode of MONYFMT for the working language.
    int moneyMode() const { return m_language == QLatin1String("A") ? 1 : 0; }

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
    QString m_language = QStringLiteral("A");
    QString m_dataVersion;
    QString m_updateMarker;
    bool m_listPricesShown = false;
    QString m_readerPath;
};

} // namespace vantora
