#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantora::bench {

// A catalogue at the largest sizes the record layouts allow, written straight
// into a folder: every file holds 32767 records (the most a 16-bit count
// names), one question lists 2501 choices, the items carry 2501 distinct list
// prices, and a chain of thirteen questions leads to the terminal code 19951
// with a page that offers the second purchase option.
namespace maximal {

inline constexpr int Records = 32767; // records of every file
inline constexpr int Choices = 2501;  // choices of the largest question
inline constexpr int DistinctPrices = 2501;
inline constexpr int FirstQuestion = 3;        // the question shown after start-up
inline constexpr int PathLength = 13;          // questions 3 to 15, each answered by its first choice
inline constexpr int PathEnd = 19951;          // where the last answer leads
inline constexpr int LargestQuestion = 16;     // the question with 2501 choices
inline constexpr int TranslationShortBy = 300; // records each translation lacks
// Line 1 of the page is "KSM-318-" + this; its part line is "KSM-000-" + this.
inline constexpr const char* ModelSuffix = "AB2400X";

// The choice record that carries the part code of the page's part line, far
// down the choice file, and the price its item holds.
inline constexpr int PartChoiceRecord = 32700;

// The first choice record of the largest question's list (its head record is
// the one before), and so the first item record of its choices.
int largestQuestionFirstChoice();
// The first description line of that choice; its description has three lines.
int largestQuestionFirstDescription();

// The structure files and the master set "A" (working language A, no update
// marker, list prices shown).
void writeMaster(const QString& folder);

// The 25 translations "B" to "Z": the master's files with a language name of
// their own, each TranslationShortBy records short of the master.
void writeTranslations(const QString& folder, int shortBy = TranslationShortBy);

// The 8-character price text of distinct price k (0 to 2500).
QString distinctPrice(int k);

// A catalogue as small as start-up allows: the start question and one question
// after it, no translations.
void writeMinimal(const QString& folder);

// Sets the working-language letter in the master prompt header.
void setWorkingLanguage(const QString& folder, char letter);

} // namespace maximal

// A folder tree standing for drive C:: `entries` files and folders in all, in
// folders nested four deep, and the reader's program file "AcroRd32.exe" in the
// folder that a breadth-first search by name reaches last. Returns the path of
// the reader's file relative to the root, with "/" between folders.
QString writeDriveC(const QString& root, int entries);

} // namespace vantora::bench
