/*
 * Turns skin text into a palette and a style sheet, and loads that text from a regular file of
 * limited size. ParseSkin walks the lines once, tracking the current section and rejecting
 * repeated sections and keys. Each [Colors] entry goes into one of three maps, chosen by its group
 * prefix, and everything after [Style] is taken verbatim. After the loop it checks the [Skin]
 * section, its Format and the required roles. BuildPalette then fills in omitted roles from the
 * given ones, copies the active colours into every group, and lays the inactive and disabled
 * overrides on top. Each fault returns at once with its line number.
 */
#include "app/appearance/SkinFile.h"

#include "platform/core/FileAccess.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <map>

namespace {

// Pairs a key as spelled in the file with its palette role; kRoles is searched by name while
// parsing and by role to name a missing required colour.
struct RoleName {
    const char* Name;
    QPalette::ColorRole Role;
};

constexpr std::array kRoles{
    RoleName{"Window", QPalette::Window},
    RoleName{"WindowText", QPalette::WindowText},
    RoleName{"Base", QPalette::Base},
    RoleName{"AlternateBase", QPalette::AlternateBase},
    RoleName{"Text", QPalette::Text},
    RoleName{"Button", QPalette::Button},
    RoleName{"ButtonText", QPalette::ButtonText},
    RoleName{"Highlight", QPalette::Highlight},
    RoleName{"HighlightedText", QPalette::HighlightedText},
    RoleName{"Light", QPalette::Light},
    RoleName{"Midlight", QPalette::Midlight},
    RoleName{"Mid", QPalette::Mid},
    RoleName{"Dark", QPalette::Dark},
    RoleName{"Shadow", QPalette::Shadow},
    RoleName{"BrightText", QPalette::BrightText},
    RoleName{"ToolTipBase", QPalette::ToolTipBase},
    RoleName{"ToolTipText", QPalette::ToolTipText},
    RoleName{"PlaceholderText", QPalette::PlaceholderText},
    RoleName{"Link", QPalette::Link},
    RoleName{"LinkVisited", QPalette::LinkVisited},
};

// Without these a skin can't say how the window, its fields, buttons, selection
// and text look.
constexpr std::array kRequired{QPalette::Window, QPalette::WindowText, QPalette::Base,      QPalette::Text,
                               QPalette::Button, QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText};

// The active colours are copied into each of these, so a role given once looks the same in all
// three groups unless overridden.
constexpr std::array kGroups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Case-insensitive linear match, so "window" and "WINDOW" both give QPalette::Window; an unknown
// name gives nullopt.
std::optional<QPalette::ColorRole> RoleByName(const QString& name)
{
    for (const RoleName& r : kRoles)
        if (name.compare(QLatin1String(r.Name), Qt::CaseInsensitive) == 0) return r.Role;
    return std::nullopt;
}

// Per-channel linear blend; with weight 0.5, black and white give a mid grey. Alpha is not
// blended, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double weightOfA)
{
    const double w = weightOfA;
    return QColor::fromRgbF(float(a.redF() * w + b.redF() * (1 - w)), float(a.greenF() * w + b.greenF() * (1 - w)),
                            float(a.blueF() * w + b.blueF() * (1 - w)));
}

// "#rrggbb" and nothing else. Read by hand: a regular expression compiled for it
// would cost the first frame more than the whole skin file.
std::optional<QColor> ParseColour(const QString& text)
{
    const auto hexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // The exact length of 7 and the leading '#' reject short forms such as "#fff" and names such
    // as "red", which QColor alone would accept.
    if (text.size() != 7 || text[0] != u'#' || !std::all_of(text.begin() + 1, text.end(), hexDigit)) return std::nullopt;
    return QColor(text);
}

using Colours = std::map<QPalette::ColorRole, QColor>;

// The roles a skin leaves out follow from those it gives.
QPalette BuildPalette(const Colours& active, const Colours& inactive, const Colours& disabled)
{
    // at() throws for an absent role, so this relies on ParseSkin having found every kRequired
    // role in the active map first.
    auto given = [&](QPalette::ColorRole role) { return active.at(role); };
    // Qt derives the bevel shades (light, midlight, mid, dark, shadow) from these two.
    QPalette palette(given(QPalette::Button), given(QPalette::Window));

    Colours full = active;
    // emplace inserts only when the role is absent, so a colour the skin gave always wins over its
    // fallback.
    auto fallback = [&](QPalette::ColorRole role, const QColor& colour) { full.emplace(role, colour); };
    for (QPalette::ColorRole shade : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                                      QPalette::Shadow})
        fallback(shade, palette.color(QPalette::Active, shade));
    fallback(QPalette::AlternateBase, Mix(given(QPalette::Base), given(QPalette::Window), 0.5));
    fallback(QPalette::ToolTipBase, given(QPalette::Base));
    fallback(QPalette::ToolTipText, given(QPalette::Text));
    fallback(QPalette::PlaceholderText, Mix(given(QPalette::Text), given(QPalette::Base), 0.5));
    fallback(QPalette::BrightText, given(QPalette::HighlightedText));
    fallback(QPalette::Link, given(QPalette::Highlight));
    // Read from full rather than active, so LinkVisited follows Link whether Link was given or
    // fell back to Highlight.
    fallback(QPalette::LinkVisited, full.at(QPalette::Link));

    for (QPalette::ColorGroup group : kGroups)
        for (const auto& [role, colour] : full) palette.setColor(group, role, colour);

    // Disabled captions fade halfway into what they stand on.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     Mix(full.at(QPalette::WindowText), full.at(QPalette::Window), 0.5));
    // For example, Text #000000 on Base #ffffff gives a mid grey for disabled text.
    palette.setColor(QPalette::Disabled, QPalette::Text, Mix(full.at(QPalette::Text), full.at(QPalette::Base), 0.5));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     Mix(full.at(QPalette::ButtonText), full.at(QPalette::Button), 0.5));

    // Explicit group keys come last, so they override both the copied active colours and the faded
    // disabled captions.
    for (const auto& [role, colour] : inactive) palette.setColor(QPalette::Inactive, role, colour);
    for (const auto& [role, colour] : disabled) palette.setColor(QPalette::Disabled, role, colour);
    return palette;
}

TSkinParseResult Fail(int line, const QString& why)
{
    return {std::nullopt, QString("line %1: %2").arg(line).arg(why)};
}

}  // namespace

TSkinParseResult ParseSkin(const QString& source)
{
    QString text = source;
    // A leading byte-order mark would stay in front of the first line, which would then start with
    // neither '[' nor ';'.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Dropping '\r' lets CRLF and LF files split into the same lines.
    text.remove('\r');
    const QStringList lines = text.split('\n');

    enum class Section { None, Skin, Colors };
    Section section = Section::None;
    QSet<QString> seenSections;
    QSet<QString> seenKeys;
    TSkin skin;
    Colours active, inactive, disabled;
    QString format;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        const QString line = lines[i].trimmed();
        // Only whole lines starting with ';' are comments; a ';' after a value stays part of the
        // value.
        if (line.isEmpty() || line.startsWith(';')) continue;

        if (line.startsWith('[')) {
            if (!line.endsWith(']')) return Fail(lineNo, "a section name must end with \"]\"");
            // Lower-cased, so [SKIN] and [skin] are the same section, also for the duplicate
            // check.
            const QString name = line.mid(1, line.size() - 2).trimmed().toLower();
            if (seenSections.contains(name)) return Fail(lineNo, QString("section [%1] appears twice").arg(name));
            seenSections.insert(name);
            if (name == "skin") {
                section = Section::Skin;
            } else if (name == "colors") {
                section = Section::Colors;
            } else if (name == "style") {
                // Everything after this line is the style sheet, exactly as written.
                skin.StyleSheet = lines.mid(i + 1).join('\n').trimmed();
                // Later lines are never checked as keys or sections. The checks after the loop
                // still run.
                break;
            } else {
                // The message shows the name as written, not lower-cased.
                return Fail(lineNo, QString("unknown section [%1]").arg(line.mid(1, line.size() - 2).trimmed()));
            }
            continue;
        }

        // Splits at the first '=', so a value may itself contain '='.
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) return Fail(lineNo, "expected \"name = value\"");
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key.isEmpty()) return Fail(lineNo, "a name is missing before \"=\"");
        if (section == Section::None) return Fail(lineNo, "a value outside any section");

        // Duplicate keys are found case-insensitively within a section. "Text" and "Disabled.Text"
        // have different ids, so both may be given.
        const QString keyId = (section == Section::Skin ? "skin." : "colors.") + key.toLower();
        if (seenKeys.contains(keyId)) return Fail(lineNo, QString("\"%1\" is given twice").arg(key));
        seenKeys.insert(keyId);

        if (section == Section::Skin) {
            if (key.compare("Format", Qt::CaseInsensitive) == 0)
                format = value;
            else if (key.compare("Title", Qt::CaseInsensitive) == 0)
                skin.Title = value;
            else
                return Fail(lineNo, QString("unknown name \"%1\" in [Skin]").arg(key));
            continue;
        }

        // Without a prefix a key sets the active group. Both prefixes are 9 characters long, so
        // "Disabled.Text" leaves "Text".
        Colours* target = &active;
        QString roleName = key;
        if (key.startsWith("Disabled.", Qt::CaseInsensitive)) {
            target = &disabled;
            roleName = key.mid(9);
        } else if (key.startsWith("Inactive.", Qt::CaseInsensitive)) {
            target = &inactive;
            roleName = key.mid(9);
        }
        const std::optional<QPalette::ColorRole> role = RoleByName(roleName);
        if (!role) return Fail(lineNo, QString("unknown colour role \"%1\"").arg(key));
        const std::optional<QColor> colour = ParseColour(value);
        if (!colour) return Fail(lineNo, QString("\"%1\" is no colour of the form #RRGGBB").arg(value));
        (*target)[*role] = *colour;
    }

    // A file with [Colors] but no [Skin] gets this far and fails here, with no line number.
    if (!seenSections.contains("skin")) return {std::nullopt, "the [Skin] section is missing"};
    if (format.isEmpty()) return {std::nullopt, "the [Skin] section does not give the Format"};
    // Compared as text after trimming, so "1.0" is rejected.
    if (format != "1") return {std::nullopt, QString("format %1 is not known; this program reads format 1").arg(format)};
    // The first missing role in kRequired order is reported. find_if always finds it, because each
    // kRequired role also appears in kRoles.
    for (QPalette::ColorRole role : kRequired) {
        if (active.count(role)) continue;
        const auto it = std::find_if(kRoles.begin(), kRoles.end(), [role](const RoleName& r) { return r.Role == role; });
        return {std::nullopt, QString("the colour %1 is missing").arg(it->Name)};
    }
    skin.Palette = BuildPalette(active, inactive, disabled);
    return {std::move(skin), {}};
}

TSkinParseResult LoadSkinFile(const QString& path)
{
    // Only a regular file: a FIFO of the skin's name would keep the start waiting.
    const platform::TFileRead file = platform::ReadRegularFile(path, MaxSkinFileSize);
    if (file.Failure) {
        using K = platform::TFileFailure::TKind;
        // The failures are sorted into a missing file, a file over MaxSkinFileSize, and any other
        // read fault.
        if (file.Failure->Kind == K::System && file.Failure->Errno == ENOENT)
            return {std::nullopt, QString("no file \"%1\"").arg(path)};
        if (file.Failure->Kind == K::TooLarge) return {std::nullopt, QString("\"%1\" is too large for a skin").arg(path)};
        return {std::nullopt, QString("\"%1\" can't be read").arg(path)};
    }
    TSkinParseResult result = ParseSkin(QString::fromUtf8(file.Data));
    if (!result.Value) result.Error = path + ", " + result.Error;
    return result;
}
