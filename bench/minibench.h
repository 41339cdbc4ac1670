// A stand-in for the part of Google Benchmark that the benchmarks use, for the Windows build
// (run under Wine) and the web build (run in the browser): Debian ships Google Benchmark only
// as a Linux library, with no source to cross-build. Each benchmark is calibrated to about a
// tenth of a second per repetition; the repetitions then go round all benchmarks in turn (as
// Google Benchmark's --benchmark_enable_random_interleaving does). The report gives the median
// of the repetitions in ns per iteration (wall clock of the timed loop alone, as in Google
// Benchmark, so that set-up and checks stay out of it), as Google Benchmark's median aggregate
// does. Understands --benchmark_repetitions=N,
// --benchmark_filter=SUBSTRING and --benchmark_format=csv (the same columns as Google
// Benchmark's CSV, median rows only), and --benchmark_count_calls=N: no timing, every
// benchmark run once with N iterations between two marker lines on stderr,
//   qv-calls-begin NAME N THREAD        qv-calls-end NAME
// (THREAD the thread's id in hex, as Wine's debug channels print it), each begin marker after
// one line "qv-module BASE SIZE PATH" per module of the process, so that a trace of Wine's
// +server and +relay channels can be cut to the timed loop and its calls told apart by
// caller.
#ifndef QV_MINIBENCH_H
#define QV_MINIBENCH_H

#include <windows.h>
#ifdef _WIN32
#include <psapi.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace benchmark {

#ifdef _WIN32
inline double Seconds()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return (double)c.QuadPart / (double)f.QuadPart;
}
#else
// The web build: the browser's clock (performance.now).
inline double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
#endif

class State {
public:
    explicit State(long long n, const char *pszCountName = nullptr) : m_left(n), m_n(n), m_pszCountName(pszCountName) {}
    struct Iterator {
        State *s;
        bool operator!=(const Iterator &) const
        {
            if (s->m_left > 0 && !s->m_error)
                return true;
            if (s->m_t1 == 0) {
                s->m_t1 = Seconds();  // the loop ends here
                if (s->m_pszCountName != nullptr)
                    s->EndCount();
            }
            return false;
        }
        void operator++() { --s->m_left; }
        // A type with a destructor, so that the unused loop variable draws no warning.
        struct Value {
            ~Value() {}
        };
        Value operator*() const { return Value(); }
    };
    Iterator begin()
    {
        if (m_pszCountName != nullptr)
            BeginCount();
        m_t0 = Seconds();
        return Iterator{this};
    }
    Iterator end() { return Iterator{this}; }
    void SkipWithError(const char *msg)
    {
        m_error = true;
        m_message = msg;
    }
    bool error_occurred() const { return m_error; }
    const std::string &message() const { return m_message; }
    long long iterations() const { return m_n - m_left; }
    double LoopSeconds() const { return m_t1 - m_t0; }

private:
    void BeginCount();
    void EndCount()
    {
        fprintf(stderr, "qv-calls-end %s\n", m_pszCountName);
        fflush(stderr);
    }
    long long m_left, m_n;
    const char *m_pszCountName;
    double m_t0 = 0, m_t1 = 0;
    bool m_error = false;
    std::string m_message;
};

inline void State::BeginCount()
{
#ifdef _WIN32
    HMODULE ahMod[256];
    DWORD cb = 0;
    if (EnumProcessModules(GetCurrentProcess(), ahMod, sizeof ahMod, &cb)) {
        for (DWORD i = 0; i < cb / sizeof(HMODULE) && i < 256; i++) {
            MODULEINFO mi;
            char szPath[MAX_PATH];
            if (GetModuleInformation(GetCurrentProcess(), ahMod[i], &mi, sizeof mi) &&
                GetModuleFileNameA(ahMod[i], szPath, sizeof szPath) > 0)
                fprintf(stderr, "qv-module %p %lx %s\n", mi.lpBaseOfDll, (unsigned long)mi.SizeOfImage, szPath);
        }
    }
#endif
    fprintf(stderr, "qv-calls-begin %s %lld %04lx\n", m_pszCountName, m_n, (unsigned long)GetCurrentThreadId());
    fflush(stderr);
}

template <class T> inline void DoNotOptimize(T const &value) { asm volatile("" : : "r,m"(value) : "memory"); }
inline void ClobberMemory() { asm volatile("" : : : "memory"); }

struct Entry {
    const char *name;
    void (*fn)(State &);
};
inline std::vector<Entry> &Registry()
{
    static std::vector<Entry> r;
    return r;
}
inline int Register(const char *name, void (*fn)(State &))
{
    Registry().push_back(Entry{name, fn});
    return 0;
}

// Seconds for n iterations, or a negative number when the benchmark reported an error.
inline double TimeRun(const Entry &e, long long n, std::string &error, bool bCount = false)
{
    State s(n, bCount ? e.name : nullptr);
    e.fn(s);
    if (s.error_occurred()) {
        error = s.message();
        return -1;
    }
    return s.LoopSeconds();
}

inline void RunAll(int argc, char **argv)
{
    int reps = 1;
    long long nCount = 0;
    bool csv = false;
    std::string filter;
    for (int i = 1; i < argc; i++) {
        if (strncmp(argv[i], "--benchmark_repetitions=", 24) == 0)
            reps = std::max(1, atoi(argv[i] + 24));
        else if (strncmp(argv[i], "--benchmark_count_calls=", 24) == 0)
            nCount = std::max(1, atoi(argv[i] + 24));
        else if (strcmp(argv[i], "--benchmark_format=csv") == 0)
            csv = true;
        else if (strncmp(argv[i], "--benchmark_filter=", 19) == 0)
            filter = argv[i] + 19;
    }
    if (nCount > 0) {
        for (const Entry &e : Registry()) {
            std::string error;
            if (filter.empty() || std::string(e.name).find(filter) != std::string::npos)
                TimeRun(e, nCount, error, true);
        }
        return;
    }
    if (csv)
        printf("name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
               "label,error_occurred,error_message\n");
    else
        printf("%-40s %14s %12s\n", "Benchmark (median)", "Time", "Iterations");
    // Every benchmark warmed and calibrated first; then the repetitions go round all of them,
    // so that each benchmark's median samples the same stretch of time as the others' and a
    // ratio of two stays fair while other work on the machine comes and goes.
    struct Run {
        const Entry *e;
        long long n;
        std::string error;
        std::vector<double> ns;
    };
    std::vector<Run> runs;
    for (const Entry &e : Registry()) {
        if (!filter.empty() && std::string(e.name).find(filter) == std::string::npos)
            continue;
        Run run{&e, 1, std::string(), std::vector<double>()};
        // About 0.1 s of iterations first, untimed: first-use costs (caches, fonts, the tiers
        // of a JIT compiler) would otherwise land in the calibration and the figures.
        double warm = 0;
        for (long long k = 1; warm < 0.1 && k < (1LL << 40); k *= 2) {
            double t = TimeRun(e, k, run.error);
            if (t < 0)
                break;
            warm += t;
        }
        // Calibration: the iteration count that takes about 0.1 s.
        for (;;) {
            double t = TimeRun(e, run.n, run.error);
            if (t < 0 || t > 0.1 || run.n > (1LL << 40))
                break;
            run.n = t < 0.005 ? run.n * 10 : (long long)(run.n * 0.12 / t) + 1;
        }
        runs.push_back(run);
    }
    for (int r = 0; r < reps; r++) {
        for (Run &run : runs) {
            if (!run.error.empty())
                continue;
            double t = TimeRun(*run.e, run.n, run.error);
            if (t >= 0)
                run.ns.push_back(t * 1e9 / (double)run.n);
        }
    }
    for (Run &run : runs) {
        const char *name = run.e->name;
        if (!run.error.empty()) {
            if (csv)
                printf("\"%s\",0,0,0,ns,,,,true,\"%s\"\n", name, run.error.c_str());
            else
                printf("%-40s ERROR: %s\n", name, run.error.c_str());
            continue;
        }
        std::vector<double> &ns = run.ns;
        std::sort(ns.begin(), ns.end());
        size_t k = ns.size();
        double median = k % 2 ? ns[k / 2] : (ns[k / 2 - 1] + ns[k / 2]) / 2;
        if (csv)
            printf("\"%s_median\",%lld,%.1f,%.1f,ns,,,,,\n", name, run.n, median, median);
        else
            printf("%-40s %11.0f ns %12lld\n", name, median, run.n);
    }
    fflush(stdout);
}

}  // namespace benchmark

#define BENCHMARK(fn) static int qv_bench_##fn = ::benchmark::Register(#fn, fn)
#define BENCHMARK_MAIN() \
    int main(int argc, char **argv) { ::benchmark::RunAll(argc, argv); return 0; }

#endif
