#pragma once

#include "platform/DriveC.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace vantora {

class Catalogue;
class CodePage;
class Dialogs;
class ProgramStarter;

// Product documents: the PDF document of a choice, ".\SGDEBMP\SGDE" + its
// picture number + ".PDF", opened in Acrobat Reader. The Reader's program file
// is found once by searching drive C: and remembered in the master prompt file
// (records 199 and 200), where start-up reads it back into the catalogue's reader path.
//
// While the Reader is looked for and started, a notice says so on the main
// window's notice panel (Frame2 with Text9).
class ProductDocuments : public QObject
{
    Q_OBJECT
public:
    ProductDocuments(Catalogue& catalogue, Dialogs& dialogs, DriveC drive, ProgramStarter& starter);

    // OPNDOC: opens the document of the choice selected in List3, whose picture
    // number is given. Searches drive C: for the Reader first when no path is
    // known. A choice whose picture number is "00" has no document. A Reader or
    // document that is missing, or a Reader that cannot be started, is named in
    // a message.
    void OPNDOC(const QString& pictureNumber);

    // FNDACRO: searches drive C: breadth first for the Reader and remembers the
    // path found as the catalogue's reader path and in the master prompt file.
    void FNDACRO();

    // SRCHDIR: searches the folder at position `selected` of the queue List10:
    // a Reader there ends the search (GOTIT), its folders join the queue.
    void SRCHDIR();

    const DriveC& drive() const { return m_drive; }

    // The notice on show (Text9), and whether the panel is on show (Frame2).
    const QString& noticeText() const { return m_notice; }
    bool noticeVisible() const { return m_noticeVisible; }

    // The path of the Reader the search found; empty while none is found.
    QString GOTIT;

    // The directory queue of the search: folders of drive C: in the "C:\..." form,
    // each ending in "\", in the order they are searched.
    QStringList List10;
    int selected = 0;

    // Most folders the queue takes; a drive with more is searched that far.
    static constexpr int MaxQueuedFolders = 100000;

signals:
    // The notice was shown or hidden.
    void noticeChanged();

private:
    void showNotice(const QString& text);
    void hideNotice();
    void rememberReader();
    void forgetReader();
    void tell(const QString& text);

    Catalogue& m_catalogue;
    Dialogs& m_dialogs;
    DriveC m_drive;
    ProgramStarter& m_starter;
    QStringList m_realFolders;     // the real folder of each entry of List10
    QSet<QString> m_queuedFolders; // the folders in List10 as the system knows them, against link loops
    bool m_busy = false;
    QString m_notice;
    bool m_noticeVisible = false;
};

// The texts of prompt records 199 and 200 that hold a Reader path: its first
// 40 characters in 199 and the rest in 200, an empty 200 when it fits into 199.
// Start-up trims both texts and joins them, so where a blank at the join would
// be lost the path is split elsewhere. std::nullopt for a path that does not
// come back whole from the two records (too long, or with characters the code
// page cannot hold).
std::optional<std::pair<QByteArray, QByteArray>> readerPathTexts(const QString& path,
                                                                 const CodePage& codePage);

} // namespace vantora
