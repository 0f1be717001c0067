/*
 * Tests the help window and ShowHelpPage. The window starts hidden, with its browser filling it.
 * The function reads help.htm from the executable folder afresh on every call, reports a missing
 * page inside the window and leaves activation alone when the window is already shown. The last
 * test opens the help page shipped beside the test binary. It checks the encoding, the language
 * and the phrases the page must mention.
 */
#include "SkinTexts.h"
#include "app/appearance/Form4.h"
#include "app/appearance/HelpCommand.h"
#include "app/appearance/ProgramFolder.h"
#include "platform/widgets/ErrorBoundary.h"
#include "app/state/VertexStore.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QPointer>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A minimal UTF-8 page whose plain text is exactly the body, so a test can compare toPlainText
// with it.
QString Page(const QString& body)
{
    return "<html><head><meta charset=\"utf-8\"><title>Довідка</title></head><body><p>" + body +
           "</p></body></html>";
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Clears the executable folder so that no later test sees a temporary folder that has since
    // been removed.
    void TearDown() override { SetExecutableFolder({}); }

    QTemporaryDir dir;
    TForm4 form;
};

TEST_F(HelpTest, TheWindowIsCreatedHiddenWithTheViewFillingIt)
{
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(form.objectName(), "Form4");
    EXPECT_EQ(form.windowTitle(), "Допомога");
    EXPECT_EQ(form.pos(), QPoint(404, 320));
    EXPECT_EQ(form.WebBrowser1->objectName(), "WebBrowser1");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The view fills the client area when shown and follows a resize once its event is handled.
    EXPECT_EQ(form.WebBrowser1->geometry(), form.rect());
    form.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(form.WebBrowser1->geometry(), QRect(0, 0, 500, 300));
    QPointer<TForm4> alive(&form);
    form.close();
    EXPECT_TRUE(alive);
    EXPECT_TRUE(form.isHidden());
}

TEST_F(HelpTest, ShowsThePageBesideTheExecutableAndReloadsItEachTime)
{
    // Spaces and Cyrillic letters in the folder reach the view unchanged.
    const QString folder = dir.filePath("Геометрія 7 клас") + "/";
    QDir().mkpath(folder);
    WriteTextFile(folder + "help.htm", Page("Перша версія"));
    SetExecutableFolder(folder);

    ShowHelpPage(form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(BasePath, folder.toStdString());
    // The location is a plain path made of folder and file name, not a URL.
    EXPECT_EQ(form.WebBrowser1->LocationUrl(), folder + "help.htm");
    EXPECT_EQ(form.WebBrowser1->toPlainText(), "Перша версія");

    WriteTextFile(folder + "help.htm", Page("Друга версія"));
    // The geometry is saved so the second call can be shown not to move or resize the window.
    const QRect placed = form.geometry();
    ShowHelpPage(form);
    EXPECT_EQ(form.WebBrowser1->toPlainText(), "Друга версія");
    EXPECT_EQ(form.geometry(), placed);
    int helpWindows = 0;
    // A count of visible top-level Form4 windows proves that the second call reused the window.
    for (QWidget* w : QApplication::topLevelWidgets()) helpWindows += w->objectName() == "Form4" && w->isVisible();
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpTest, BackslashesOfTheFolderBecomeSlashes)
{
    // No page exists here, but the location is still built: BasePath keeps the backslashes, and
    // the location gets slashes.
    SetExecutableFolder("C:\\geo\\");
    ShowHelpPage(form);
    EXPECT_EQ(BasePath, "C:\\geo\\");
    EXPECT_EQ(form.WebBrowser1->LocationUrl(), "C:/geo/help.htm");
}

TEST_F(HelpTest, AMissingPageIsReportedInTheWindowWithoutAMessageBox)
{
    ScriptedDialogs dialogs;
    SetExecutableFolder(dir.path());
    // Run inside RunHandler as an event handler would be; the check that Shown is empty then shows
    // that no message box came up.
    platform::RunHandler([&] { ShowHelpPage(form); });
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.WebBrowser1->toPlainText().contains("Сторінку не вдалося відкрити"));
}

TEST_F(HelpTest, AVisibleWindowIsNotBroughtToTheFront)
{
    WriteTextFile(dir.filePath("help.htm"), Page("Сторінка"));
    SetExecutableFolder(dir.path());
    ShowHelpPage(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ShowHelpPage(form);
    // Pending events are processed first, so any activation request from the second call would
    // already have taken effect.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

// No fixture is used, because it reads the real help.htm next to the test binary and needs no
// temporary folder.
TEST(ShippedHelp, ThePageIsUkrainianUtf8AndCoversTheProgram)
{
    const QString path = QCoreApplication::applicationDirPath() + "/help.htm";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("charset=utf-8"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString source = utf8.decode(bytes);
    // hasError turns true on any byte sequence that is not valid UTF-8.
    EXPECT_FALSE(utf8.hasError());
    EXPECT_TRUE(source.contains("<html lang=\"uk\">"));

    TForm4 form;
    SetExecutableFolder(QCoreApplication::applicationDirPath());
    ShowHelpPage(form);
    // This test has no TearDown, so the folder is cleared right after the single call.
    SetExecutableFolder({});
    EXPECT_EQ(form.WebBrowser1->documentTitle(), "Ortalis — довідка");
    // simplified folds line breaks and runs of spaces into single spaces, so phrases wrapped in
    // the page source still match.
    const QString text = form.WebBrowser1->toPlainText().simplified();
    const char* const mentioned[] = {
        // tabs and their fields
        "«Трикутник»", "«Чотирикутни»", "«N-кутник»", "«Правильні n-кутники»", "x1, y1, x2, y2, x3, y3",
        "«Герона»", "«Векторний добуток»", "«Піка»", "«Додати»", "«додати»", "«Випадкові точки»",
        "«Кількість вершин»", "«Введені координати вершин»", "«Опуклість»", "«Площа»", "«Периметр»",
        "«Довжина сторони»", "«Початковий кут»", "«Описане коло»", "«Вписане коло»",
        // menus
        "Меню «Трикутник»", "«Побудова»", "«Довжини сторін»", "Меню «Чотирикутник»", "«Плоша»",
        "Меню «N-кутник»", "«Побудова опуклої оболонки (Авт.)»", "«Побудова опуклої оболонки (Джарвіса)»",
        "Меню «Правильний n-кутник»", "«Побудувати»", "Меню «Налаштування»", "«Змінити...»", "Меню «Допомога»",
        // task files
        "«Відкрити завдання…»", "«Зберегти завдання…»", "«Вихід»", "«.ortalis»", "Завдання у файлах",
        // the drawing window
        "X=, Y=", "«цілі»", "«Очищення»", "«Перебудувати»", "«Колір»", "«Товщина»", "«min», «max»",
        "«статичний»", "«очищення»", "Маркери рамки", "Меню «Файл»", "«Записати»", "«Прочитати»",
        "«Надрукувати»",
        // the check and the other messages
        "Многокутник:", "Виконувати?", "неопуклий", "співбадання точок", "перетин сторін",
        "три точки розміщені на прямій", "не задано вершин", "«Не правильно введені координати»",
        "is not a valid integer value", "is not a valid floating point value", "Floating point division by zero",
        "Invalid floating point operation",
        // the methods
        "Формула Герона", "Векторний добуток.", "Формула Піка", "повторні перегляди", "Джарвіса",
        "BlueGauze",
    };
    // The phrases are UTF-8 literals, so they are decoded before the search; a failure prints the
    // missing phrase.
    for (const char* phrase : mentioned) EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
}

}  // namespace
