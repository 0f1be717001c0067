/*
 * Checks the platform error boundary: the dialog caption taken from an executable path, the full
 * stop added to error texts, and RunHandler catching what a handler raises and reporting it as one
 * error box. ScriptedDialogs records each dialog shown instead of displaying it.
 */
#include "ScriptedDialogs.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/core/Errors.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

TEST(ErrorBoundary, CaptionComesFromTheExecutableName)
{
    // Directory and everything from the first dot are dropped, then all letters after the first
    // are lowercased, while the first is kept: "ORTALIS.EXE" gives "Ortalis", "my_GEO" gives
    // "my_geo".
    EXPECT_EQ(platform::CaptionFromFileName("/opt/geo/Ortalis"), "Ortalis");
    EXPECT_EQ(platform::CaptionFromFileName("C:/geo/ORTALIS.EXE"), "Ortalis");
    EXPECT_EQ(platform::CaptionFromFileName("ortalis.v2.exe"), "ortalis");
    EXPECT_EQ(platform::CaptionFromFileName("my_GEO"), "my_geo");
}

TEST(ErrorBoundary, AppendsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    // A full stop is added after a letter; '?' sorts after '.', so "Що?" gains one, while '!'
    // sorts before it and '.' equals it, so those texts stay as they are.
    EXPECT_EQ(platform::ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(platform::ErrorBoxText("'a' is not a valid integer value"), "'a' is not a valid integer value.");
    EXPECT_EQ(platform::ErrorBoxText("Готово."), "Готово.");
    EXPECT_EQ(platform::ErrorBoxText("Що?"), "Що?.");
    EXPECT_EQ(platform::ErrorBoxText("кінець!"), "кінець!");
    EXPECT_EQ(platform::ErrorBoxText("Помилка"), "Помилка.");
}

TEST(ErrorBoundary, ShowsTheErrorBoxAndKeepsWhatTheHandlerChanged)
{
    ScriptedDialogs dialogs;
    int changed = 0;
    platform::RunHandler([&] {
        changed = 1;
        platform::RaiseDivisionByZero();
        changed = 2;
    });
    // The handler stops at the raise and what it changed before is not rolled back.
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "error");
    EXPECT_EQ(dialogs.Shown[0].Caption, platform::ApplicationTitle());
    EXPECT_EQ(dialogs.Shown[0].Text, "Floating point division by zero.");
}

TEST(ErrorBoundary, ShowsAMessageWholeEvenWithANulInIt)
{
    // A pasted text may carry a NUL; the conversion error quotes the text whole.
    ScriptedDialogs dialogs;
    // The literal is split so "\0" cannot join the '2' into one octal escape, and the length 3
    // keeps the NUL inside the string.
    const std::string text("1\0" "2", 3);
    platform::RunHandler([&] { platform::StrToInt(text); });
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Text, QString("'1") + QChar(0) + "2' is not a valid integer value.");
}
