#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantora {

// A font name of the design ("Courier", "MS Sans Serif") as it was resolved to
// a face of this machine.
struct ResolvedFont
{
    enum class Kind {
        Original,   // the named face itself (on Windows, or where it is installed)
        Twin,       // a face made with the same widths and heights (Liberation Mono for Courier New)
        Substitute, // neither is to be had: another face, whose widths may differ
    };

    QFont font;   // the face at the size asked for
    QString name; // the design name as asked for
    QString face; // the family Qt matched and draws with
    Kind kind = Kind::Substitute;
    QString file;            // the face file loaded for it, when it was loaded from a file
    bool fixedPitch = false; // every character of the face is as wide as every other

    bool sameMetrics() const { return kind != Kind::Substitute; }
    // "Courier 10 pt: Liberation Mono (same widths and heights as Courier New)", for the log.
    QString description() const;
};

// Resolves the font names of the design to faces with the same widths and
// heights, by name and never through the font system's generic substitution:
// "Courier" and "Courier New" to Courier New, else Liberation Mono; "MS Sans
// Serif" to Microsoft Sans Serif or MS Sans Serif, else Liberation Sans; "Arial"
// to Arial, else Liberation Sans. A face counts only when it is the family that
// Qt actually matches for it. A twin face that the font system does not list is
// loaded from its file in the known font folders (Debian's fonts-liberation2
// and fonts-liberation). Where no such face is to be had, the system's fixed-
// pitch font (for the monospaced names) or its general font stands in, and the
// log says so. Other names are asked for as they stand.
//
// Needs a QGuiApplication. The printed pages and the windows share it.
class DesignFonts
{
public:
    // A design face: the names that ask for it, the faces that are it, and its twin.
    struct Face
    {
        QStringList names;     // design names, compared without regard to case
        QStringList originals; // the face itself, first choice first
        QString twin;          // family of the twin face
        QStringList twinFiles; // file names of the twin's regular, bold and italic faces
        bool monospaced = false;
    };

    // The design's faces and the folders where Debian puts their twins.
    DesignFonts();
    // Other faces and folders (tests: a twin that no machine has, no folders).
    DesignFonts(QList<Face> faces, QStringList twinFolders);

    static QList<Face> standardFaces();
    static QStringList standardTwinFolders();

    // The face for a design name at a size in points. An empty name or a size
    // of 0 or less is an error of the caller and gives the general font.
    ResolvedFont resolve(const QString& name, double pointSize) const;
    QFont font(const QString& name, double pointSize) const { return resolve(name, pointSize).font; }

private:
    struct Choice
    {
        QString family;
        ResolvedFont::Kind kind = ResolvedFont::Kind::Substitute;
        QString file;
        bool systemFixedFont = false; // the system's fixed-pitch font stands in
        bool fixedPitch = false;
    };
    Choice choose(const QString& name) const;

    QList<Face> m_faces;
    QStringList m_folders;
    mutable QHash<QString, Choice> m_chosen; // by lower-case design name
};

// The family of a font as Qt reports it, without the foundry Qt adds in
// brackets when two foundries make a family of that name.
QString plainFamily(const QString& family);

} // namespace vantora
