/*
 * Watches the X screen from outside a program and reports when it first shows
 * something. The same detector serves every program compared, so the figures
 * differ only by what the programs do.
 *
 *   firstframe [--click X,Y] [--index RRGGBB] [--timeout S] -- program [args...]
 *
 * It starts the program (fork + exec, the clock starts at exec) and grabs the
 * window area, 1280x840 at the screen's origin where the programs open without a
 * window manager, every ~10 ms through shared memory (XShmGetImage), sampling
 * every 4th pixel of every 4th row:
 *   mapped   first grab with a viewable top-level window of at least 200x200;
 *   painted  first grab in which the screen holds a picture: at least 16 distinct
 *            colours among the samples (an unpainted window is one flat colour,
 *            an all-black one adds none to the black root; text and pictures
 *            bring antialiasing and many colours);
 *   black    how long a mapped window stayed black or flat before "painted".
 * With --click it then clicks at X,Y (XTest) once the screen has been painted
 * for 300 ms and reports
 *   index    click -> first grab in which at least 30% of the samples are within
 *            4 per channel of RRGGBB (the console's background; the boot screen's
 *            black is further off), i.e. the console's first view.
 * Output: one line "mapped_ms=… painted_ms=… black_ms=… index_ms=…" (-1 when
 * not seen). The program is sent SIGTERM (then SIGKILL) afterwards, with its
 * process group.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* A window may go away between listing and asking about it; that is no error here. */
static int ignore_x_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static int has_mapped_window(Display* display, Window root) {
  Window parent, *children = NULL;
  unsigned count = 0;
  int found = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.width >= 200 && a.height >= 200)
      found = 1;
  }
  if (children) XFree(children);
  return found;
}

#define MAX_COLOURS 64

static int channel_near(unsigned long a, unsigned long b, int shift) {
  int d = (int)((a >> shift) & 0xff) - (int)((b >> shift) & 0xff);
  return d >= -4 && d <= 4;
}

static int near(unsigned long a, unsigned long b) {
  return channel_near(a, b, 0) && channel_near(a, b, 8) && channel_near(a, b, 16);
}

/* Distinct colours among the samples (up to MAX_COLOURS) and the share of `wanted`. */
static void sample(XImage* image, unsigned long wanted, int* distinct, double* wanted_share) {
  unsigned long seen[MAX_COLOURS];
  int n = 0;
  long total = 0, hits = 0;
  for (int y = 0; y < image->height; y += 4) {
    for (int x = 0; x < image->width; x += 4) {
      unsigned long p = XGetPixel(image, x, y) & 0xffffff;
      ++total;
      if (near(p, wanted)) ++hits;
      if (n < MAX_COLOURS) {
        int known = 0;
        for (int i = 0; i < n && !known; ++i) known = seen[i] == p;
        if (!known) seen[n++] = p;
      }
    }
  }
  *distinct = n;
  *wanted_share = total ? (double)hits / total : 0;
}

int main(int argc, char** argv) {
  int click_x = -1, click_y = -1;
  unsigned long index_colour = 0;
  int want_index = 0;
  double timeout_ms = 30000;
  int i = 1;
  for (; i < argc && strcmp(argv[i], "--"); ++i) {
    if (!strcmp(argv[i], "--click") && i + 1 < argc) sscanf(argv[++i], "%d,%d", &click_x, &click_y);
    else if (!strcmp(argv[i], "--index") && i + 1 < argc) { index_colour = strtoul(argv[++i], NULL, 16); want_index = 1; }
    else if (!strcmp(argv[i], "--timeout") && i + 1 < argc) timeout_ms = atof(argv[++i]) * 1e3;
  }
  if (i + 1 >= argc) {
    fprintf(stderr, "usage: firstframe [--click X,Y] [--index RRGGBB] [--timeout S] -- program [args...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "firstframe: no display\n");
    return 2;
  }
  XSetErrorHandler(ignore_x_error);
  Window root = DefaultRootWindow(display);
  const int width = 1280, height = 840;
  XShmSegmentInfo shm;
  XImage* image = XShmCreateImage(display, DefaultVisual(display, DefaultScreen(display)),
                                  DefaultDepth(display, DefaultScreen(display)), ZPixmap, NULL, &shm, width, height);
  shm.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height, IPC_CREAT | 0600);
  shm.shmaddr = image->data = shmat(shm.shmid, NULL, 0);
  shm.readOnly = False;
  if (!XShmAttach(display, &shm)) {
    fprintf(stderr, "firstframe: no shared memory with the X server\n");
    return 2;
  }
  XSync(display, False);
  shmctl(shm.shmid, IPC_RMID, NULL);  // freed once both sides detach

  // A window left by the previous program (Chromium closes its own a while after
  // SIGTERM) would count as this one's first frame: wait for an empty screen.
  for (int tries = 0; has_mapped_window(display, root); ++tries) {
    if (tries == 1500) {
      fprintf(stderr, "firstframe: a window is still on the screen\n");
      return 2;
    }
    usleep(10000);
  }

  double start = now_ms();
  pid_t child = fork();
  if (child == 0) {
    // The program's helpers may outlive it; they must not hold the report's pipe open.
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    setpgid(0, 0);
    execvp(argv[i + 1], argv + i + 1);
    _exit(127);
  }
  setpgid(child, child);

  double mapped = -1, painted = -1, clicked = -1, index = -1;
  for (;;) {
    double t = now_ms();
    if (t - start > timeout_ms) break;
    if (waitpid(child, NULL, WNOHANG) == child) { child = 0; break; }
    if (mapped < 0 && has_mapped_window(display, root)) mapped = t - start;
    int distinct = 0;
    double share = 0;
    if (XShmGetImage(display, root, image, 0, 0, AllPlanes)) sample(image, index_colour, &distinct, &share);
    double seen_at = now_ms() - start;  // the grab's own time counts as waiting
    if (getenv("FIRSTFRAME_TRACE")) fprintf(stderr, "%.0f ms: %d colours, %.2f near the index colour\n", seen_at, distinct, share);
    if (painted < 0 && mapped >= 0 && distinct >= 16) painted = seen_at;
    if (painted >= 0 && click_x < 0 && !want_index) break;
    if (painted >= 0 && click_x >= 0 && clicked < 0 && seen_at - painted >= 300) {
      XTestFakeMotionEvent(display, -1, click_x, click_y, 0);
      XTestFakeButtonEvent(display, 1, True, 0);
      XTestFakeButtonEvent(display, 1, False, 0);
      XFlush(display);
      clicked = now_ms() - start;
    } else if (clicked >= 0 && want_index && share >= 0.30) {
      index = seen_at - clicked;
      break;
    }
    usleep(10000);
  }
  printf("mapped_ms=%.0f painted_ms=%.0f black_ms=%.0f index_ms=%.0f\n", mapped, painted,
         painted >= 0 && mapped >= 0 ? painted - mapped : -1, index);
  fflush(stdout);
  if (child > 0) {
    kill(-child, SIGTERM);
    for (int tries = 0; tries < 50 && waitpid(child, NULL, WNOHANG) == 0; ++tries) usleep(20000);
    kill(-child, SIGKILL);
    waitpid(child, NULL, 0);
  }
  XShmDetach(display, &shm);
  shmdt(shm.shmaddr);
  XCloseDisplay(display);
  return painted >= 0 ? 0 : 1;
}
