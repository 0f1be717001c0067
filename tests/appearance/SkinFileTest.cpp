/*
 * Tests the skin reader. ParseSkin turns INI-like text into a TSkinParseResult that holds either a
 * Value (title, palette, style sheet) or an Error naming the line and the reason. LoadSkinFile
 * reads a file, passes its text to that parser and puts the file's path in front of any fault.
 * Skin texts come from SkinText and are written with WriteTextFile, both from SkinTexts.h. The
 * tests cover case-insensitive names, roles derived when a skin leaves them out, each refusal
 * reason, the size limit and special files.
 */
#include "SkinTexts.h"
#include "app/appearance/SkinFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(ParseSkin, ReadsColoursTitleAndStyleSheet)
{
    // The text opens with a byte order mark and mixes CRLF and LF endings, padded values and
    // lower-case names, so the parser has to drop the mark, trim each line and match names without
    // regard to case. A ';' line counts as a comment before [Style], but inside [Style] the same
    // text is kept.
    const QString text = QString(QChar(0xFEFF)) +
                         "; a comment line\r\n"
                         "[skin]\r\n"
                         "  format = 1  \r\n"
                         "Title = Морська хвиля\r\n"
                         "\r\n"
                         "[Colors]\r\n"
                         "window = #1A2b3C\r\n"
                         "WindowText=#ffffff\r\n"
                         "Base = #000000\nText = #ffffff\nButton = #303030\nButtonText = #ffffff\n"
                         "Highlight = #00aaff\nHighlightedText = #000000\n"
                         "Disabled.Text = #777777\n"
                         "Inactive.Highlight = #336699\n"
                         "[Style]\n"
                         "QPushButton { border: 1px solid palette(dark); } ; not a comment here\n"
                         "[not a section]\n";
    const TSkinParseResult result = ParseSkin(text);
    ASSERT_TRUE(result.Value) << result.Error.toStdString();
    const TSkin& skin = *result.Value;
    EXPECT_EQ(skin.Title, "Морська хвиля");
    // A role written without a prefix, such as Window, fills all three colour groups. A
    // "Disabled." or "Inactive." prefix sets only that group, which is why Active Highlight is
    // #00aaff while Inactive Highlight is #336699.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // QColor compares by value, so the mixed-case #1A2b3C from the file equals #1a2b3c.
        EXPECT_EQ(skin.Palette.color(group, QPalette::Window), QColor("#1a2b3c"));
        EXPECT_EQ(skin.Palette.color(group, QPalette::Base), QColor("#000000"));
    }
    EXPECT_EQ(skin.Palette.color(QPalette::Disabled, QPalette::Text), QColor("#777777"));
    EXPECT_EQ(skin.Palette.color(QPalette::Active, QPalette::Highlight), QColor("#00aaff"));
    EXPECT_EQ(skin.Palette.color(QPalette::Inactive, QPalette::Highlight), QColor("#336699"));
    // Everything after [Style] is kept verbatim, including the ';' text and the bracketed line,
    // which is not read as a section; only the final line break is dropped.
    EXPECT_EQ(skin.StyleSheet,
              "QPushButton { border: 1px solid palette(dark); } ; not a comment here\n[not a section]");
}

TEST(ParseSkin, DerivesTheRolesASkinLeavesOut)
{
    // SkinText gives a minimal valid skin whose Window colour is its first argument; the error
    // cases below edit its "Window = #e0e0e0" line.
    const TSkinParseResult result = ParseSkin(SkinText("#e0e0e0"));
    ASSERT_TRUE(result.Value) << result.Error.toStdString();
    const QPalette& p = result.Value->Palette;
    // The skin does not give Link, ToolTipBase or ToolTipText, so the parser copies them from
    // Highlight, Base and Text.
    EXPECT_EQ(p.color(QPalette::Link), p.color(QPalette::Highlight));
    EXPECT_EQ(p.color(QPalette::ToolTipBase), p.color(QPalette::Base));
    EXPECT_EQ(p.color(QPalette::ToolTipText), p.color(QPalette::Text));
    // Halfway between #fafafa and #e0e0e0.
    EXPECT_EQ(p.color(QPalette::AlternateBase), QColor("#ededed"));
    // Disabled captions fade halfway into their background: #101010 on #d0d0d0.
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), QColor("#707070"));
    // Only the Disabled group fades; the Active caption keeps the skin's own #101010. The halfway
    // mix is taken per channel: (0x10 + 0xd0) / 2 = 112 = 0x70, and above it (0xfa + 0xe0) / 2 =
    // 237 = 0xed.
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), QColor("#101010"));
    // Bevel shades follow the button colour, lighter and darker.
    EXPECT_GT(p.color(QPalette::Light).lightness(), p.color(QPalette::Button).lightness());
    EXPECT_LT(p.color(QPalette::Dark).lightness(), p.color(QPalette::Button).lightness());
    // A skin with no [Style] section gets an empty style sheet, not an error.
    EXPECT_TRUE(result.Value->StyleSheet.isEmpty());
}

TEST(ParseSkin, RefusesFaultyTextWithTheReason)
{
    const QString good = SkinText("#e0e0e0");
    auto replaced = [&](const QString& from, const QString& to) { return QString(good).replace(from, to); };
    struct Case {
        QString Text;
        QString Error;
    };
    // Expected errors are fragments matched with contains. The duplicate cases show that names and
    // sections are compared without case: "window" clashes with "Window", and the second [Skin] is
    // reported as [skin]. The "#e0e0еe" case hides a non-Latin letter that looks like a hex digit.
    const Case cases[] = {
        {"", "the [Skin] section is missing"},
        {replaced("Format = 1\n", ""), "does not give the Format"},
        {replaced("Format = 1", "Format = 2"), "format 2 is not known"},
        {replaced("Window = #e0e0e0", "Window = #e0e0e"), "line 5: \"#e0e0e\" is no colour"},
        {replaced("Window = #e0e0e0", "Window = grey"), "line 5: \"grey\" is no colour"},
        {replaced("Window = #e0e0e0", "Window = #e0e0g0"), "line 5: \"#e0e0g0\" is no colour"},
        {replaced("Window = #e0e0e0", "Window = #e0e0e00"), "line 5: \"#e0e0e00\" is no colour"},
        {replaced("Window = #e0e0e0", "Window = #e0e0еe"), "line 5: \"#e0e0еe\" is no colour"},
        {replaced("Window = #e0e0e0", "Windw = #e0e0e0"), "line 5: unknown colour role \"Windw\""},
        {replaced("Window = #e0e0e0", "Disabled.Nothing = #e0e0e0"), "line 5: unknown colour role"},
        {replaced("[Colors]", "[Colours]"), "line 4: unknown section [Colours]"},
        {replaced("[Colors]", "[Colors"), "line 4: a section name must end"},
        {replaced("[Skin]\n", "Format = 1\n[Skin]\n"), "line 1: a value outside any section"},
        {replaced("Window = #e0e0e0", "Window #e0e0e0"), "line 5: expected \"name = value\""},
        {replaced("Window = #e0e0e0", "= #e0e0e0"), "line 5: a name is missing"},
        {good + "window = #ffffff\n", "line 13: \"window\" is given twice"},
        {good + "[Skin]\n", "line 13: section [skin] appears twice"},
        {replaced("HighlightedText = #ffffff\n", ""), "the colour HighlightedText is missing"},
        {replaced("Format = 1", "Format = 1\nAuthor = me"), "line 3: unknown name \"Author\" in [Skin]"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE prints the whole case text with any failure, which tells the cases apart.
        SCOPED_TRACE(c.Text.toStdString());
        const TSkinParseResult result = ParseSkin(c.Text);
        // A refused text must carry no Value at all, not a partly filled skin.
        EXPECT_FALSE(result.Value);
        EXPECT_TRUE(result.Error.contains(c.Error)) << result.Error.toStdString();
    }
}

TEST(LoadSkinFile, ReadsUtf8AndNamesTheFileInItsFaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("Good.asz");
    // The Cyrillic title has to come back unchanged, which checks that the file is decoded as
    // UTF-8.
    WriteTextFile(good, SkinText("#00ff00").replace("Format = 1", "Format = 1\nTitle = Зелень"));
    const TSkinParseResult loaded = LoadSkinFile(good);
    ASSERT_TRUE(loaded.Value) << loaded.Error.toStdString();
    EXPECT_EQ(loaded.Value->Title, "Зелень");

    // Even a missing file gives an error that names it.
    EXPECT_TRUE(LoadSkinFile(dir.filePath("None.asz")).Error.contains("None.asz"));

    const QString bad = dir.filePath("Bad.asz");
    WriteTextFile(bad, "[Skin]\nFormat = 1\n[Colors]\nWindow = blue\n");
    const TSkinParseResult broken = LoadSkinFile(bad);
    EXPECT_FALSE(broken.Value);
    EXPECT_TRUE(broken.Error.startsWith(bad + ", line 4")) << broken.Error.toStdString();

    const QString huge = dir.filePath("Huge.asz");
    // The padding is semicolons, which would parse as comment lines, so the only reason left to
    // refuse the file is its size: a valid skin plus MaxSkinFileSize more characters exceeds the
    // limit.
    WriteTextFile(huge, SkinText("#00ff00") + QString(MaxSkinFileSize, ';'));
    EXPECT_TRUE(LoadSkinFile(huge).Error.contains("too large"));

    // A FIFO or a device under a skin's name is refused, not waited on or read without end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Fifo.asz")).constData(), 0600), 0);
    // QFile::link makes a symbolic link, here to /dev/zero, a character device that never ends.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("Zero.asz")));
    for (const char* name : {"Fifo.asz", "Zero.asz"}) {
        SCOPED_TRACE(name);
        const TSkinParseResult special = LoadSkinFile(dir.filePath(name));
        EXPECT_FALSE(special.Value);
        // Both special files get the message an unreadable file gets: the quoted path followed by
        // "can't be read".
        EXPECT_EQ(special.Error, "\"" + dir.filePath(name) + "\" can't be read");
    }
}
