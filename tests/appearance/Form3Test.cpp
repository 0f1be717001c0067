/*
 * Tests the skin chooser against a temporary executable folder. Each test points the program
 * folder there and resets the vertex store. It then writes skin files that differ only in window
 * colour, starts the skin manager in the main window's order and creates the chooser.
 * ScriptedDialogs collects the message boxes shown in Shown, so a test can require none or exactly
 * one. The checks cover the list contents, switching by click and by arrow key, and both a missing
 * and an empty skins folder.
 */
#include "ScriptedDialogs.h"
#include "SkinTexts.h"
#include "app/appearance/Form3.h"
#include "app/appearance/ProgramFolder.h"
#include "app/appearance/SkinManager.h"
#include "app/state/VertexStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor kAqua("#2a8a9a");
const QColor kBlue("#dce7f3");
const QColor kNight("#1b2536");

class Form3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exeFolder.isValid());
        SetExecutableFolder(exeFolder.path());
        skins = exeFolder.filePath("skins");
        ResetVertexStore();
    }
    void TearDown() override
    {
        // The form is destroyed while the manager is still on; only then is the engine switched
        // off and the folder setting cleared for the next test.
        form.reset();
        manager.SetActive(false);
        SetExecutableFolder({});
    }

    void MakeSkins()
    {
        QDir(exeFolder.path()).mkdir("skins");
        // Each skin has its own window colour, so the palette after a switch shows which file is
        // on. Night.Blue.asz tests a dot inside a name, and readme.txt tests that the mask leaves
        // other files out.
        WriteTextFile(skins + "/BlueGauze.asz", SkinText(kBlue.name()));
        WriteTextFile(skins + "/Aqua.asz", SkinText(kAqua.name()));
        WriteTextFile(skins + "/Night.Blue.asz", SkinText(kNight.name()));
        WriteTextFile(skins + "/readme.txt", "not a skin");
    }

    // The main window's start-up: the engine on with the start skin, then the chooser.
    void StartUp()
    {
        // Off first, then folder and name, then on: the skin is switched on only once both are
        // set.
        manager.SetActive(false);
        manager.SetSkinDirectory(SkinsFolderPath());
        manager.SetSkinName("BlueGauze");
        manager.SetActive(true);
        form = std::make_unique<TForm3>(manager);
    }

    void ShowChooser()
    {
        form->show();
        // Clicks and key presses need the list on screen, so the test waits until the window is
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void ClickRow(const QString& name)
    {
        const QList<QListWidgetItem*> found = form->FileListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport at the
        // row's centre.
        QTest::mouseClick(form->FileListBox1->viewport(), Qt::LeftButton, {},
                          form->FileListBox1->visualItemRect(found.first()).center());
    }

    // Declared first, so it is destroyed last, after the temporary executable folder has gone.
    CurrentFolderGuard folderGuard;
    ScriptedDialogs dialogs;
    QTemporaryDir exeFolder;
    QString skins;
    TSkinManager manager;
    std::unique_ptr<TForm3> form;
};

TEST_F(Form3Test, IsCreatedHiddenAndListsTheSkinsFolder)
{
    MakeSkins();
    StartUp();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->objectName(), "Form3");
    EXPECT_EQ(form->windowTitle(), "Скіни");
    EXPECT_EQ(form->pos(), QPoint(509, 41));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->minimumSize(), QSize(0, 0));  // sizeable
    EXPECT_EQ(form->FileListBox1->objectName(), "FileListBox1");
    EXPECT_EQ(form->FileListBox1->geometry(), QRect(-1, 0, 170, 393));
    EXPECT_EQ(form->FileListBox1->Mask(), "*.asz");

    // Start-up leaves the global BasePath at the skins folder.
    EXPECT_EQ(BasePath, SkinsFolderPath().toStdString());
    EXPECT_EQ(form->FileListBox1->Directory(), QDir::toNativeSeparators(skins));
    // Compared canonically because the current path can come back with symbolic links in the
    // temporary folder resolved.
    EXPECT_EQ(QDir::currentPath(), QDir(skins).canonicalPath());
    QStringList rows;
    for (int i = 0; i < form->FileListBox1->count(); ++i) rows << form->FileListBox1->item(i)->text();
    // Only the three .asz files, sorted by name; readme.txt is filtered out by the mask.
    EXPECT_EQ(rows, QStringList({"Aqua.asz", "BlueGauze.asz", "Night.Blue.asz"}));

    // Closing hides the window and keeps it.
    ShowChooser();
    // The guarded pointer would turn null if closing deleted the window.
    QPointer<TForm3> alive(form.get());
    form->close();
    EXPECT_TRUE(alive);
    EXPECT_TRUE(form->isHidden());
}

TEST_F(Form3Test, SelectingARowSwitchesTheWholeProgramToThatSkin)
{
    MakeSkins();
    StartUp();
    // A separate top-level widget shows that a switch recolours every window, not just the
    // chooser.
    QWidget mainWindow;
    ShowChooser();
    struct Case {
        QString Row;
        QString Name;
        QColor Window;
    };
    const Case cases[] = {
        {"Aqua.asz", "Aqua", kAqua},
        {"Night.Blue.asz", "Night.Blue", kNight},  // a dot inside the name stays
        {"BlueGauze.asz", "BlueGauze", kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row.toStdString());
        // BasePath is spoiled before each click, so the check below proves the click sets it
        // again.
        BasePath = "stale";
        ClickRow(c.Row);
        EXPECT_EQ(manager.SkinName(), c.Name);
        EXPECT_EQ(manager.SkinDirectory(), SkinsFolderPath());
        EXPECT_EQ(BasePath, SkinsFolderPath().toStdString());
        EXPECT_TRUE(manager.Active());
        EXPECT_EQ(form->palette().color(QPalette::Window), c.Window);
        EXPECT_EQ(mainWindow.palette().color(QPalette::Window), c.Window);
        EXPECT_TRUE(form->isVisible());  // the chooser stays open for the next try
    }
    EXPECT_TRUE(dialogs.Shown.empty());
}

TEST_F(Form3Test, ArrowKeysSwitchTheSkinAtEachStep)
{
    MakeSkins();
    StartUp();
    ShowChooser();
    // Counted from before the first click. From Aqua, Down gives BlueGauze, Down gives Night.Blue
    // and Up gives BlueGauze again: four steps and four signals.
    QSignalSpy changed(&manager, &TSkinManager::SkinChanged);
    ClickRow("Aqua.asz");
    QStringList names{manager.SkinName()};
    QTest::keyClick(form->FileListBox1, Qt::Key_Down);
    names << manager.SkinName();
    EXPECT_EQ(form->palette().color(QPalette::Window), kBlue);
    QTest::keyClick(form->FileListBox1, Qt::Key_Down);
    names << manager.SkinName();
    EXPECT_EQ(form->palette().color(QPalette::Window), kNight);
    QTest::keyClick(form->FileListBox1, Qt::Key_Up);
    names << manager.SkinName();
    EXPECT_EQ(names, QStringList({"Aqua", "BlueGauze", "Night.Blue", "BlueGauze"}));
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(Form3Test, AMissingSkinsFolderIsReportedOnceAndStartUpGoesOn)
{
    // The folder the program was started in, with a skin file of its own.
    QTemporaryDir startFolder;
    WriteTextFile(startFolder.filePath("Local.asz"), SkinText("#808080"));
    // The program starts in a folder of its own with no skins folder beside the executable.
    QDir::setCurrent(startFolder.path());

    StartUp();
    // The missing folder produces exactly one error box, and start-up continues.
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "error");
    EXPECT_EQ(dialogs.Shown[0].Text, "Cannot change to folder \"" + SkinsFolderPath() + "\". The folder does not exist.");
    EXPECT_FALSE(manager.SkinApplied());  // the plain look
    EXPECT_TRUE(form->isHidden());
    ASSERT_EQ(form->FileListBox1->count(), 1);
    EXPECT_EQ(form->FileListBox1->item(0)->text(), "Local.asz");
    // The chooser lists the start folder and leaves the current folder there.
    EXPECT_EQ(QDir::currentPath(), QDir(startFolder.path()).canonicalPath());
}

TEST_F(Form3Test, AnEmptySkinsFolderGivesAnEmptyListAndNothingHappens)
{
    QDir(exeFolder.path()).mkdir("skins");
    StartUp();
    ShowChooser();
    QSignalSpy changed(&manager, &TSkinManager::SkinChanged);
    // On an empty list neither a key nor a click selects anything. The manager keeps the name set
    // at start-up, though no such file exists, and no box appears.
    QTest::keyClick(form->FileListBox1, Qt::Key_Down);
    QTest::mouseClick(form->FileListBox1->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(form->FileListBox1->count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(manager.SkinName(), "BlueGauze");
    EXPECT_TRUE(dialogs.Shown.empty());
}

}  // namespace
