/*
 * Tests a browser view that shows HTML pages stored on this computer. It reads the file again on
 * every Navigate, whether given a path or a file URL. A page it cannot read, missing or not a
 * regular file, is reported as text inside the view, not thrown. An empty or non-local address
 * throws PlatformError and leaves the shown page and its location as they were.
 */
#include "platform/core/Errors.h"
#include "platform/widgets/HtmlBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Writes a minimal UTF-8 page whose plain text is exactly body; truncating lets a test rewrite the
// same file.
void WritePage(const QString& path, const QString& body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("<html><head><meta charset=\"utf-8\"></head><body><p>" + body + "</p></body></html>").toUtf8());
}

TEST(HtmlBrowser, ShowsAPageAndReadsItAgainOnEveryNavigation)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("help.htm");
    WritePage(page, "Перша версія");
    platform::THtmlBrowser browser;
    browser.Navigate(page);
    // LocationUrl gives back the path as it was passed in.
    EXPECT_EQ(browser.LocationUrl(), page);
    EXPECT_EQ(browser.toPlainText(), "Перша версія");

    WritePage(page, "Друга версія");
    // The same path again shows the new contents, so an earlier reading is not reused.
    browser.Navigate(page);
    EXPECT_EQ(browser.toPlainText(), "Друга версія");

    WritePage(page, "Третя версія");
    // A file URL for the same file is read just like the path.
    browser.Navigate(QUrl::fromLocalFile(page).toString());
    EXPECT_EQ(browser.toPlainText(), "Третя версія");
}

TEST(HtmlBrowser, AMissingPageIsReportedInsideTheView)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("help.htm");
    platform::THtmlBrowser browser;
    // The report names the path it tried, so the user sees which page is missing.
    EXPECT_NO_THROW(browser.Navigate(page));
    EXPECT_TRUE(browser.toPlainText().contains("Сторінку не вдалося відкрити"));
    EXPECT_TRUE(browser.toPlainText().contains(page));
    // Once the page is there, the same address shows it.
    WritePage(page, "Тепер є");
    browser.Navigate(page);
    EXPECT_EQ(browser.toPlainText(), "Тепер є");
    // A FIFO or a device in its place is no page, and is not waited on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.htm")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.htm")));
    for (const char* name : {"fifo.htm", "zero.htm"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(browser.Navigate(dir.filePath(name)));
        EXPECT_TRUE(browser.toPlainText().contains("Сторінку не вдалося відкрити"));
    }
}

TEST(HtmlBrowser, RefusesAddressesItCanNotOpen)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("help.htm");
    WritePage(page, "Лишається");
    platform::THtmlBrowser browser;
    browser.Navigate(page);
    // Both refusals are checked against a view already showing a page, which must survive them.
    const std::pair<QString, std::string> cases[] = {
        {"", "Cannot navigate to \"\". The address is empty"},
        {"http://example.org/help.htm",
         "Cannot navigate to \"http://example.org/help.htm\". Only pages on this computer can be shown"},
    };
    for (const auto& [url, message] : cases) {
        SCOPED_TRACE(url.toStdString());
        try {
            browser.Navigate(url);
            ADD_FAILURE() << "no error";
        } catch (const platform::PlatformError& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(browser.toPlainText(), "Лишається");
        EXPECT_EQ(browser.LocationUrl(), page);
    }
}

}  // namespace
