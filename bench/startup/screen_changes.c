// Starts a program under the current X display and prints, in ms since the
// fork, every map of a window and every change of the screen's contents
// (DAMAGE on the root window), then the time of the last change.
//   screen_changes SECONDS PROGRAM [ARGS]
// The few declarations of libXdamage are written out here, so that only its
// library, not its development files, is needed.
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <signal.h>

typedef XID Damage;
typedef struct {
    int type; unsigned long serial; Bool send_event; Display* display;
    Drawable drawable; Damage damage; int level; Bool more; Time timestamp;
    XRectangle area; XRectangle geometry;
} XDamageNotifyEvent;
Bool XDamageQueryExtension(Display*, int*, int*);
Damage XDamageCreate(Display*, Drawable, int);

static double now_ms(void) {
    struct timespec ts; clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 3) { fprintf(stderr, "usage: %s SECONDS PROGRAM [ARGS]\n", argv[0]); return 2; }
    double limit = atof(argv[1]) * 1000;
    Display* d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "no display\n"); return 2; }
    int ev, er;
    if (!XDamageQueryExtension(d, &ev, &er)) { fprintf(stderr, "no DAMAGE\n"); return 2; }
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XDamageCreate(d, root, 0 /* raw rectangles */);
    XSync(d, False);
    double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) { execvp(argv[2], argv + 2); _exit(127); }
    double last = -1; int changes = 0;
    int fd = ConnectionNumber(d);
    while (now_ms() - t0 < limit) {
        while (XPending(d)) {
            XEvent e; XNextEvent(d, &e);
            double t = now_ms() - t0;
            if (e.type == ev) {
                XDamageNotifyEvent* de = (XDamageNotifyEvent*)&e;
                printf("%8.1f damage %dx%d+%d+%d\n", t, de->area.width, de->area.height, de->area.x, de->area.y);
                last = t; ++changes;
            } else if (e.type == MapNotify) {
                XWindowAttributes a; Window w = e.xmap.window;
                if (XGetWindowAttributes(d, w, &a))
                    printf("%8.1f map %lx %dx%d+%d+%d\n", t, w, a.width, a.height, a.x, a.y);
            } else if (e.type == UnmapNotify) {
                printf("%8.1f unmap %lx\n", t, e.xunmap.window);
            }
        }
        fd_set fs; FD_ZERO(&fs); FD_SET(fd, &fs);
        struct timeval tv = {0, 2000};
        select(fd + 1, &fs, NULL, NULL, &tv);
    }
    printf("last change %.1f ms after the start (%d changes)\n", last, changes);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return 0;
}
