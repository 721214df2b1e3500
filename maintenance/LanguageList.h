#pragma once

#include "maintenance/EditorSupport.h"

#include <QString>
#include <QStringList>

namespace vantora {

// What the language list of the maintenance window shows.
struct LanguageListView
{
    bool List1Visible = false;
    QStringList List1; // "B - " and the first 20 characters of each language's name
    // Grows each time "Select Language" empties and fills the list again.
    int fills = 0;
};

// The language list: the languages present, the choice of the working language
// and the making of a new language.
class LanguageList
{
public:
    LanguageList(LanguageFiles& files, MaintenanceHost& host);

    const LanguageListView& view() const { return m_view; }
    void hideControls() { m_view.List1Visible = false; }

    QString tstlang; // letter under test while languages are listed or sought

    // "Select Language": lists every language present, found without regard to case.
    void selectLanguage();
    // A click on entry row of the list: that language becomes the working
    // language, in the master prompt header and in every caption.
    void chooseLanguage(int row);
    // "Create New Language": asks for a name and makes the language under the
    // first free letter, then lists the languages.
    void createNewLanguage();

private:
    LanguageFiles& m_files;
    MaintenanceHost& m_host;
    LanguageListView m_view;
    PromptRecord m_prompt;
};

} // namespace vantora
