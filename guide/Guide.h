#pragma once

#include "catalogue/Captions.h"
#include "guide/History.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <span>

namespace vantora {

class Catalogue;
class SystemFormat;

// One choice of the current question, as the loader read it: the entry List3
// shows and the hidden lists and arrays beside it.
struct Choice
{
    QString text;        // List3: the part code and item text
    QString part;        // the part code without blanks; empty when it is all blanks
    QString item;        // the item text without blanks at either end
    QString next;        // List2: the next question or terminal code, as text
    int record = 0;      // List7: the choice record
    QString picture;     // List8: the picture number
    QString price;       // CH_PRICE: the list price as a price text
    QString priceFlag;   // CH_PFLAG: "L" shows the price
    QString autoAdd;     // CH_ADD: "1" brings the choice below along
    int description = 0; // CH_DESC: the first description record
};

// The choices of the current question in list order. A list that leads back
// into itself goes round from the choice it meets again until it holds 2501
// choices; the rounds are given by position from the choices read once, not
// stored again, so such a list costs what its records cost to read.
class ChoiceList
{
public:
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const Choice& operator[](qsizetype i) const { return m_read[stored(i)]; }
    const Choice& at(qsizetype i) const { return m_read.at(stored(i)); }

    void clear();
    void append(const Choice& choice);
    // From the choice read at position from on, the list goes round until it
    // holds total choices.
    void goRound(qsizetype from, qsizetype total);

    class const_iterator
    {
    public:
        const Choice& operator*() const { return (*m_list)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        friend class ChoiceList;
        const_iterator(const ChoiceList* list, qsizetype i) : m_list(list), m_i(i) {}
        const ChoiceList* m_list;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    qsizetype stored(qsizetype i) const
    {
        return i < m_read.size() ? i : m_from + (i - m_from) % (m_read.size() - m_from);
    }

    QList<Choice> m_read;
    qsizetype m_from = 0; // where the list goes round
    qsizetype m_size = 0;
};

// What the guide part of the main window shows, beside the choices and the history.
struct MainView
{
    QString Label1 = QStringLiteral("Please select Language"); // question text
    int label1FontSize = 8;                                    // points
    int label1Height = 255;                                    // twips
    QString Label2, Label3, Label4;                            // description lines 1 to 3
    QString Text2;                                             // heading of the choices
    int currentChoice = -1;                                    // the entry of List3 with the focus
    QSet<int> highlighted;                                     // highlighted entries of List3
    bool Label5Visible = true;                                 // price heading
    QString Label6;                                            // price
    bool Label6Visible = true;
    bool Text1Visible = false; // the blank yellow box shown instead of a hidden price
    QString Image1File;        // picture on show; empty = none
    bool Image1Visible = false;
    bool List4Visible = true;     // the history list, replaced by the picture
    bool Command3Visible = false; // "Summary Page"
    bool Frame2Visible = false;   // notice panel
    QString Text9;                // notice text
};

// What the program does after a step of the guide, beyond what the guide shows.
enum class GuideOutcome {
    None,
    HideSummary,  // the guide went back: the summary window is hidden
    OpenDocument, // the current choice's product document is opened
};

// Key codes of the choice list.
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyUp = 38;
inline constexpr int KeyDown = 40;

// The captions of the main window by prompt number.
std::span<const CaptionRow> mainCaptionRows();

// The selection guide: the current question with its choices, the selection
// history and what the main window shows, with the procedures that walk the
// questions. It reads the catalogue and writes nothing to it.
class Guide : public QObject, public PromptTexts
{
    Q_OBJECT
public:
    Guide(Catalogue& catalogue, const SystemFormat& format);

    // The question on show; a terminal code at the end; 0 = none.
    int currentQuestion = 0; // REC1RD
    // The choice record the loader reads; 0 once the question is loaded.
    int loaderChoice = 0; // REC2RD
    // The description record shown next.
    int descriptionRecord = 0; // REC3RD
    // The list position of the choice last clicked.
    int clickedPosition = 0; // RP_L

    const ChoiceList& choices() const { return m_choices; }
    // The choices as the lists of the main window hold them: the texts, the
    // next questions, the choice records and the picture numbers.
    QStringList choiceTexts() const;    // List3
    QStringList nextQuestions() const;  // List2
    QStringList choiceRecords() const;  // List7
    QStringList pictureNumbers() const; // List8
    // The choice with the focus, or null when the question has none.
    const Choice* currentChoice() const;
    const History& history() const { return m_history; }
    History& history() { return m_history; }
    const MainView& view() const { return m_view; }
    MainView& view() { return m_view; }
    Captions& captions() { return m_captions; }
    const Captions& captions() const { return m_captions; }
    // The system's number and date settings and its clock.
    const SystemFormat& format() const { return m_format; }

    // The captions and the question text's font for the working language.
    void loadPrompts(Catalogue& catalogue) override;

    // LOAD_NEW_TABLE: shows the current question: its text, heading and choices, and
    // makes the first choice the current one. A terminal code shows "Summary
    // Page" instead; 0 changes nothing. A list of choices is walked at most 2501
    // choices far, so a list that leads back into itself cannot hang the guide.
    void LOAD_NEW_TABLE();
    // SHOW_DESC: the first three lines of the description chain that starts at descriptionRecord.
    void SHOW_DESC();
    // SHOW_SUMBTN: shows the "Summary Page" button.
    void SHOW_SUMBTN();
    // START_GUIDE: places the guide at its beginning: the start question's first
    // choice is recorded as the start entry, named after the working language,
    // and the question it leads to is shown.
    void START_GUIDE();

    // A click on entry row of List3, and any change of the current choice (arrow
    // keys, the loader): shows the choice's description, price and picture.
    void clickChoice(int row);
    // A double click on the current choice: selects it, or in the documents
    // question asks for its document.
    GuideOutcome doubleClickChoice();
    // A key pressed in the choice list. handled is true when the key was handled
    // here (Escape, Enter); false leaves it to the list, which moves the current
    // choice for the arrow keys.
    struct KeyResult
    {
        bool handled = false;
        GuideOutcome outcome = GuideOutcome::None;
    };
    KeyResult keyDownChoice(int keyCode);
    // Selects choice i: records it and the choices its auto-add flag brings
    // along, and moves on. Refused (nothing recorded) when the history has no room.
    void selectChoice(int i);

    // "Back one selection": removes the last selection, with the entries its
    // auto-add flag brought along, and shows the question it was made on.
    GuideOutcome backOneSelection();
    // "Clear All Selections": empties the history and starts the guide again.
    GuideOutcome clearAllSelections();

    // The notice panel of the main window (Frame2 with Text9).
    void showNotice(const QString& text);
    void hideNotice();

signals:
    // The question, choices, history or what the window shows changed.
    void changed();

private:
    void hideSummaryButton();

    Catalogue& m_catalogue;
    const SystemFormat& m_format;
    ChoiceList m_choices;
    History m_history;
    MainView m_view;
    Captions m_captions;
};

} // namespace vantora
