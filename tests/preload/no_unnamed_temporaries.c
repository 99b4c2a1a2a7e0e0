/* Loaded before the C library, this makes the file system look as if it had
 * no unnamed temporary files (O_TMPFILE), as on some network and overlay
 * file systems: saves then go through a named temporary beside the file. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>

typedef int (*OpenFunction)(const char *, int, ...);
typedef int (*OpenAtFunction)(int, const char *, int, ...);

static int unnamed(int flags)
{
    return (flags & __O_TMPFILE) == __O_TMPFILE;
}

static mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || unnamed(flags) ? va_arg(arguments, mode_t) : 0;
}

#define REFUSE_UNNAMED(flags)                                                                      \
    if (unnamed(flags)) {                                                                          \
        errno = EOPNOTSUPP;                                                                        \
        return -1;                                                                                 \
    }

#define OPEN(name)                                                                                 \
    int name(const char *path, int flags, ...)                                                     \
    {                                                                                              \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        const mode_t mode = modeOf(flags, arguments);                                              \
        va_end(arguments);                                                                         \
        REFUSE_UNNAMED(flags)                                                                      \
        return ((OpenFunction)dlsym(RTLD_NEXT, #name))(path, flags, mode);                         \
    }

#define OPENAT(name)                                                                               \
    int name(int folder, const char *path, int flags, ...)                                         \
    {                                                                                              \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        const mode_t mode = modeOf(flags, arguments);                                              \
        va_end(arguments);                                                                         \
        REFUSE_UNNAMED(flags)                                                                      \
        return ((OpenAtFunction)dlsym(RTLD_NEXT, #name))(folder, path, flags, mode);               \
    }

OPEN(open)
OPEN(open64)
OPENAT(openat)
OPENAT(openat64)
