#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/frame/CSVReader.h"

namespace {

/// About 1 MB shaped like the level list and the localization table: plain, quoted and
/// doubled-quote fields, accented text, Windows line ends.
std::string MakeTable() {
    std::string text = "Name,Title,Order,English,Russian\r\n";
    for (int i = 0; text.size() < (1u << 20); ++i) {
        text += fmt::format(
            "L{:03},\"Cake {}, tier {}\",{},\"Say \"\"{}\"\"\",Торт номер {} — крем brûlée\r\n",
            i % 60, i, i % 7, i * 7, i, i);
    }
    return text;
}

void BM_CsvReaderOneMegabyte(benchmark::State& state) {
    const std::string table = MakeTable();
    size_t fields = 0;
    for (auto _ : state) {
        Orvo::CSVReader::LoadFromString(
            table, [&fields](int, const std::vector<std::string>& line) { fields += line.size(); });
    }
    benchmark::DoNotOptimize(fields);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(table.size()));
}
BENCHMARK(BM_CsvReaderOneMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
