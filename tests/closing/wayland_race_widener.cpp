// Preloaded into the trainer by the close test: widens a race in Qt's Wayland client until it is
// certain. Qt's default-queue event thread is woken after the main thread has prepared a read on
// its behalf; if the main thread stops that thread before it runs again, the thread ends without
// finishing the read, and the frame thread, reading next, waits for it forever. Here every such
// wake-up is held (a quarter of a second at most) until the main thread has asked the thread to
// stop and is waiting on it; the main thread's stop of the frame thread is held (as long at most)
// until the frame thread is reading. A program that still tears Qt down at its end then hangs on
// every close; one that ends before that is only slowed a little.
//
// Each held wake-up is counted in the file named by VARNOLIX_RACE_LOG, so that the test knows the
// widening took hold.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto holdLimit = std::chrono::milliseconds(250);

template <class Function> Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool inWaylandEventThread() {
    char name[16]{};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return std::strcmp(name, "WaylandEventThr") == 0;
}

bool onMainThread() {
    return gettid() == getpid();
}

// The main thread is asleep: blocked on a lock or a wait, not merely between two steps.
bool mainThreadSleeps() {
    std::ifstream stat("/proc/self/task/" + std::to_string(getpid()) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'S';
}

template <class Condition> void waitAtMostHoldLimit(Condition condition) {
    const auto deadline = Clock::now() + holdLimit;
    while (!condition() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void countHold() {
    if (const char* log = std::getenv("VARNOLIX_RACE_LOG"))
        std::ofstream(log, std::ios::app) << "held\n";
}

thread_local int ownStopPipe = -1; // write end of this event thread's stop pipe
std::atomic<int> stopPipes[2]{-1, -1};
std::atomic<int> pipesTaken{0};
std::atomic<int> defaultThreadStopPipe{-1}; // the thread that waits for the main thread's reads

// The frame thread is the event thread that is not the default-queue one.
bool isFrameThreadStopPipe(int fd) {
    return fd != -1 && fd != defaultThreadStopPipe && (fd == stopPipes[0] || fd == stopPipes[1]);
}
std::atomic<bool> stopWrittenToDefaultThread{false};
std::atomic<bool> frameThreadReading{false};

} // namespace

extern "C" {

int pipe2(int fds[2], int flags) {
    static auto* real = next<int(int*, int)>("pipe2");
    const int result = real(fds, flags);
    if (result == 0 && inWaylandEventThread()) {
        ownStopPipe = fds[1];
        if (const int slot = pipesTaken++; slot < 2)
            stopPipes[slot] = fds[1];
    }
    return result;
}

int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex) {
    static auto* real = next<int(pthread_cond_t*, pthread_mutex_t*)>("pthread_cond_wait");
    const int result = real(condition, mutex);
    if (ownStopPipe != -1 && inWaylandEventThread()) {
        // Of the two event threads only the default-queue one waits on a condition.
        defaultThreadStopPipe = ownStopPipe;
        countHold();
        waitAtMostHoldLimit([] { return stopWrittenToDefaultThread && mainThreadSleeps(); });
    }
    return result;
}

ssize_t write(int fd, const void* data, size_t size) {
    static auto* real = next<ssize_t(int, const void*, size_t)>("write");
    if (size == 1 && onMainThread() && fd != -1) {
        if (fd == defaultThreadStopPipe) {
            const ssize_t result = real(fd, data, size);
            stopWrittenToDefaultThread = true;
            return result;
        }
        if (isFrameThreadStopPipe(fd) && stopWrittenToDefaultThread)
            waitAtMostHoldLimit([] { return frameThreadReading.load(); });
    }
    return real(fd, data, size);
}

int wl_display_read_events(void* display) {
    using ReadEvents = int(void*);
    static ReadEvents* real = [] {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<ReadEvents*>(dlsym(library, "wl_display_read_events"))
                       : next<ReadEvents>("wl_display_read_events");
    }();
    const bool frameThread = isFrameThreadStopPipe(ownStopPipe);
    if (frameThread)
        frameThreadReading = true;
    const int result = real(display);
    if (frameThread)
        frameThreadReading = false;
    return result;
}

} // extern "C"
