#include "platform/widgets/WindowFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

QFont WindowFont()
{
#ifdef Q_OS_WIN
    // Windows keeps "MS Sans Serif" as a bitmap face in a few sizes only, which
    // neither fits 11 pixels nor scales with the display; "Microsoft Sans Serif"
    // is its outline twin with the same widths. Tahoma, then Segoe UI, where even
    // that is missing (Wine): without a stand-in the fallback is a serif face.
    static const QString family = QStringLiteral("Microsoft Sans Serif");
    static const QStringList standIns = {"Tahoma", "Segoe UI"};
#else
    static const QString family = QStringLiteral("MS Sans Serif");
    static const QStringList standIns = {"DejaVu Sans Condensed", "DejaVu Sans"};
#endif
    // The first of them the system has, asked for by its own name: a face that is
    // missing sends the font system through its stand-ins script by script, which
    // costs the first frame about a millisecond. With none of them installed, the
    // substitutions still lead the font system to the nearest.
    static const QString chosen = [] {
        QFont::insertSubstitutions(family, standIns);
        const QStringList installed = QFontDatabase::families();
        for (const QString& name : QStringList{family} + standIns)
            if (installed.contains(name, Qt::CaseInsensitive)) return name;
        return family;
    }();
    QFont font(chosen);
    font.setPixelSize(11);
    return font;
}

void LoadBundledFonts()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

}  // namespace platform
