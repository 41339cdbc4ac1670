// A stand-in for the part of Google Benchmark that bench_gdi uses, for the Windows build
// (run under Wine): each benchmark runs for about half a second and reports ns per iteration.
#ifndef QV_MINIBENCH_H
#define QV_MINIBENCH_H

#include <windows.h>

#include <cstdio>
#include <vector>

namespace benchmark {

class State {
public:
    explicit State(long long n) : m_left(n) {}
    struct Iterator {
        State *s;
        bool operator!=(const Iterator &) const { return s->m_left > 0; }
        void operator++() { --s->m_left; }
        // A type with a destructor, so that the unused loop variable draws no warning.
        struct Value {
            ~Value() {}
        };
        Value operator*() const { return Value(); }
    };
    Iterator begin() { return Iterator{this}; }
    Iterator end() { return Iterator{this}; }

private:
    long long m_left;
};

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

inline double Seconds()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return (double)c.QuadPart / (double)f.QuadPart;
}

inline void RunAll()
{
    printf("%-36s %14s %12s\n", "Benchmark", "Time", "Iterations");
    for (const Entry &e : Registry()) {
        long long n = 1;
        double t = 0;
        for (;;) {
            State s(n);
            double t0 = Seconds();
            e.fn(s);
            t = Seconds() - t0;
            if (t > 0.5 || n > (1LL << 40)) break;
            n = t < 0.01 ? n * 10 : (long long)(n * 0.6 / t) + 1;
        }
        printf("%-36s %11.0f ns %12lld\n", e.name, t * 1e9 / (double)n, n);
    }
}

}  // namespace benchmark

#define BENCHMARK(fn) static int qv_bench_##fn = ::benchmark::Register(#fn, fn)
#define BENCHMARK_MAIN() \
    int main() { ::benchmark::RunAll(); return 0; }

#endif
