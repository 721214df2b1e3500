/*
 * Maps the font names of the design to faces of this machine, trying the named faces, then a
 * metric twin that is installed or can be loaded from a known folder, then the system's
 * fixed-pitch or general font. choose() makes that decision, and resolve() caches it by lower-case
 * name with a measured fixed-pitch flag, builds the QFont at the requested size and logs the
 * outcome the first time only. Face files are recorded in a process-wide table so each goes to
 * Qt's font database once.
 */
#include "platform/fonts/DesignFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cmath>

namespace vantora {

namespace {

Q_LOGGING_CATEGORY(lcFonts, "vantora.fonts", QtInfoMsg)

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the font system has a family of this name (any foundry).
bool listed(const QString& family)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families) {
        // Each listed family is compared with its bracketed foundry removed.
        if (sameName(plainFamily(f), family))
            return true;
    }
    return false;
}

// The family Qt draws with when asked for this one.
QString matchedFamily(const QFont& font)
{
    return plainFamily(QFontInfo(font).family());
}

// Whether asking for the family gives that very family.
bool available(const QString& family)
{
    // Being listed is not enough: Qt may still match another family for the name, and then the
    // face does not count.
    return !family.isEmpty() && listed(family) && sameName(matchedFamily(QFont(family)), family);
}

// Whether every character of the font is as wide as every other, measured
// rather than taken from the face's own flag, which some faces set wrongly.
bool measuresFixedPitch(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
    if (width <= 0)
        return false;
    for (const QChar c : QStringLiteral("iW .lM|")) {
        // The tolerance is one percent of the width of '0': with a '0' 7.2 wide, each test
        // character must measure between 7.128 and 7.272.
        if (std::abs(metrics.horizontalAdvance(c) - width) > width / 100)
            return false;
    }
    return true;
}

// The face files this process has given to Qt, and the families each holds:
// Qt's font database is one per process, so a file is added to it only once.
QHash<QString, QStringList>& loadedFiles()
{
    static QHash<QString, QStringList> files;
    return files;
}

QStringList load(const QString& path)
{
    QHash<QString, QStringList>& files = loadedFiles();
    const auto known = files.constFind(path);
    // A file seen before returns the families found then, an empty list too when Qt refused it, so
    // a failed file is not tried again.
    if (known != files.constEnd())
        return *known;
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    files.insert(path, families);
    return families;
}

} // namespace

QString plainFamily(const QString& family)
{
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    // For example "Sans [Foundry]" gives "Sans"; a name without " [" comes back unchanged.
    return bracket < 0 ? family : family.left(bracket);
}

QString ResolvedFont::description() const
{
    // Four significant digits: 10 gives "10", 8.25 gives "8.25".
    const QString size = QString::number(font.pointSizeF(), 'g', 4);
    switch (kind) {
    case Kind::Original:
        return QStringLiteral("%1 %2 pt: %3").arg(name, size, face);
    case Kind::Twin:
        return QStringLiteral("%1 %2 pt: %3, which has its widths and heights%4")
            .arg(name, size, face,
                 file.isEmpty() ? QString() : QStringLiteral(" (loaded from %1)").arg(file));
    case Kind::Substitute:
        break;
    }
    return QStringLiteral("%1 %2 pt: no face with its widths and heights is installed; drawn in %3%4")
        .arg(name, size, face, fixedPitch ? QString() : QStringLiteral(", whose characters differ in width"));
}

QList<DesignFonts::Face> DesignFonts::standardFaces()
{
    const auto files = [](const QString& stem) {
        // The regular face comes first; choose() takes the first file to decide whether a folder
        // holds the twin.
        return QStringList{stem + QStringLiteral("-Regular.ttf"), stem + QStringLiteral("-Bold.ttf"),
                           stem + QStringLiteral("-Italic.ttf"), stem + QStringLiteral("-BoldItalic.ttf")};
    };
    return {
        {{QStringLiteral("Courier"), QStringLiteral("Courier New")},
         {QStringLiteral("Courier New")},
         QStringLiteral("Liberation Mono"),
         files(QStringLiteral("LiberationMono")),
         true},
        {{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")},
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")},
         QStringLiteral("Liberation Sans"),
         files(QStringLiteral("LiberationSans")),
         false},
        {{QStringLiteral("Arial")},
         {QStringLiteral("Arial")},
         QStringLiteral("Liberation Sans"),
         files(QStringLiteral("LiberationSans")),
         false},
    };
}

QStringList DesignFonts::standardTwinFolders()
{
    return {QStringLiteral("/usr/share/fonts/truetype/liberation2"),
            QStringLiteral("/usr/share/fonts/truetype/liberation")};
}

DesignFonts::DesignFonts() : DesignFonts(standardFaces(), standardTwinFolders()) {}

DesignFonts::DesignFonts(QList<Face> faces, QStringList twinFolders)
    : m_faces(std::move(faces)), m_folders(std::move(twinFolders))
{
}

DesignFonts::Choice DesignFonts::choose(const QString& name) const
{
    const Face* face = nullptr;
    for (const Face& f : m_faces) {
        for (const QString& n : f.names) {
            // There is no break: when several faces list the name, the last one in the table is
            // used.
            if (sameName(n, name))
                face = &f;
        }
    }

    Choice choice;
    if (!face) {
        // A name the design table does not know: as it stands.
        choice.family = matchedFamily(QFont(name));
        // An unknown name counts as Original only when Qt matches that very family; whatever else
        // Qt gives is a Substitute.
        choice.kind =
            sameName(choice.family, name) ? ResolvedFont::Kind::Original : ResolvedFont::Kind::Substitute;
        return choice;
    }

    for (const QString& original : face->originals) {
        if (available(original))
            return Choice{original, ResolvedFont::Kind::Original, QString(), false, false};
    }
    if (available(face->twin))
        return Choice{face->twin, ResolvedFont::Kind::Twin, QString(), false, false};
    for (const QString& folder : m_folders) {
        // value(0) yields an empty name on an empty list, so the path can be built before the
        // emptiness check without going out of range.
        const QString regular = QDir(folder).filePath(face->twinFiles.value(0));
        if (face->twinFiles.isEmpty() || !QFileInfo(regular).isFile())
            continue;
        // Every style file present in the folder is loaded, not only the regular one, so bold and
        // italic text use the twin too.
        for (const QString& file : face->twinFiles) {
            const QString path = QDir(folder).filePath(file);
            if (QFileInfo(path).isFile())
                load(path);
        }
        // The regular file was loaded just above, so this call returns its cached families; the
        // twin must be in that file and then also be matched by Qt.
        if (load(regular).contains(face->twin, Qt::CaseInsensitive) && available(face->twin)) {
            qCInfo(lcFonts).noquote() << face->twin << "is not installed; loaded from" << regular;
            return Choice{face->twin, ResolvedFont::Kind::Twin, regular, false, false};
        }
    }

    // Neither the face nor its twin: the system's own font stands in.
    if (face->monospaced) {
        choice.systemFixedFont = true;
        // A flag, not only the family, records the system fixed font, so resolve() rebuilds it
        // with QFontDatabase::systemFont and keeps its other attributes.
        choice.family = matchedFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    } else {
        choice.family = matchedFamily(QGuiApplication::font());
    }
    choice.kind = ResolvedFont::Kind::Substitute;
    return choice;
}

ResolvedFont DesignFonts::resolve(const QString& name, double pointSize) const
{
    const QString key = name.toLower();
    auto chosen = m_chosen.find(key);
    const bool first = chosen == m_chosen.end();
    if (first) {
        Choice choice = choose(name);
        QFont probe = choice.systemFixedFont ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                             : QFont(choice.family);
        // Fixed pitch is measured at a fixed 12 points, so the flag does not depend on the size of
        // the first request.
        probe.setPointSizeF(12);
        choice.fixedPitch = measuresFixedPitch(probe);
        chosen = m_chosen.insert(key, choice);
    }
    // Later requests for the same name in any case, such as "courier" after "Courier", reuse this
    // choice without choosing or measuring again.
    const Choice& choice = *chosen;

    ResolvedFont result;
    result.name = name;
    result.kind = choice.kind;
    result.file = choice.file;
    result.fixedPitch = choice.fixedPitch;
    result.font =
        choice.systemFixedFont ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(choice.family);
    if (pointSize > 0)
        result.font.setPointSizeF(pointSize);
    result.face = choice.family;

    // Logged once per name: at debug level when the metrics match, as a warning when a substitute
    // stands in.
    if (first) {
        if (result.sameMetrics())
            qCDebug(lcFonts).noquote() << result.description();
        else
            qCWarning(lcFonts).noquote() << result.description();
    }
    return result;
}

} // namespace vantora
