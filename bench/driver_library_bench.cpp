#include "bench/quartile_statistics.h"
#include "drivers/driver_file.h"
#include "drivers/driver_library.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int HostileFileCount = 100;
// Lines of one or two bytes, entries Ventora does not read, sections.
constexpr const char *HostilePieces[] = { "\n", "\r", ";\n", "a=\n", "[x]\n" };
constexpr std::size_t HostileKinds = std::size(HostilePieces) + 1;

// A driver file that reads, filled to MaxDriverFileBytes with what costs most per byte to keep:
// one of the pieces again and again, or, for the last kind, one value as long as the file allows.
std::string HostileFile(std::size_t kind)
{
    std::string file = "[Driver]\nModel=Hostile\nFs=28\nQts=0.4\nVas=0.05\n";
    if (kind == std::size(HostilePieces)) {
        file += "Brand=";
        file.append(MaxDriverFileBytes - file.size() - 1, 'b');
        return file + "\n";
    }
    const std::string piece = HostilePieces[kind];
    while (file.size() + piece.size() <= MaxDriverFileBytes)
        file += piece;
    return file;
}

class TLibraryFolder {
public:
    explicit TLibraryFolder(std::size_t fileCount)
    {
        std::string pattern = std::filesystem::temp_directory_path() / "ventora-bench-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot create folder " + pattern);
        FFolder = pattern;
        for (std::size_t index = 0; index < fileCount; ++index) {
            std::ofstream file(
                FFolder + "/hostile " + std::to_string(index) + ".wdr", std::ios::binary);
            file << HostileFile(index % HostileKinds);
        }
    }
    ~TLibraryFolder() { std::filesystem::remove_all(FFolder); }
    TLibraryFolder(const TLibraryFolder &) = delete;
    TLibraryFolder &operator=(const TLibraryFolder &) = delete;

    const std::string &Path() const { return FFolder; }

private:
    std::string FFolder;
};

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
double StatusBytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

// Lets VmHWM start again from the resident size now.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Lists the folder and says by how much the peak resident memory rose over what was resident
// before: what the listing held at its most, the list it returns included.
void ListLibrary(benchmark::State &state)
{
    const TLibraryFolder library(static_cast<std::size_t>(state.range(0)));
    double peakRise = 0;
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        const double before = StatusBytes("VmRSS:");
        state.ResumeTiming();
        const std::vector<TDriverLibraryEntry> entries = ReadDriverLibrary(library.Path());
        state.PauseTiming();
        peakRise = std::max(peakRise, StatusBytes("VmHWM:") - before);
        listed = entries.size();
        state.ResumeTiming();
    }
    state.counters["peak_rise_MB"] = peakRise / 1e6;
    state.counters["listed"] = static_cast<double>(listed);
}

} // namespace

BENCHMARK(ListLibrary)
    ->Arg(0)
    ->Arg(HostileFileCount)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->Apply(WithQuartiles);

BENCHMARK_MAIN();
