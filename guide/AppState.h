#pragma once

#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Records.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace vantora {

class Dialogs;
class SettingsStore;
class SystemFormat;

// Captions of the main window that come from the prompt file. The defaults are
// the window's own design texts, shown until the prompts are loaded.
struct MainCaptions
{
    QString mnuHelp = QStringLiteral("&Help");
    QString mnuHelpAbout = QStringLiteral("&About ");
    QString mnuHelpLang = QStringLiteral("&Languages");
    QString mnuHelpprc = QStringLiteral("&Prices");
    QString mnuHelpDeal = QStringLiteral("&Dealer Information"); // fixed, not translated
    QString Command1 = QStringLiteral("Back one selection");
    QString Command2 = QStringLiteral("Clear All Selections");
    QString Command3 = QStringLiteral("Summary Page");
    QString Command4 = QStringLiteral("QUIT");
    QString Command5 = QStringLiteral("Command5");
    QString Command6 = QStringLiteral("Command6");
    QString Frame1 = QStringLiteral("Dealer Information");
    QString Label5 = QStringLiteral("List Price");
    QString Label7 = QStringLiteral("Single click above to see description of item.");
    QString Label8 = QStringLiteral("Double click to select item.");
    QString Label9; // the working language's name, in the dealer panel
};

// Captions of the summary window that come from the prompt file.
struct SummaryCaptions
{
    QString Command2 = QStringLiteral("Print");
    QString Command3 = QStringLiteral("Back");
    QString Label1 = QStringLiteral("SYSTEM COMPONENTS REQUIRED");
    QString Label40 = QStringLiteral("for");
    QString Label6 = QStringLiteral("Qty");
    QString Label7 = QStringLiteral("Extended");
    QString Label8 = QStringLiteral("2nd Purchase Option");
    QString Label9 = QStringLiteral("NOTE: The DUO-KIT contains 1 each of");
    QString Label18 = QStringLiteral("Total :");
    QString Label25 = QStringLiteral("Total :");
    QString Label28 = QStringLiteral("Tab - to change");
    QString Text8 = QStringLiteral("Printing... Please wait.");
};

// Captions of the maintenance window that come from the prompt file.
struct MaintenanceCaptions
{
    QString Command1 = QStringLiteral("Select Language");
    QString Command2 = QStringLiteral("Edit Language");
    QString Command3 = QStringLiteral("Create New Language");
    QString Command4 = QStringLiteral("Back");
    QString Command5 = QStringLiteral("Previous");
    QString Command6 = QStringLiteral("Next");
    QString Label4;
    QString Label6;
    QString Label12;
    QString Option1 = QStringLiteral("Buttons, Commands");
    QString Option2 = QStringLiteral("Headings");
    QString Option3 = QStringLiteral("Items");
    QString Option4 = QStringLiteral("Item Prices");
    QString Option5 = QStringLiteral("Descriptions, Comments");
};

// What the guide part of the main window shows, beside the lists below.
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
    bool Text1Visible = false;   // the blank yellow box shown instead of a hidden price
    QString Image1File;          // picture on show; empty = none
    bool Image1Visible = false;
    bool List4Visible = true;    // the history list, replaced by the picture
    bool Command3Visible = false; // "Summary Page"
    bool Frame1Visible = false;   // dealer panel
    bool Frame2Visible = false;   // notice panel
    QString Text9;                // notice text
};

// Notifications for the windows: a window that shows state changed by another
// window's action listens here.
class StateSignals : public QObject
{
    Q_OBJECT
signals:
    // The captions of every window were loaded again.
    void captionsChanged();
    // The guide's question, choices, history or details changed.
    void guideChanged();
};

// Procedures that other parts of the program provide; the program wires them.
struct Hooks
{
    std::function<void()> CKUPDATE;         // the language-file update check at start-up
    std::function<void()> showUpdateLog;    // shows the update log modally
    std::function<void()> SHOW_SUMMARY;     // lays out and shows the summary page
    std::function<void()> hideSummary;      // hides the summary window
    std::function<void()> OPNDOC;           // opens the current choice's product document
};

// The shared state of the program, owned by the program and handed to every
// window and procedure that needs it: the open catalogue files, the record
// counts and switches, the current question and its choices, the selection
// history, the summary totals, and what the main window shows.
struct AppState
{
    AppState(DataFolder folder, const CodePage& codePage, const SystemFormat& format, Dialogs& dialogs)
        : files(std::move(folder)), codePage(codePage), format(format), dialogs(dialogs)
    {
    }
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    FileSlots files;
    const CodePage& codePage;
    const SystemFormat& format;
    Dialogs& dialogs;

    // File slots of the main window; always 1 to 6.
    static constexpr int F_N1 = 1, F_N2 = 2, F_N3 = 3, F_N4 = 4, F_N5 = 5, F_N6 = 6;

    int REC1RD = 0; // current question; a terminal code at the end; 0 = none
    int REC2RD = 0; // choice record being read by the loader
    int REC3RD = 0; // description record being shown
    int RP_L = 0;   // list position of the choice last clicked
    // Record counts: question, choice, link, prompt, item, description files;
    // 7 to 9 the line counts of the language file under check.
    int LAST_R_1 = 0, LAST_R_2 = 0, LAST_R_3 = 0, LAST_R_4 = 0, LAST_R_5 = 0, LAST_R_6 = 0;
    int LAST_R_7 = 0, LAST_R_8 = 0, LAST_R_9 = 0;
    int nolist = 0;                    // 1 = list prices shown, 0 = hidden
    QString lang = QStringLiteral("A"); // working-language letter
    QString DVER;                      // data-file version
    QString NDUP;                      // update marker
    QString ACRORD, GOTIT;             // path of the document reader
    QString PRCPASS;                   // what was typed at the Prices prompt
    int OP2 = 0;                       // second-purchase-option state
    double SUBTOT1 = 0.0, SUBTOT2 = 0.0;

    // The current question's choices: List3 shows them; List2 holds the next
    // questions, List7 the choice records, List8 the picture numbers.
    QStringList List2, List3, List7, List8;
    std::array<QString, MaxChoices> CH_PRICE, CH_PFLAG, CH_ADD;
    std::array<int, MaxChoices> CH_DESC{};

    // The selection history: texts (List4), price texts (List5), auto-add flags
    // (List6), and the question that follows at each length (HIST_Q).
    QStringList List4, List5, List6;
    std::array<int, MaxHistory + 1> HIST_Q{};

    // The six dealer lines as the dealer panel holds them (Text3 to Text8).
    std::array<QString, 6> dealerLines;

    MainView view;
    MainCaptions mainCaptions;
    SummaryCaptions summaryCaptions;
    MaintenanceCaptions maintenanceCaptions;

    Hooks hooks;
    StateSignals events;

    // The decimal-separator mode of MONYFMT for the working language.
    int moneyMode() const { return lang == QLatin1String("A") ? 1 : 0; }
    // A prompt text of the working language, untrimmed.
    QString prompt(int n);
};

} // namespace vantora
