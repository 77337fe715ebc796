// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into a test child. While armed, it counts the calls that change
// files inside KOVANI_FAULT_DIR and, at the Nth one, ends the process or fails the call,
// so that a test can crash or break a writer at every single step of a commit.
//
//   KOVANI_FAULT_DIR      the folder whose files are watched (others pass through untouched)
//   KOVANI_FAULT_MODE     count (default) | exit | eio | enospc
//   KOVANI_FAULT_AT       N, the 1-based matched call to act on
//   KOVANI_FAULT_PERSIST  1: eio/enospc fail every call from the Nth on, until lifted
//   KOVANI_FAULT_ARMED    1: count from the start instead of from kovani_fault_arm()
//
// The child reaches the controls below through dlsym(RTLD_DEFAULT, ...). At the Nth call the
// shim writes "kovani-fault: <function> call <N>" to stderr; mode exit ends with status 86.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>

namespace {

// Count only tallies matched calls; Exit ends the process at the Nth; Eio and Enospc fail it with
// that errno.
enum class Mode { Count, Exit, Eio, Enospc };

struct Config
{
    // Canonical path from realpath, as /proc fd links are resolved paths too; a length of 0 means
    // no folder was resolved and nothing is matched.
    char dir[PATH_MAX] = {};
    size_t dirLength = 0;
    Mode mode = Mode::Count;
    long at = 0;
    bool persist = false;
};

// Shared by every thread that writes; the flags and counter are atomic because hooked calls can
// come from any thread.
Config config;
pthread_once_t configured = PTHREAD_ONCE_INIT;
std::atomic<bool> armed{false};
std::atomic<bool> lifted{false};
std::atomic<long> calls{0};

constexpr int ExitStatus = 86;

// Finds the definition that follows this library in lookup order, the real one, so each wrapper
// can forward to it.
template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Runs once through pthread_once, from the first hooked call or from kovani_fault_arm. An unknown
// or missing mode leaves Count.
void configure()
{
    const char *dir = getenv("KOVANI_FAULT_DIR");
    if (dir && realpath(dir, config.dir))
        config.dirLength = strlen(config.dir);
    const char *mode = getenv("KOVANI_FAULT_MODE");
    if (mode && strcmp(mode, "exit") == 0)
        config.mode = Mode::Exit;
    else if (mode && strcmp(mode, "eio") == 0)
        config.mode = Mode::Eio;
    else if (mode && strcmp(mode, "enospc") == 0)
        config.mode = Mode::Enospc;
    const char *at = getenv("KOVANI_FAULT_AT");
    config.at = at ? strtol(at, nullptr, 10) : 0;
    const char *persist = getenv("KOVANI_FAULT_PERSIST");
    config.persist = persist && strcmp(persist, "1") == 0;
    const char *armedAtStart = getenv("KOVANI_FAULT_ARMED");
    armed = armedAtStart && strcmp(armedAtStart, "1") == 0;
}

bool watching()
{
    pthread_once(&configured, configure);
    return armed && config.dirLength > 0;
}

// The folder must be followed by '/', so a sibling such as "<dir>x/f" and the folder path itself
// do not match.
bool insideDir(const char *path)
{
    return path && strncmp(path, config.dir, config.dirLength) == 0 && path[config.dirLength] == '/';
}

// readlink does not terminate its result, so one byte is kept for the terminator.
bool readFdPath(int fd, char *out, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, out, size - 1);
    if (length <= 0)
        return false;
    out[length] = '\0';
    return true;
}

bool fdInside(int fd)
{
    char path[PATH_MAX];
    return readFdPath(fd, path, sizeof path) && insideDir(path);
}

// A relative path is joined to the working folder or to the path of dirfd, as text only: ".." is
// not resolved.
bool pathInside(int dirfd, const char *path)
{
    if (!path)
        return false;
    if (path[0] == '/')
        return insideDir(path);
    char base[PATH_MAX];
    if (dirfd == AT_FDCWD ? !getcwd(base, sizeof base) : !readFdPath(dirfd, base, sizeof base))
        return false;
    char full[2 * PATH_MAX];
    snprintf(full, sizeof full, "%s/%s", base, path);
    return insideDir(full);
}

// Writes through the real write, so the report is neither counted nor checked against the folder.
void report(const char *function, long call)
{
    static const auto realWrite = next<ssize_t (*)(int, const void *, size_t)>("write");
    char line[128];
    const int length = snprintf(line, sizeof line, "kovani-fault: %s call %ld\n", function, call);
    if (length > 0)
        realWrite(STDERR_FILENO, line, static_cast<size_t>(length));
}

// The errno to fail a matched call with, or 0 to let it through.
int decide(const char *function)
{
    const long call = ++calls;
    if (config.mode == Mode::Count || call < config.at || lifted)
        return 0;
    if (call == config.at)
        report(function, call);
    // _exit ends at once, without flushing stdio buffers or running destructors, like a crash.
    if (config.mode == Mode::Exit)
        _exit(ExitStatus);
    if (call == config.at || config.persist)
        return config.mode == Mode::Eio ? EIO : ENOSPC;
    return 0;
}

int fdFault(int fd, const char *function)
{
    return watching() && fdInside(fd) ? decide(function) : 0;
}

// For calls naming one or two paths: matched when either lies inside the folder.
int pathFault(int dirfd, const char *path, int otherDirfd, const char *other, const char *function)
{
    return watching() && (pathInside(dirfd, path) || pathInside(otherDirfd, other)) ? decide(function) : 0;
}

} // namespace

// A non-zero errno becomes the call's failure: errno set and -1 returned, as these calls report
// errors.
#define KOVANI_FAIL_WITH(error)                                                                                        \
    do {                                                                                                               \
        if (const int failure = (error)) {                                                                             \
            errno = failure;                                                                                           \
            return -1;                                                                                                 \
        }                                                                                                              \
    } while (false)

extern "C" {

// Configures first, so that a later first configure cannot reset armed; the count restarts so N is
// counted from arming.
__attribute__((visibility("default"))) void kovani_fault_arm()
{
    pthread_once(&configured, configure);
    calls = 0;
    armed = true;
}

__attribute__((visibility("default"))) void kovani_fault_disarm() { armed = false; }

// Ends persisting failures; decide still counts calls afterwards.
__attribute__((visibility("default"))) void kovani_fault_lift() { lifted = true; }

__attribute__((visibility("default"))) long kovani_fault_calls() { return calls; }

// Each wrapper looks up the real function once, fails the call if decide says so, and forwards
// otherwise.
ssize_t write(int fd, const void *buffer, size_t size)
{
    static const auto real = next<decltype(&write)>("write");
    KOVANI_FAIL_WITH(fdFault(fd, "write"));
    return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    static const auto real = next<decltype(&pwrite)>("pwrite");
    KOVANI_FAIL_WITH(fdFault(fd, "pwrite"));
    return real(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    static const auto real = next<decltype(&pwrite64)>("pwrite64");
    KOVANI_FAIL_WITH(fdFault(fd, "pwrite64"));
    return real(fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec *vector, int count)
{
    static const auto real = next<decltype(&writev)>("writev");
    KOVANI_FAIL_WITH(fdFault(fd, "writev"));
    return real(fd, vector, count);
}

ssize_t pwritev(int fd, const struct iovec *vector, int count, off_t offset)
{
    static const auto real = next<decltype(&pwritev)>("pwritev");
    KOVANI_FAIL_WITH(fdFault(fd, "pwritev"));
    return real(fd, vector, count, offset);
}

int fsync(int fd)
{
    static const auto real = next<decltype(&fsync)>("fsync");
    KOVANI_FAIL_WITH(fdFault(fd, "fsync"));
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<decltype(&fdatasync)>("fdatasync");
    KOVANI_FAIL_WITH(fdFault(fd, "fdatasync"));
    return real(fd);
}

int ftruncate(int fd, off_t length) noexcept
{
    static const auto real = next<decltype(&ftruncate)>("ftruncate");
    KOVANI_FAIL_WITH(fdFault(fd, "ftruncate"));
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length) noexcept
{
    static const auto real = next<decltype(&ftruncate64)>("ftruncate64");
    KOVANI_FAIL_WITH(fdFault(fd, "ftruncate64"));
    return real(fd, length);
}

int rename(const char *from, const char *to) noexcept
{
    static const auto real = next<decltype(&rename)>("rename");
    // Matched when either the old or the new name lies inside the folder.
    KOVANI_FAIL_WITH(pathFault(AT_FDCWD, from, AT_FDCWD, to, "rename"));
    return real(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept
{
    static const auto real = next<decltype(&renameat)>("renameat");
    KOVANI_FAIL_WITH(pathFault(fromDir, from, toDir, to, "renameat"));
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) noexcept
{
    static const auto real = next<decltype(&renameat2)>("renameat2");
    KOVANI_FAIL_WITH(pathFault(fromDir, from, toDir, to, "renameat2"));
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char *path) noexcept
{
    static const auto real = next<decltype(&unlink)>("unlink");
    KOVANI_FAIL_WITH(pathFault(AT_FDCWD, path, AT_FDCWD, nullptr, "unlink"));
    return real(path);
}

int unlinkat(int dir, const char *path, int flags) noexcept
{
    static const auto real = next<decltype(&unlinkat)>("unlinkat");
    KOVANI_FAIL_WITH(pathFault(dir, path, AT_FDCWD, nullptr, "unlinkat"));
    return real(dir, path, flags);
}
}
