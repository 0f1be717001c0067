/*
 * Tests TSkinManager, which stores a skin directory, a skin name and an on/off switch. While it is
 * on, it loads "<name>.asz" from that directory and applies the skin's palette, style sheet and
 * style to the whole application. The fixture writes two good skins and a broken one into a
 * temporary directory. It then switches the application to the "Windows" style and records that
 * plain palette and style, to compare against after a failure, after switching off and after the
 * manager is destroyed. The tests also check SkinChanged emissions, SkinApplied, LastError and
 * SkinFilePath.
 */
#include "SkinTexts.h"
#include "app/appearance/SkinManager.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each skin gets a distinct Window colour, so WindowColour shows which skin is in effect.
const QColor kAqua("#207080");
const QColor kRose("#c05070");
const QString kAquaSheet = "QPushButton { border: 1px solid palette(dark); }";

class SkinManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WriteTextFile(dir.filePath("Aqua.asz"), SkinText(kAqua.name(), kAquaSheet));
        WriteTextFile(dir.filePath("Rose.asz"), SkinText(kRose.name()));
        WriteTextFile(dir.filePath("Broken.asz"), "[Skin]\nFormat = 1\n[Colors]\nWindow = pink\n");
        // A plain look in another style than the skins' shows that the style comes back too.
        startStyle = QApplication::style()->name();
        // The skins bring the Fusion style (checked in EachNameSetWhileOnLoadsThatSkin), so a
        // plain look in "Windows" shows whether the old style is put back.
        QApplication::setStyle("Windows");
        plain = QApplication::palette();
        plainStyle = QApplication::style()->name();
        // The button is owned by window, which deletes it; none of these widgets is ever shown.
        button = new QPushButton("Гаразд", &window);
    }

    void TearDown() override
    {
        // The manager goes first, so its own restoring of the plain look happens before the style
        // the test run started with is set back.
        manager.reset();
        QApplication::setStyle(startStyle);
    }

    // The colour every window shows now; both windows and the control (none of
    // them ever shown) must agree on it.
    QColor WindowColour() const
    {
        const QColor colour = window.palette().color(QPalette::Window);
        // A skin is applied application-wide, so a second top-level widget and a child control
        // must show the same colour as window.
        EXPECT_EQ(other.palette().color(QPalette::Window), colour);
        EXPECT_EQ(button->palette().color(QPalette::Window), colour);
        return colour;
    }

    void SwitchOn(const QString& name)
    {
        // Switching off first makes the directory and name be stored without loading, so the final
        // SetActive(true) loads exactly once with both in place.
        manager->SetActive(false);
        manager->SetSkinDirectory(dir.path());
        manager->SetSkinName(name);
        manager->SetActive(true);
    }

    void ExpectPlainLook() const
    {
        EXPECT_FALSE(manager->SkinApplied());
        EXPECT_EQ(WindowColour(), plain.color(QPalette::Window));
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), plain.color(QPalette::ButtonText));
        EXPECT_TRUE(qApp->styleSheet().isEmpty());
        EXPECT_EQ(QApplication::style()->name(), plainStyle);
    }

    QTemporaryDir dir;
    QPalette plain;
    QString plainStyle;
    QString startStyle;
    QWidget window;
    QWidget other;
    QPushButton* button = nullptr;
    // Built when the fixture is constructed, before SetUp changes the style.
    std::unique_ptr<TSkinManager> manager = std::make_unique<TSkinManager>();
};

TEST_F(SkinManagerTest, SwitchingOnRestylesEveryWindowAtOnce)
{
    // The spy exists before any setter runs, so its count covers every emission.
    QSignalSpy changed(manager.get(), &TSkinManager::SkinChanged);
    manager->SetSkinDirectory(dir.path());
    manager->SetSkinName("Aqua");
    // While off, the settings are only stored.
    EXPECT_EQ(changed.count(), 0);
    ExpectPlainLook();

    // Switching on is what loads the stored name, with a single SkinChanged.
    manager->SetActive(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(manager->SkinApplied());
    EXPECT_TRUE(manager->LastError().isEmpty());
    EXPECT_EQ(WindowColour(), kAqua);
    // #101010 is the button text in SkinText's skin, so the skin's palette reached the control's
    // ButtonText role.
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor("#101010"));
    EXPECT_EQ(qApp->styleSheet(), kAquaSheet);
    // The path is the directory, the platform separator, the name and the ".asz" suffix.
    EXPECT_EQ(manager->SkinFilePath(), dir.path() + QDir::separator() + "Aqua.asz");
}

TEST_F(SkinManagerTest, EachNameSetWhileOnLoadsThatSkin)
{
    SwitchOn("Aqua");
    QSignalSpy changed(manager.get(), &TSkinManager::SkinChanged);
    // While the manager is on, each new name loads at once. Rose has no [Style], so Aqua's sheet
    // is cleared rather than kept.
    manager->SetSkinName("Rose");
    EXPECT_EQ(WindowColour(), kRose);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    manager->SetSkinName("Aqua");
    EXPECT_EQ(WindowColour(), kAqua);
    EXPECT_EQ(qApp->styleSheet(), kAquaSheet);
    // Switching on again while on, or a new folder, loads nothing by itself.
    manager->SetActive(true);
    manager->SetSkinDirectory(dir.filePath("elsewhere"));
    // Only the two names emitted SkinChanged; SetActive(true) while already on and a new directory
    // emitted nothing and changed nothing.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(WindowColour(), kAqua);
}

TEST_F(SkinManagerTest, ASkinThatCanNotBeLoadedLeavesThePlainLook)
{
    struct Case {
        QString Directory;
        QString Name;
        QString Error;
    };
    // Each case starts from Aqua applied. A load that fails must drop back to the plain look
    // instead of keeping Aqua, leave the manager Active and give the reason in LastError.
    const Case cases[] = {
        {dir.filePath("no such folder"), "Aqua", "no skin folder"},
        {dir.path(), "Missing", "Missing.asz"},
        {dir.path(), "Broken", "line 4"},
        {dir.path(), "", "no skin is named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString() + " in " + c.Directory.toStdString());
        SwitchOn("Aqua");
        ASSERT_EQ(WindowColour(), kAqua);
        manager->SetSkinDirectory(c.Directory);
        // A failed load is reported only through LastError; no exception leaves SetSkinName.
        EXPECT_NO_THROW(manager->SetSkinName(c.Name));
        EXPECT_TRUE(manager->Active());
        EXPECT_TRUE(manager->LastError().contains(c.Error)) << manager->LastError().toStdString();
        ExpectPlainLook();
    }
    // The start-up order with a missing folder: nothing goes on, nothing throws.
    manager = std::make_unique<TSkinManager>();
    manager->SetActive(false);
    manager->SetSkinDirectory(dir.filePath("skins"));
    manager->SetSkinName("BlueGauze");
    EXPECT_NO_THROW(manager->SetActive(true));
    ExpectPlainLook();
}

TEST_F(SkinManagerTest, SwitchingOffOrEndingPutsThePlainLookBack)
{
    SwitchOn("Aqua");
    // Switching off restores the plain look. A name set while off is only stored, and it loads at
    // the next switch-on.
    manager->SetActive(false);
    ExpectPlainLook();
    manager->SetSkinName("Rose");
    ExpectPlainLook();

    manager->SetActive(true);
    EXPECT_EQ(WindowColour(), kRose);
    // Destroying a manager with a skin applied restores the plain look, and a new manager applies
    // nothing by itself.
    manager.reset();
    manager = std::make_unique<TSkinManager>();
    ExpectPlainLook();
}

}  // namespace
