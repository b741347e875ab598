// Preloaded into a program: writes the path of every file it opens, one a line, to the file
// named by OPEN_LOG, so a test can see what was opened by path.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static void Note(const char* path) {
    const char* log = getenv("OPEN_LOG");
    if (!log || !path) {
        return;
    }
    // Straight to the kernel: the hooks below must not see the log's own open.
    const int fd = (int)syscall(SYS_openat, AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) {
        return;
    }
    const size_t length = strlen(path);
    if (write(fd, path, length) == (ssize_t)length) {
        (void)write(fd, "\n", 1);
    }
    close(fd);
}

// The next definition of a hooked function: the C library's, or a sanitizer's.
#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

// The mode argument, present only when the file may be created.
#define MODE(flags)                                                                            \
    ({                                                                                         \
        va_list args;                                                                          \
        va_start(args, flags);                                                                 \
        const mode_t mode = ((flags) & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0; \
        va_end(args);                                                                          \
        mode;                                                                                  \
    })

int open(const char* path, int flags, ...) {
    Note(path);
    return REAL(open)(path, flags, MODE(flags));
}

int open64(const char* path, int flags, ...) {
    Note(path);
    return REAL(open64)(path, flags, MODE(flags));
}

int openat(int dir, const char* path, int flags, ...) {
    Note(path);
    return REAL(openat)(dir, path, flags, MODE(flags));
}

int openat64(int dir, const char* path, int flags, ...) {
    Note(path);
    return REAL(openat64)(dir, path, flags, MODE(flags));
}

FILE* fopen(const char* path, const char* how) {
    Note(path);
    return REAL(fopen)(path, how);
}

FILE* fopen64(const char* path, const char* how) {
    Note(path);
    return REAL(fopen64)(path, how);
}
