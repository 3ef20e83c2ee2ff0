// Random input against a whole program (the 450-question one, or the 405-question one with
// --edition 405), seed after seed. The seeds run in a
// worker process that tells its supervisor each event before playing it, so that a crash under
// the sanitizers still leaves the events that led to it. A failing seed is then shrunk to the
// shortest list of events that still fails, each try in a process of its own.
#include <QGuiApplication>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "damage.h"
#include "event.h"
#include "runs.h"
#include "session.h"
#include "shrink.h"

namespace {

using namespace fuzz;

struct Options {
    std::uint64_t firstSeed = 1, lastSeed = 1;
    int events = 2500;
    const Edition* edition = &edition450();
    std::string folder;  // empty: the folder of the edition's program
    bool inProcess = false;
    bool damagedContent = false;
    int tries = 500;
};

constexpr const char* kUsage =
    "usage: random_input_runs [--edition 450|405] [--seeds N | --seeds FIRST-LAST] [--events PER_SEED]\n"
    "                         [--folder PROGRAM_FOLDER] [--tries SHRINK_REPLAYS] [--damaged-content] [--in-process]\n"
    "--damaged-content plays the program on a copy of its folder with every kind of broken file.\n";

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--in-process" || arg == "--damaged-content") {
            (arg == "--in-process" ? o.inProcess : o.damagedContent) = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        std::string value = argv[++i];
        try {
            if (arg == "--seeds") {
                std::size_t dash = value.find('-');
                o.firstSeed = std::stoull(value.substr(0, dash));
                o.lastSeed = dash == std::string::npos ? o.firstSeed : std::stoull(value.substr(dash + 1));
            } else if (arg == "--events") {
                o.events = std::stoi(value);
            } else if (arg == "--edition") {
                o.edition = editionNamed(value);
                if (!o.edition) return std::nullopt;
            } else if (arg == "--folder") {
                o.folder = value;
            } else if (arg == "--tries") {
                o.tries = std::stoi(value);
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (o.lastSeed < o.firstSeed || o.events < 1) return std::nullopt;
    if (o.folder.empty()) o.folder = o.edition == &edition405() ? contentfaults::kContent405 : contentfaults::kContent450;
    return o;
}

int withQt(const std::function<int()>& body) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "random_input_runs";
    char* argv[] = {name, nullptr};
    QGuiApplication qt(argc, argv);
    return body();
}

// The same fault breaks the same rule; a handler failure is told by its message as well.
std::string signatureOf(const Violation& v) {
    return v.invariant == "no fault reaches the top" ? v.invariant + ": " + v.detail : v.invariant;
}

// What the worker told of the seed it was playing when it stopped.
struct Failure {
    std::uint64_t seed = 0;
    std::vector<Event> events;  // of that seed, the last one played last
    std::string signature;      // empty for a crash
    std::string report;
    bool done = false;          // every seed was played

    void take(const std::string& line) {
        if (line.rfind("seed ", 0) == 0) {
            seed = std::stoull(line.substr(5));
            events.clear();
        } else if (line.rfind("event ", 0) == 0) {
            if (std::optional<Event> e = parse(line.substr(6))) events.push_back(*e);
        } else if (line.rfind("broken ", 0) == 0) {
            std::size_t tab = line.find('\t');
            signature = line.substr(7, tab - 7);
            report = line.substr(tab + 1);
        } else if (line == "done") {
            done = true;
        }
    }
};

// What a replay in a process of its own came to.
enum class Ending { Passed, SameViolation, OtherViolation, Crashed };

Ending replayInChild(const Options& o, const Failure& f, const std::vector<Event>& events, bool quiet) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (quiet) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        int code = withQt([&] {
            Outcome outcome = replay(o.folder, *o.edition, f.seed, events);
            if (!outcome.violation) return 0;
            if (!quiet)
                std::printf("\"%s\" broken: %s\n", outcome.violation->invariant.c_str(),
                            outcome.violation->detail.c_str());
            return signatureOf(*outcome.violation) == f.signature ? 3 : 4;
        });
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return Ending::Crashed;
    switch (WEXITSTATUS(status)) {
        case 0: return Ending::Passed;
        case 3: return Ending::SameViolation;
        case 4: return Ending::OtherViolation;
        default: return Ending::Crashed;
    }
}

std::vector<Event> printShortest(const Options& o, const Failure& f,
                                 const std::function<bool(const std::vector<Event>&)>& fails) {
    std::printf("seed %llu: %s after %zu events; shrinking...\n", static_cast<unsigned long long>(f.seed),
                f.report.c_str(), f.events.size());
    std::fflush(stdout);
    std::vector<Event> shortest = shrink(f.events, fails, o.tries);
    std::printf("shortest list found: %zu events on a fresh program of seed %llu (screen width %d)\n",
                shortest.size(), static_cast<unsigned long long>(f.seed), screenWidthOf(f.seed));
    for (std::size_t i = 0; i < shortest.size(); ++i)
        std::printf("  %4zu  %s\n", i + 1, describe(shortest[i]).c_str());
    std::fflush(stdout);
    return shortest;
}

void sendLine(int fd, const std::string& line) {
    std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Runs every seed, telling of each seed and event before it is played, and of what broke.
int runSeeds(const Options& o, const std::function<void(const std::string&)>& tell) {
    auto started = std::chrono::steady_clock::now();
    Reach reach;
    for (std::uint64_t seed = o.firstSeed; seed <= o.lastSeed; ++seed) {
        tell("seed " + std::to_string(seed));
        Outcome outcome =
            runSeed(o.folder, *o.edition, seed, o.events, [&](const Event& e) { tell("event " + serialize(e)); });
        reach.add(outcome.reach);
        if (outcome.violation) {
            tell("broken " + signatureOf(*outcome.violation) + "\t\"" + outcome.violation->invariant +
                 "\" broken: " + outcome.violation->detail);
            return 1;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("seeds %llu-%llu, %lld events in %.1f s: no invariant broken\n%s\n",
                static_cast<unsigned long long>(o.firstSeed), static_cast<unsigned long long>(o.lastSeed),
                reach.events, seconds, reach.summary().c_str());
    std::fflush(stdout);
    tell("done");
    return 0;
}

// For a debugger: no worker; a crash stops everything where it happens.
int runInProcess(const Options& o) {
    Failure f;
    if (withQt([&] { return runSeeds(o, [&](const std::string& line) { f.take(line); }); }) == 0) return 0;
    return withQt([&] {
        printShortest(o, f, [&](const std::vector<Event>& events) {
            Outcome outcome = replay(o.folder, *o.edition, f.seed, events);
            return outcome.violation && signatureOf(*outcome.violation) == f.signature;
        });
        return 1;
    });
}

int supervise(const Options& o) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 2;
    std::fflush(nullptr);
    pid_t worker = fork();
    if (worker == 0) {
        close(pipeEnds[0]);
        int code = withQt([&] { return runSeeds(o, [&](const std::string& line) { sendLine(pipeEnds[1], line); }); });
        close(pipeEnds[1]);
        std::exit(code);  // the supervisor's folder stays for the replays
    }
    close(pipeEnds[1]);
    Failure f;
    FILE* in = fdopen(pipeEnds[0], "r");
    char* buffer = nullptr;
    std::size_t capacity = 0;
    for (ssize_t n; (n = getline(&buffer, &capacity, in)) > 0;)
        f.take(std::string(buffer, static_cast<std::size_t>(n - 1)));
    std::free(buffer);
    std::fclose(in);
    int status = 0;
    waitpid(worker, &status, 0);
    if (f.done) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
        std::printf("every seed held its invariants, but the sanitizers reported a fault at exit (see above)\n");
        return 1;
    }
    bool crashed = f.signature.empty();
    if (crashed) f.report = "crashed (see the sanitizer report above)";
    std::vector<Event> shortest = printShortest(o, f, [&](const std::vector<Event>& events) {
        Ending ending = replayInChild(o, f, events, true);
        return crashed ? ending == Ending::Crashed : ending == Ending::SameViolation;
    });
    std::printf("replaying the shortest list:\n");
    replayInChild(o, f, shortest, false);
    return 1;
}

}  // namespace

// The leak check cannot follow the thread-local storage of the JPEG library that Qt's image
// plugin opens late, and crashes on it; nothing here keeps memory in thread-local storage.
// The suppressions make a run outside CTest check leaks as CTest does.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0:print_suppressions=0:suppressions=" VELOMAR_LSAN_SUPPRESSIONS;
}

int main(int argc, char** argv) {
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::optional<contentfaults::ContentFolder> damaged;
    if (options->damagedContent) {
        damaged.emplace(options->edition == &edition405() ? contentfaults::kContent405 : contentfaults::kContent450);
        contentfaults::damageEverything(*damaged);
        options->folder = damaged->path();
    }
    return options->inProcess ? runInProcess(*options) : supervise(*options);
}
