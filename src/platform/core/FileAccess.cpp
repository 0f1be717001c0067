#include "platform/core/FileAccess.h"

#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <variant>
#ifdef Q_OS_WIN
#include <QStorageInfo>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// The C library's words for an error number. Qt's would read the number as a
// Windows error code there, where 21 (EISDIR) is "Not ready".
QString ErrnoText(int error)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(std::strerror(error));
#else
    return qt_error_string(error);
#endif
}

TFileFailure SystemFailure(int error)
{
    return {TFileFailure::TKind::System, error, ErrnoText(error)};
}

#ifndef Q_OS_WIN
// What a file that is not a regular one is; nothing for a regular file.
std::optional<TFileFailure> NotRegular(mode_t mode)
{
    using K = TFileFailure::TKind;
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return TFileFailure{K::Directory, EISDIR, qt_error_string(EISDIR)};
    if (S_ISFIFO(mode)) return TFileFailure{K::Fifo, 0, {}};
    if (S_ISSOCK(mode)) return TFileFailure{K::Socket, 0, {}};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return TFileFailure{K::Device, 0, {}};
    return TFileFailure{K::Special, 0, {}};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};
#endif

QString Folder(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absolutePath()); }

#ifdef Q_OS_WIN
// Windows' own words for one of its error codes.
QString WindowsText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString result = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString("error %1").arg(code);
    LocalFree(text);
    return result;
}

// The error numbers the reasons know, from Windows' codes; the rest keep
// Windows' words with no number.
TFileFailure WindowsFailure(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH: return SystemFailure(ENOENT);
    case ERROR_DIRECTORY: return SystemFailure(ENOTDIR);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return SystemFailure(EACCES);
    case ERROR_FILENAME_EXCED_RANGE: return SystemFailure(ENAMETOOLONG);
    case ERROR_WRITE_PROTECT: return SystemFailure(EROFS);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return SystemFailure(ENOSPC);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return SystemFailure(EIO);
    default: return {TFileFailure::TKind::System, -1, WindowsText(code)};
    }
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};
#endif

// Whether the user may make files in that folder.
// Reads an open file of the given size to its end, refusing it past maxBytes.
// read(into, room) gives the bytes read (0 at the end) or the failure.
template <class Read>
TFileRead ReadBounded(qint64 size, qint64 maxBytes, Read read)
{
    const TFileFailure tooLarge{TFileFailure::TKind::TooLarge, 0, {}};
    if (size > maxBytes) return {{}, tooLarge};
    // One byte more than the bound tells a file that grew past it while read.
    QByteArray data(qsizetype(std::min<qint64>(size, maxBytes) + 1), Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        if (have == data.size()) {
            if (have > maxBytes) break;
            data.resize(qsizetype(std::min<qint64>(maxBytes + 1, 2 * have + 4096)));
        }
        const std::variant<qint64, TFileFailure> got = read(data.data() + have, data.size() - have);
        if (const auto* failure = std::get_if<TFileFailure>(&got)) return {{}, *failure};
        if (std::get<qint64>(got) == 0) break;
        have += std::get<qint64>(got);
    }
    if (have > maxBytes) return {{}, tooLarge};
    data.resize(qsizetype(have));
    return {std::move(data), std::nullopt};
}

bool FolderWritable(const QString& folder)
{
#ifdef Q_OS_WIN
    return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
#else
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
#endif
}

}  // namespace

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

#ifdef Q_OS_WIN
TFileRead ReadRegularFile(const QString& path, qint64 maxBytes)
{
    using K = TFileFailure::TKind;
    // Windows keeps its devices (CON, NUL, COM1, pipes) beside the files: only
    // what the file system calls a disk file is read, and a folder is told apart
    // before opening, which would only be refused.
    if (QFileInfo(path).isDir()) return {{}, TFileFailure{K::Directory, EISDIR, ErrnoText(EISDIR)}};
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const Handle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return {{}, WindowsFailure(GetLastError())};
    switch (GetFileType(file.Get())) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_PIPE: return {{}, TFileFailure{K::Fifo, 0, {}}};
    case FILE_TYPE_CHAR: return {{}, TFileFailure{K::Device, 0, {}}};
    default: return {{}, TFileFailure{K::Special, 0, {}}};
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return {{}, WindowsFailure(GetLastError())};
    return ReadBounded(size.QuadPart, maxBytes, [&](char* into, qint64 room) -> std::variant<qint64, TFileFailure> {
        DWORD got = 0;
        if (!ReadFile(file.Get(), into, DWORD(std::min<qint64>(room, 1 << 30)), &got, nullptr))
            return WindowsFailure(GetLastError());
        return qint64(got);
    });
}

TFileFailure DiagnoseWriteFailure(const QString& path, qint64 bytes)
{
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    const QString absolute = QDir::toNativeSeparators(file.absoluteFilePath());
    // The classic limit of a Windows path, which most programs still keep to.
    if (absolute.size() >= MAX_PATH) return SystemFailure(ENAMETOOLONG);
    for (const QString& part : absolute.split('\\'))
        if (part.size() > 255) return SystemFailure(ENAMETOOLONG);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) return SystemFailure(ENOENT);
    if (!folder.isDir()) return SystemFailure(ENOTDIR);
    if (file.isDir()) return SystemFailure(EISDIR);
    // The disk before the permissions: on a read-only disk nothing is the file's fault.
    const QStorageInfo disk(folder.absoluteFilePath());
    if (disk.isValid() && disk.isReadOnly()) return SystemFailure(EROFS);
    if (!FolderWritable(folder.absoluteFilePath())) return SystemFailure(EACCES);
    if (file.exists() && !file.isWritable()) return SystemFailure(EACCES);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes) return SystemFailure(ENOSPC);
    return {TFileFailure::TKind::System, 0, {}};
}
#else
TFileRead ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // The kind is looked at before opening: opening a FIFO waits for a writer,
    // and opening a socket fails with a reason that would mislead.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return {{}, SystemFailure(errno)};
    if (auto other = NotRegular(status.st_mode)) return {{}, other};
    // Without waiting, should the name have become a FIFO since.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return {{}, SystemFailure(errno)};
    if (::fstat(file.Get(), &status) != 0) return {{}, SystemFailure(errno)};
    if (auto other = NotRegular(status.st_mode)) return {{}, other};
    return ReadBounded(status.st_size, maxBytes, [&](char* into, qint64 room) -> std::variant<qint64, TFileFailure> {
        for (;;) {
            const ssize_t got = ::read(file.Get(), into, size_t(room));
            if (got >= 0) return qint64(got);
            if (errno != EINTR) return SystemFailure(errno);
        }
    });
}

TFileFailure DiagnoseWriteFailure(const QString& path, qint64 bytes)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray name = QFile::encodeName(absolute);
    if (name.size() >= PATH_MAX) return SystemFailure(ENAMETOOLONG);
    for (const QByteArray& part : name.split('/'))
        if (part.size() > NAME_MAX) return SystemFailure(ENAMETOOLONG);

    const QByteArray folder = QFile::encodeName(QFileInfo(absolute).absolutePath());
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0) return SystemFailure(errno);
    if (!S_ISDIR(status.st_mode)) return SystemFailure(ENOTDIR);
    if (::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode)) return SystemFailure(EISDIR);
    // The disk before the permissions: on a read-only disk nothing is the file's fault.
    struct statvfs disk {};
    const bool diskKnown = ::statvfs(folder.constData(), &disk) == 0;
    if (diskKnown && (disk.f_flag & ST_RDONLY)) return SystemFailure(EROFS);
    if (::access(folder.constData(), W_OK) != 0) return SystemFailure(errno);
    if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0) return SystemFailure(errno);
    if (diskKnown && (unsigned long long)(disk.f_bavail) * disk.f_frsize < (unsigned long long)(bytes))
        return SystemFailure(ENOSPC);
    return {TFileFailure::TKind::System, 0, {}};
}
#endif

std::optional<TFileFailure> TryWriteFileReplacing(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the file is closed would
    // go unnoticed by the commit, which would then replace the old file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(data) == data.size() && file.commit())
        return std::nullopt;
    // Qt's own words may blame the file for what is the disk's doing; the
    // diagnosis names the cause when it can.
    TFileFailure failure = DiagnoseWriteFailure(path, data.size());
    if (failure.Errno == 0) failure.SystemText = file.errorString();
    return failure;
}

void RaiseCannotCreate(const QString& path, const QString& reason)
{
    throw PlatformError("Cannot create file \"" + ShownPath(path).toStdString() + "\". " + reason.toStdString());
}

void WriteFileReplacing(const QString& path, const QByteArray& data)
{
    if (const auto failure = TryWriteFileReplacing(path, data)) RaiseCannotCreate(path, failure->SystemText);
}

QString ReadFailureReason(const TFileFailure& failure)
{
    using K = TFileFailure::TKind;
    const QString onlyRegular = "; програма читає лише звичайні файли";
    switch (failure.Kind) {
    case K::Directory: return "це тека, а не файл";
    case K::Fifo: return "це не звичайний файл, а канал (FIFO)" + onlyRegular;
    case K::Socket: return "це не звичайний файл, а сокет" + onlyRegular;
    case K::Device: return "це не звичайний файл, а пристрій" + onlyRegular;
    case K::Special: return "це не звичайний файл" + onlyRegular;
    case K::TooLarge: return "файл завеликий";
    case K::System: break;
    }
    switch (failure.Errno) {
    case ENOENT: return "такого файлу немає";
    case ENOTDIR: return "у шляху до файлу є файл там, де має бути тека";
    case EACCES:
    case EPERM: return "немає дозволу читати цей файл";
    case ENAMETOOLONG: return "шлях до файлу задовгий: система не приймає таких довгих назв";
    case ELOOP: return "посилання на файл ведуть по колу";
    case EIO: return "диск не вдалося прочитати (збій пристрою)";
    default: return "файл не вдається прочитати (" + failure.SystemText + ")";
    }
}

QString WriteFailureReason(const TFileFailure& failure, const QString& path)
{
    if (failure.Kind != TFileFailure::TKind::System) return ReadFailureReason(failure);
    const QString folder = Folder(path);
    switch (failure.Errno) {
    case ENAMETOOLONG: return "шлях до файлу задовгий: система не приймає таких довгих назв";
    case ENOENT: return QString("теки «%1» немає").arg(folder);
    case ENOTDIR: return QString("у шляху «%1» є файл там, де має бути тека").arg(folder);
    case EISDIR: return "це тека, а не файл";
    case EROFS: return "диск, на якому ця тека, лише для читання: записати на нього нічого не можна";
    case EACCES:
    case EPERM:
        if (QFileInfo(path).exists() && FolderWritable(folder))
            return "файл захищений від змін: немає дозволу його переписати";
        return QString("немає дозволу записувати в теку «%1»").arg(folder);
    case ENOSPC: return "на диску не вистачає місця";
#ifdef EDQUOT
    case EDQUOT: return "ваше місце на диску вичерпано";
#endif
    case EIO: return "на диск не вдалося записати (збій пристрою)";
    default: return "файл не вдається записати (" + failure.SystemText + ")";
    }
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace platform
