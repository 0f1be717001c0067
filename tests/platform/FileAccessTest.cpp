// Files a user names: only a regular file is read, at once and within its
// bound; a failed write says what the system refused, not what Qt guessed.
#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;
using K = TFileFailure::TKind;

namespace {

// Creates or truncates path and writes data; the file closes when the QFile goes out of scope.
void Write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A path longer than the system takes, through folders that all exist up to it.
QString TooLongPath(const QString& folder) { return folder + "/" + QString(300, 'a') + "/" + QString(4000, 'b'); }

}  // namespace

// Each ctest run of these has a time limit: a read that waits for a FIFO's
// writer shows as this test timing out, not as a wrong answer.
TEST(FileAccess, OnlyARegularFileIsReadAndNoneBeyondItsBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("ten"), "0123456789");
    Write(dir.filePath("empty"), "");
    // FIFO with no writer. A read that opened it would wait for one, so the case below expects it
    // refused as K::Fifo.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    // Symbolic links to devices. Their cases expect K::Device, so the kind is taken from what the
    // link points to, not from the link itself.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    ASSERT_TRUE(QFile::link("/dev/urandom", dir.filePath("urandom")));
    ASSERT_TRUE(QFile::link(dir.filePath("ten"), dir.filePath("link to ten")));
    // Link naming itself, which fails with ELOOP when followed.
    ASSERT_TRUE(QFile::link(dir.filePath("loop"), dir.filePath("loop")));
    QDir(dir.path()).mkdir("folder");
    // A socket: bound to a name, which stays as a file of that kind.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(dir.filePath("socket"));
    // sun_path must hold the name and its terminating zero. address is zero-initialised, so
    // copying the bytes alone still leaves a zero after them.
    ASSERT_LT(size_t(socketName.size()), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    // bind creates the socket file in the folder, giving a path whose kind is socket.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // An empty kind means the read succeeds. error is the errno expected with the kind, and zero
    // where the kind of file alone decides the failure.
    struct Case {
        const char* name;
        QString path;
        qint64 bound;
        std::optional<K> kind;  // none: read whole
        int error;
    };
    // bound is the most bytes allowed: the ten-byte file reads whole at bound 10 and fails as
    // TooLarge at 9. Of the kind-only failures, only Directory carries an errno (EISDIR).
    const Case cases[] = {
        {"a file", dir.filePath("ten"), 100, std::nullopt, 0},
        {"exactly the bound", dir.filePath("ten"), 10, std::nullopt, 0},
        {"an empty file", dir.filePath("empty"), 0, std::nullopt, 0},
        {"a link to a file", dir.filePath("link to ten"), 10, std::nullopt, 0},
        {"a byte over the bound", dir.filePath("ten"), 9, K::TooLarge, 0},
        {"a FIFO", dir.filePath("fifo"), 100, K::Fifo, 0},
        {"a link to /dev/zero", dir.filePath("zero"), 100, K::Device, 0},
        {"a link to /dev/urandom", dir.filePath("urandom"), 100, K::Device, 0},
        {"/dev/null", "/dev/null", 100, K::Device, 0},
        {"a socket", dir.filePath("socket"), 100, K::Socket, 0},
        {"a folder", dir.filePath("folder"), 100, K::Directory, EISDIR},
        {"missing", dir.filePath("missing"), 100, K::System, ENOENT},
        {"under a file", dir.filePath("ten/x"), 100, K::System, ENOTDIR},
        {"a link to itself", dir.filePath("loop"), 100, K::System, ELOOP},
        {"too long a path", TooLongPath(dir.path()), 100, K::System, ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFileRead read = ReadRegularFile(c.path, c.bound);
        if (!c.kind) {
            EXPECT_FALSE(read.Failure);
            // Every succeeding case reads either the empty file or the ten-byte one, directly or
            // through the link.
            EXPECT_EQ(read.Data, c.path.endsWith("empty") ? QByteArray() : QByteArray("0123456789"));
            continue;
        }
        ASSERT_TRUE(read.Failure);
        EXPECT_EQ(read.Failure->Kind, *c.kind);
        EXPECT_EQ(read.Failure->Errno, c.error);
        // SystemText is compared only where an errno is expected, and must equal Qt's own text for
        // that errno.
        if (c.error) {
            EXPECT_EQ(read.Failure->SystemText, qt_error_string(c.error));
        }
        // A failed read hands back no partial data.
        EXPECT_TRUE(read.Data.isEmpty());
    }
    ::close(sock);
}

TEST(FileAccess, AFailedWriteNamesWhatTheSystemRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("a file"), "x");
    QDir(dir.path()).mkdir("folder");
    struct Case {
        const char* name;
        QString path;
        int error;
    };
    const Case cases[] = {
        {"a new file", dir.filePath("new"), 0},
        {"no such folder", dir.filePath("no such folder/f"), ENOENT},
        {"a file for a folder", dir.filePath("a file/f"), ENOTDIR},
        {"a folder for the file", dir.filePath("folder"), EISDIR},
        {"too long a path", TooLongPath(dir.path()), ENAMETOOLONG},
        {"too long a name", dir.filePath(QString(256, 'n')), ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DiagnoseWriteFailure is asked about a 10-byte write. For a writable new file it still
        // reports K::System, with errno 0.
        const TFileFailure failure = DiagnoseWriteFailure(c.path, 10);
        EXPECT_EQ(failure.Kind, K::System);
        EXPECT_EQ(failure.Errno, c.error);
        // Errno 0 predicts that the write goes through, so TryWriteFileReplacing returns no
        // failure.
        if (c.error == 0) {
            EXPECT_FALSE(TryWriteFileReplacing(c.path, "data"));
            continue;
        }
        // The trying write fails with the same errno that the diagnosis predicted.
        const std::optional<TFileFailure> written = TryWriteFileReplacing(c.path, "data");
        ASSERT_TRUE(written);
        EXPECT_EQ(written->Errno, c.error);
        // The picture files' message passes the system's words on, whatever Qt said.
        try {
            // WriteFileReplacing raises PlatformError instead of returning the failure. Its
            // message puts Qt's text for the errno after the shown path.
            WriteFileReplacing(c.path, "data");
            ADD_FAILURE() << "written";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file \"" + ShownPath(c.path).toStdString() + "\". " +
                                       qt_error_string(c.error).toStdString());
        }
    }
    // More bytes than the disk has room for.
    EXPECT_EQ(DiagnoseWriteFailure(dir.filePath("huge"), qint64(1) << 60).Errno, ENOSPC);
}

// Failures turned into the Ukrainian reasons shown to the user, one column for reading and one for
// writing. A null cell means that direction is not checked for the case.
TEST(FileAccess, TheReasonsInAStudentsWords)
{
    const QString path = "/home/учень/геометрія/трикутник.ortalis";
    // Builds a System failure carrying Qt's text for the errno, as a real failure would.
    const auto system = [](int error) { return TFileFailure{K::System, error, qt_error_string(error)}; };
    struct Case {
        TFileFailure failure;
        const char* read;
        const char* write;
    };
    // The write reasons for ENOENT and EACCES name the folder holding the path, not the file.
    // EFBIG gets a general sentence followed by the system text in brackets.
    const Case cases[] = {
        {{K::Fifo, 0, {}}, "це не звичайний файл, а канал (FIFO); програма читає лише звичайні файли", nullptr},
        {{K::Device, 0, {}}, "це не звичайний файл, а пристрій; програма читає лише звичайні файли", nullptr},
        {{K::Socket, 0, {}}, "це не звичайний файл, а сокет; програма читає лише звичайні файли", nullptr},
        {{K::Directory, EISDIR, {}}, "це тека, а не файл", "це тека, а не файл"},
        {system(ENOENT), "такого файлу немає", "теки «/home/учень/геометрія» немає"},
        {system(ENAMETOOLONG), "шлях до файлу задовгий: система не приймає таких довгих назв",
         "шлях до файлу задовгий: система не приймає таких довгих назв"},
        {system(EROFS), nullptr, "диск, на якому ця тека, лише для читання: записати на нього нічого не можна"},
        {system(EACCES), "немає дозволу читати цей файл", "немає дозволу записувати в теку «/home/учень/геометрія»"},
        {system(ENOSPC), nullptr, "на диску не вистачає місця"},
        {system(EFBIG), "файл не вдається прочитати (File too large)", "файл не вдається записати (File too large)"},
    };
    for (const Case& c : cases) {
        // Traced by errno, so the three kind-only failures all trace as 0.
        SCOPED_TRACE(c.failure.Errno);
        if (c.read) {
            // The literals are UTF-8 bytes, hence fromUtf8 for the comparison.
            EXPECT_EQ(ReadFailureReason(c.failure), QString::fromUtf8(c.read));
        }
        if (c.write) {
            EXPECT_EQ(WriteFailureReason(c.failure, path), QString::fromUtf8(c.write));
        }
    }
}
