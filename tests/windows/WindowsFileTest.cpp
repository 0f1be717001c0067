// Files on Windows: the system's devices, which stand beside the files under
// names such as NUL, are refused like a FIFO on Linux, folders and
// missing files get their reasons, and Cyrillic names pass through whole.
#include "platform/core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

using namespace platform;
using K = TFileFailure::TKind;

TEST(WindowsFiles, DevicesFoldersAndMissingFilesAreRefusedWithTheirKind)
{
    // QTemporaryDir is created first so the folder and missing-file rows can take their paths from
    // it.
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString path;
        K kind;
        int error;
    };
    const Case cases[] = {
        {"the null device", "NUL", K::Device, 0},
        {"a folder", dir.path(), K::Directory, EISDIR},
        {"a missing file", dir.filePath("немає.ortalis"), K::System, ENOENT},
        {"a missing folder", dir.filePath("немає/завдання.ortalis"), K::System, ENOENT},
    };
    // Each row is read with a 1000-byte limit, and a failure of the row's kind is expected. Every
    // failure must also carry a reason text that is not empty.
    for (const Case& c : cases) {
        const TFileRead read = ReadRegularFile(c.path, 1000);
        ASSERT_TRUE(read.Failure) << c.what;
        EXPECT_EQ(read.Failure->Kind, c.kind) << c.what;
        // A zero error means the row does not pin errno. Only the null device row has one, since
        // it is told apart by its kind alone.
        if (c.error) {
            EXPECT_EQ(read.Failure->Errno, c.error) << c.what;
        }
        EXPECT_FALSE(ReadFailureReason(*read.Failure).isEmpty()) << c.what;
    }
}

// The folder and the file name both use Cyrillic letters, so the whole path must survive the
// conversion to the system's file calls in both directions.
TEST(WindowsFiles, CyrillicNamesAreWrittenReadAndReplaced)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("Завдання 7-Б клас"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QString::fromUtf8("трикутник ґєії.ortalis"));
    EXPECT_FALSE(TryWriteFileReplacing(path, "перший"));
    // The second write to the same path must replace the first. TryWriteFileReplacing returns a
    // failure only when the write fails, so false means it succeeded.
    EXPECT_FALSE(TryWriteFileReplacing(path, "другий"));
    const TFileRead read = ReadRegularFile(path, 1000);
    ASSERT_FALSE(read.Failure);
    EXPECT_EQ(QString::fromUtf8(read.Data), QString::fromUtf8("другий"));
    // Exactly one file may be left in the folder, so replacing must leave nothing beside the file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QString::fromUtf8("трикутник ґєії.ortalis")});

    // "другий" is six Cyrillic letters of two UTF-8 bytes each, 12 bytes in all. A 3-byte limit
    // must therefore refuse the file as TooLarge.
    const TFileRead tooLarge = ReadRegularFile(path, 3);
    ASSERT_TRUE(tooLarge.Failure);
    EXPECT_EQ(tooLarge.Failure->Kind, K::TooLarge);
}

TEST(WindowsFiles, AWriteIntoAMissingFolderSaysTheFolderIsMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("немає/малюнок.bmp"));
    const auto failure = TryWriteFileReplacing(path, "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Errno, ENOENT);
    EXPECT_TRUE(WriteFailureReason(*failure, path).contains(QString::fromUtf8("немає")));
    // A path whose folder exists gives a diagnosis with errno 0: nothing along that path explains
    // a failed write.
    EXPECT_EQ(DiagnoseWriteFailure(dir.filePath("a.bmp"), 1).Errno, 0);
}
