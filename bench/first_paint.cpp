// First paint and peak memory of a program, seen from outside through the X server.
//
//   bench_first_paint [--settle MS] program [arguments...]
//
// Starts the program, waits for the first top-level window it maps, then reads that window's middle
// row every half millisecond until the row shows at least three distinct colours: an unpainted window
// shows one colour (its background) or two (the root's weave), painted content more. Then it waits
// --settle milliseconds (default 300, so that work done just after the first paint is counted too),
// asks the window to close as the window manager would, and reaps the program.
// Prints one line: "<ms from start to first paint> <peak resident kB> <CPU ms to first paint> <anonymous
// kB> <file kB>". The CPU time is that of the main thread, what the program itself spent on its way to
// the first paint; on a busy machine the wall time adds the waits for a core. The last two split what
// is resident when the program is asked to close: its own memory (heap, stacks, written data), and the
// pages of its files mapped (code, built-in pictures, fonts), which every process using them shares
// and whose count follows how the kernel keeps those files in its cache.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench_first_paint: %s\n", what);
    std::exit(2);
}

// The _NET_WM_PID of a window, or 0 when it has none.
long WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

// Waits for the first top-level window that the child maps (matched by its _NET_WM_PID when it
// has set one by then). Returns None if the child ended first.
Window WaitForMap(Display* display, pid_t child) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const long pid = WindowPid(display, event.xmap.window);
            if (pid == 0 || pid == child)
                return event.xmap.window;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return None;
        poll(&fd, 1, 100);
    }
}

// Resident kilobytes of one kind ("RssAnon", "RssFile") as the kernel counts them now.
long ResidentKb(pid_t pid, const std::string& kind) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(kind + ":", 0) == 0)
            return std::atol(line.c_str() + kind.size() + 1);
    return 0;
}

// Number of distinct colours in the window's middle row (capped at 3: that is all we ask).
int MiddleRowColours(Display* display, Window window, int width, int height) {
    XImage* row =
        XGetImage(display, window, 0, height / 2, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (row == nullptr)
        return 0;
    std::set<unsigned long> colours;
    for (int x = 0; x < width && colours.size() < 3; ++x)
        colours.insert(XGetPixel(row, x, 0));
    XDestroyImage(row);
    return static_cast<int>(colours.size());
}

// CPU time in milliseconds that the process's main thread has run so far (the kernel's scheduler
// statistics): the path to the first paint, without the helper threads that run beside it.
double MainThreadCpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    stat >> ns;
    return ns / 1e6;
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    double settleMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc)
        Fail("usage: bench_first_paint [--settle MS] program [arguments...]");

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        Fail("cannot open the display");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0)
        Fail("fork failed");
    if (child == 0) {
        close(ConnectionNumber(display));
        execv(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }

    const Window window = WaitForMap(display, child);
    if (window == None)
        Fail("the program ended before it showed a window");
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    // An unviewable or vanished window gives a failed XGetImage; keep polling rather than abort.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    double painted = 0;
    double cpu = 0;
    for (;;) {
        if (MiddleRowColours(display, window, attributes.width, attributes.height) >= 3) {
            painted = NowMs() - start;
            cpu = MainThreadCpuMs(child);
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            Fail("the program ended before it painted");
        usleep(500);
    }

    usleep(static_cast<useconds_t>(settleMs * 1000));
    const long anonymous = ResidentKb(child, "RssAnon");
    const long mapped = ResidentKb(child, "RssFile");
    AskToClose(display, window);
    // A program that does not close within two seconds is stopped; its peak so far still counts.
    rusage usage{};
    int status = 0;
    for (int i = 0; i < 200 && wait4(child, &status, WNOHANG, &usage) == 0; ++i)
        usleep(10000);
    if (usage.ru_maxrss == 0) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
    }
    XCloseDisplay(display);
    std::printf("%.2f %ld %.2f %ld %ld\n", painted, usage.ru_maxrss, cpu, anonymous, mapped);
    return 0;
}
