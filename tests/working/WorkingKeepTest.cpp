// The working kept outside the program: printed (a PDF whose text can be read
// back) and saved as an OpenDocument text or a web page, every section's every
// line in it; and a file that cannot be written named with the reason.
#include "ExternalTool.h"
#include "FormsFixture.h"
#include "app/main/Form1.h"
#include "app/working/FormWorking.h"
#include "geometry/working/WorkingDocument.h"
#include "geometry/working/WorkingSection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // An unopened file gives an empty array, so a missing file fails the later comparisons instead
    // of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs of blanks and line breaks as one space: a page wraps a long line where it
// must. Without any: a PDF's text extractor guesses spaces from the gaps between
// letters, and short lines may lose them.
QString Flat(QString text, bool blanks = true)
{
    // With blanks kept, "a b\nc" becomes "a b c". Without them it becomes "abc".
    return text.replace(QRegularExpression("\\s+"), blanks ? " " : "").trimmed();
}

// pdftotext's pages (split by form feeds) without the number at each foot, which
// would otherwise stand inside a line wrapped across the page break.
QString WithoutPageNumbers(const QString& text)
{
    // This matches a line holding only a number, with blanks allowed around it.
    static const QRegularExpression number("\\A\\s*\\d+\\s*\\z");
    QStringList pages = text.split('\f');
    for (QString& page : pages) {
        QStringList lines = page.split('\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        if (!lines.isEmpty() && number.match(lines.last()).hasMatch()) lines.removeLast();
        page = lines.join('\n');
    }
    // Pages are joined with a line break, so a line split across a page break stays in one piece
    // once Flat is applied.
    return pages.join('\n');
}

// The text of an OpenDocument content.xml, a line per paragraph or heading.
QString OdfText(const QString& xml)
{
    // There are five alternatives. Group 1 is a space run, with its count in group 2; group 3 is a
    // tab; group 4 is a line break or the close of a paragraph or heading. Any other tag matches
    // no group and is dropped, and group 5 is the text between tags.
    static const QRegularExpression token(
        "(<text:s(?: text:c=\"(\\d+)\")?/>)|(<text:tab/>)|(<text:line-break/>|</text:[ph]>)|<[^>]*>|([^<]+)");
    QString text;
    for (auto it = token.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // <text:s text:c="3"/> gives three spaces, and a bare <text:s/> gives one.
        if (m.hasCaptured(1)) text += QString(m.hasCaptured(2) ? m.captured(2).toInt() : 1, ' ');
        else if (m.hasCaptured(3)) text += '\t';
        else if (m.hasCaptured(4)) text += '\n';
        else if (m.hasCaptured(5)) text += m.captured(5);
    }
    // &amp; is undone last, so "&amp;lt;" becomes "&lt;" and not "<".
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
}

// Every test starts from three sections. Two are the area and the circumscribed circle of the
// right triangle (0; 0), (4; 0), (0; 3). The third is built by hand with <, &, >, guillemets and
// an apostrophe, so every kept format must escape these and still read back.
class WorkingKeepTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Real sections of the program, and one with the characters HTML and XML escape.
        Form1->Edit1->setText("0");
        Form1->Edit2->setText("0");
        Form1->Edit3->setText("4");
        Form1->Edit4->setText("0");
        Form1->Edit5->setText("0");
        Form1->Edit6->setText("3");
        Form1->N3Click();
        Form1->N22Click();
        TWorkingSection odd;
        odd.Caption = "N-кутник — Площа";
        odd.Figure = "A(0; 0), B(1; 0)";
        odd.Step("x < y & y > z, «лапки» і 'апостроф'");
        odd.Result("S", "−3,13 · 10⁻¹⁰");
        AppendWorking(odd);
        // Three sections means each of the two commands wrote exactly one.
        ASSERT_EQ(FormWorking->Sections().size(), 3u);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Every line of every section, as the copy's plain text has it.
    QStringList Lines(bool blanks) const
    {
        // Lines are flattened in the same way as the text they are searched in, so like is
        // compared with like.
        QStringList lines;
        for (const TWorkingSection& section : FormWorking->Sections())
            for (const QString& line : QString::fromStdString(SectionPlainText(section)).split('\n', Qt::SkipEmptyParts))
                if (!line.trimmed().isEmpty()) lines << Flat(line, blanks);
        return lines;
    }

    void ExpectEveryLineIn(const QString& text, const char* what, bool blanks = true) const
    {
        const QString flat = Flat(text, blanks);
        // The kept text must open with the document's title.
        EXPECT_TRUE(flat.startsWith(Flat(kWorkingDocumentTitle, blanks))) << what << ": " << flat.left(80).toStdString();
        int from = 0;
        // Each line is searched for only after the end of the previous match, so a line out of
        // order counts as missing. "from" moves on only after a find, so one missing line does not
        // hide the rest.
        for (const QString& line : Lines(blanks)) {
            const int at = flat.indexOf(line, from);
            EXPECT_GE(at, 0) << what << ": missing or out of order: " << line.toStdString();
            if (at >= 0) from = at + int(line.size());
        }
    }

    void Save(const QString& name, int filterIndex)
    {
        // The path and filter are queued for the next file dialog, and the save then runs through
        // the button.
        dialogs.Files.push_back(platform::TFileChoice{Path(name), filterIndex});
        FormWorking->WorkingSave->click();
    }

    QTemporaryDir dir;
};

TEST_F(WorkingKeepTest, TheButtonsStandBetweenCopyAndClear)
{
    const QList<QPushButton*> buttons = {FormWorking->WorkingCopy, FormWorking->WorkingPrint, FormWorking->WorkingSave,
                                         FormWorking->WorkingClear};
    const QStringList captions = {"Копіювати", "Друкувати", "Зберегти…", "Очистити"};
    FormWorking->ShowInFront();
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        if (i > 0) {
            // Each button's right edge must lie left of the next button's left edge: in order,
            // without overlap.
            EXPECT_LT(buttons[i - 1]->geometry().right(), buttons[i]->geometry().left()) << i;
        }
    }
}

TEST_F(WorkingKeepTest, SaveTargetsFollowTheTypedExtensionElseTheFilter)
{
    struct Case {
        const char* chosen;
        int filter;
        const char* name;
        const char* format;
    };
    // With no extension, filter 1 adds .odt and filter 2 adds .html. A typed .odt, .htm or .html,
    // in any letter case, beats the filter and is kept as typed. ".odt.txt" is not one of these,
    // so filter 1 appends .odt. Filter 3 gives an empty name and format.
    const Case cases[] = {
        {"/a/sheet", 1, "/a/sheet.odt", "odt"},         {"/a/sheet", 2, "/a/sheet.html", "html"},
        {"/a/sheet.ODT", 2, "/a/sheet.ODT", "odt"},     {"/a/sheet.htm", 1, "/a/sheet.htm", "html"},
        {"/a/sheet.Html", 1, "/a/sheet.Html", "html"},  {"/a/sheet.odt.txt", 1, "/a/sheet.odt.txt.odt", "odt"},
        {"/a/sheet", 3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const TWorkingSaveTarget target = WorkingSaveTarget(c.chosen, c.filter);
        EXPECT_EQ(target.FileName, c.name);
        EXPECT_EQ(target.Format, c.format);
    }
}

TEST_F(WorkingKeepTest, AnOdtHoldsEverySectionAndOpensAsOpenDocumentText)
{
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    Save("sheet", 1);
    ASSERT_TRUE(dialogs.Shown.size() == 1 && dialogs.Shown[0].Kind == "save");
    EXPECT_EQ(dialogs.Shown[0].Caption, QString(TFormWorking::kSaveFilter) + " 1");
    const QByteArray odt = Contents(Path("sheet.odt"));
    // Office programs know the file by its first entry: "mimetype", stored, uncompressed.
    ASSERT_GT(odt.size(), 100);
    EXPECT_TRUE(odt.startsWith("PK"));
    // A ZIP local header has 30 fixed bytes before the entry name. With no extra field and no
    // compression, "mimetype" (8 bytes) is followed straight by its 39-byte content, 47 bytes in
    // all.
    EXPECT_EQ(odt.mid(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
    const QString xml = RunTool("unzip", {"-p", Path("sheet.odt"), "content.xml"});
    ASSERT_FALSE(xml.isEmpty()) << "unzip could not read content.xml";
    ExpectEveryLineIn(OdfText(xml), "content.xml");
    // The text "ortalis-lattice" must not appear in the saved file.
    EXPECT_FALSE(xml.contains("ortalis-lattice"));
    // The folder is remembered for the next save.
    EXPECT_EQ(FormWorking->SaveFolder, QFileInfo(Path("sheet.odt")).absolutePath());
    Save("again.html", 1);
    // The second save dialog's Text holds the folder it opens in, which must be the one
    // remembered.
    EXPECT_EQ(dialogs.Shown.back().Text, FormWorking->SaveFolder);
}

TEST_F(WorkingKeepTest, AnHtmlPageHoldsEverySectionUnderItsTitle)
{
    Save("sheet", 2);
    // Filter 1 is ODT, but the typed .HTM wins, and nothing is appended to it.
    Save("typed.HTM", 1);
    ASSERT_TRUE(QFileInfo(Path("typed.HTM")).isFile());
    EXPECT_FALSE(QFileInfo(Path("typed.HTM.odt")).exists());
    const QByteArray page = Contents(Path("sheet.html"));
    // Both saves must give identical bytes, whether HTML was chosen by the filter or by the typed
    // extension.
    EXPECT_EQ(page, Contents(Path("typed.HTM")));
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(page.contains("<title>Хід розв'язання</title>"));
    // The hand-made section's <, & and > must be escaped in the page.
    EXPECT_TRUE(page.contains("x &lt; y &amp; y &gt; z"));
    EXPECT_FALSE(page.contains("ortalis-lattice"));
    QTextDocument read;
    // Parsing the page back gives the text as a browser would lay it out.
    read.setHtml(QString::fromUtf8(page));
    ExpectEveryLineIn(read.toPlainText(), "sheet.html");
    EXPECT_TRUE(dialogs.Shown.size() == 2 && dialogs.Shown[1].Kind == "save");
}

TEST_F(WorkingKeepTest, APrintedPdfHasEverySectionAsText)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    dialogs.Prints = {true};
    // One print dialog is accepted, and it sends the output to this PDF.
    dialogs.PrintToPdf = Path("printed.pdf");
    FormWorking->WorkingPrint->click();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "print");
    ASSERT_TRUE(Contents(Path("printed.pdf")).startsWith("%PDF"));
    const QString text = RunTool("pdftotext", {"-enc", "UTF-8", Path("printed.pdf"), "-"});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext found no text";
    // Blanks are dropped on both sides, since pdftotext guesses its spaces.
    ExpectEveryLineIn(WithoutPageNumbers(text), "printed.pdf", false);
    // Text, not a picture of it.
    if (!QStandardPaths::findExecutable("pdfimages").isEmpty()) {
        // Two lines means only the heading and its rule: the PDF holds no image.
        EXPECT_EQ(RunTool("pdfimages", {"-list", Path("printed.pdf")}).split('\n', Qt::SkipEmptyParts).size(), 2);
    }
}

TEST_F(WorkingKeepTest, CancelledDialogsWriteNothing)
{
    FormWorking->WorkingSave->click();
    dialogs.PrintToPdf = Path("printed.pdf");
    // Files is left empty and so is Prints, so both dialogs count as cancelled even though a PDF
    // path is set.
    FormWorking->WorkingPrint->click();
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "save");
    EXPECT_EQ(dialogs.Shown[1].Kind, "print");
    // Nothing is written, and the folder stays unremembered.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(FormWorking->SaveFolder.isEmpty());
}

TEST_F(WorkingKeepTest, AnEmptyWindowSaysSoInsteadOfOpeningADialog)
{
    FormWorking->WorkingClear->click();
    FormWorking->WorkingPrint->click();
    FormWorking->WorkingSave->click();
    // After Clear, print and save each give a message and open no dialog, so there are two boxes.
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    for (const ShownDialog& shown : dialogs.Shown) {
        EXPECT_EQ(shown.Kind, "message");
        EXPECT_EQ(shown.Caption, "Хід розв'язання");
        EXPECT_TRUE(shown.Text.startsWith("У вікні ще немає жодного розв'язання")) << shown.Text.toStdString();
    }
}

// A file that cannot be written: the file and the reason, in Ukrainian, in a
// "Помилка" box; nothing written, and the folder not remembered.
TEST_F(WorkingKeepTest, AFileThatCannotBeWrittenIsNamedWithTheReason)
{
    // The three failing targets are a missing folder, a plain file standing where a folder should
    // be, and a folder without write permission.
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString locked = Path("locked");
    QFile(Path("plain")).open(QIODevice::WriteOnly);
    struct Case {
        QString chosen;
        QString reason;
        bool needsNonRoot;  // root writes into a read-only folder all the same
    };
    const Case cases[] = {
        {Path("no-such-folder/sheet"), "теки «" + QDir::toNativeSeparators(Path("no-such-folder")) + "» немає", false},
        {Path("plain/sheet"), "у шляху «" + QDir::toNativeSeparators(Path("plain")) + "» є файл там, де має бути тека", false},
        {locked + "/sheet", "немає дозволу записувати в теку «" + QDir::toNativeSeparators(locked) + "»", true},
    };
    // The folder is made read-and-enter only; the permission is restored after the loop.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
#ifndef _WIN32
        // Root ignores permission bits, so the locked row would succeed and is skipped.
        if (c.needsNonRoot && geteuid() == 0) continue;
#endif
        for (int filter : {1, 2}) {
            dialogs.Shown.clear();
            dialogs.Files.push_back(platform::TFileChoice{c.chosen, filter});
            FormWorking->WorkingSave->click();
            // The expected name adds the filter's extension, because the chosen path has none.
            const QString file = c.chosen + (filter == 1 ? ".odt" : ".html");
            // Two dialogs appear: the save dialog, then the error box.
            ASSERT_EQ(dialogs.Shown.size(), 2u);
            EXPECT_EQ(dialogs.Shown[1].Kind, "message");
            EXPECT_EQ(dialogs.Shown[1].Caption, "Помилка");
            EXPECT_EQ(dialogs.Shown[1].Text, "Не вдалося зберегти хід розв'язання «" + QDir::toNativeSeparators(file) +
                                                 "»: " + c.reason + ".");
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failed save leaves the folder unremembered.
    EXPECT_TRUE(FormWorking->SaveFolder.isEmpty());

    // A PDF the print dialog names in a folder that is not there: said before printing.
    dialogs.Shown.clear();
    dialogs.Prints = {true};
    dialogs.PrintToPdf = Path("no-such-folder/printed.pdf");
    FormWorking->WorkingPrint->click();
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[1].Caption, "Помилка");
    // The missing folder is reported and nothing is printed.
    EXPECT_EQ(dialogs.Shown[1].Text, "Не вдалося надрукувати хід розв'язання: теки «" +
                                         QDir::toNativeSeparators(Path("no-such-folder")) + "» немає.");
}

TEST(WorkingDocumentTest, APageOfEverySectionUnderTheTitleAndTheDate)
{
    TWorkingSection pick;
    pick.Caption = "Трикутник — Площа";
    pick.Step("S = В + Г/2 − 1");
    pick.Lattice = TLatticeTriangle{{0, 0}, {4, 0}, {0, 3}};
    // The page opens with the doctype, followed by the title and then the date. Both copies of the
    // section appear, and their lattice link does not.
    const std::string page = WorkingDocumentHtml({pick, pick}, "13.12.2026");
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(page.find("<h1>Хід розв'язання</h1>\n<p style=\"margin-top:0; margin-bottom:12px\">13.12.2026</p>"),
              std::string::npos);
    size_t count = 0;
    // Each search starts one past the previous find, so every occurrence is counted once.
    for (size_t at = page.find("S = В + Г/2 − 1"); at != std::string::npos; at = page.find("S = В + Г/2 − 1", at + 1)) ++count;
    EXPECT_EQ(count, 2u);
    // Links that lead only within the program stay out.
    EXPECT_EQ(page.find("ortalis-lattice"), std::string::npos);
    // With no sections and an empty date, the page holds no paragraph at all.
    EXPECT_EQ(WorkingDocumentHtml({}, "").find("<p"), std::string::npos);
}

}  // namespace
