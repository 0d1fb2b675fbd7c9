// decline_words over two mixes, against strdup of the same names as the baseline: every call of
// decline_words makes one copy of about the same size, so the ratio shows what the declension
// itself costs; and decline_into over flex's tables against the same with the mends' overlay. The
// listing mix is the whole names that the tables list, which walk deep; the realistic mix is common
// real names (real_names.txt), which walk a few nodes. Both ratios are printed after the run, from
// the medians when there are repetitions.
//
//   build/bench/engine/decline_words_bench --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "encoding/cp1251.h"
#include "engine/nolva_flex.h"

namespace {

using namespace nolva_flex;

struct request {
  std::string name;  // Windows-1251
  const char* kind;
  int32_t lang;
  int32_t sex;
  const char* case_name;
};

// The whole names that the tables list (the anchored entries): the path from the root to a
// node reached through the start symbol, read backwards.
void collect_whole_names(const lang_table& t, int32_t node, std::string& reversed,
                         std::vector<std::string>& out) {
  const trie_node& n = t.nodes[node];
  for (int32_t e = n.edge_begin; e < n.edge_end; ++e) {
    const trie_edge& edge = t.edges[e];
    if (edge.symbol == 0) {
      out.emplace_back(reversed.rbegin(), reversed.rend());
      continue;
    }
    reversed.push_back(static_cast<char>(edge.symbol));
    collect_whole_names(t, edge.target, reversed, out);
    reversed.pop_back();
  }
}

std::vector<request> shuffled(std::vector<request> mix) {
  std::shuffle(mix.begin(), mix.end(), std::mt19937(20261222));
  return mix;
}

std::vector<request> make_listing_mix() {
  std::vector<request> mix;
  int32_t counter = 0;
  for (int32_t lang = 0; lang < 2; ++lang) {
    const lang_table& t = *langs[lang];
    for (const char* kind : {"names", "surnames"}) {
      std::vector<std::string> names;
      std::string reversed;
      collect_whole_names(t, kind[0] == 'n' ? t.names_root : t.surnames_root, reversed, names);
      for (size_t i = 0; i < names.size(); ++i) {
        // Every tenth request a double name, made of this name and the next.
        std::string name = names[i];
        if (i % 10 == 9) name += "-" + names[(i + 1) % names.size()];
        mix.push_back({name, kind, lang, counter % 2, case_names[counter % case_count]});
        ++counter;
      }
    }
  }
  return shuffled(std::move(mix));
}

// Every name of real_names.txt in each of the five cases.
std::vector<request> make_realistic_mix() {
  std::ifstream in(NOLVA_FLEX_REAL_NAMES);
  if (!in) throw std::runtime_error(std::string("cannot read ") + NOLVA_FLEX_REAL_NAMES);
  std::vector<request> mix;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string lang, kind, sex, name;
    fields >> lang >> kind >> sex;
    while (fields >> name) {
      for (const char* case_name : case_names) {
        mix.push_back({utf8_to_cp1251(name), kind == "names" ? "names" : "surnames",
                       lang == "uk" ? 1 : 0, sex == "f" ? 1 : 0, case_name});
      }
    }
  }
  return shuffled(std::move(mix));
}

const std::vector<request>& listing_mix() {
  static const std::vector<request> requests = make_listing_mix();
  return requests;
}

const std::vector<request>& realistic_mix() {
  static const std::vector<request> requests = make_realistic_mix();
  return requests;
}

void decline_words_on(benchmark::State& state, const std::vector<request>& (*mix)()) {
  const std::vector<request>& requests = mix();
  size_t i = 0;
  for (auto _ : state) {
    const request& r = requests[i++ % requests.size()];
    int32_t declined = 0;
    char* result = decline_words(r.name.c_str(), static_cast<int32_t>(r.name.size()), r.case_name,
                                 r.sex, r.kind, r.lang, &declined);
    benchmark::DoNotOptimize(result);
    std::free(result);
  }
  state.counters["names"] = static_cast<double>(requests.size());
}

void strdup_on(benchmark::State& state, const std::vector<request>& (*mix)()) {
  const std::vector<request>& requests = mix();
  size_t i = 0;
  for (auto _ : state) {
    const request& r = requests[i++ % requests.size()];
    char* copy = strdup(r.name.c_str());
    benchmark::DoNotOptimize(copy);
    std::free(copy);
  }
}

// decline_into over flex's tables, or over them with the mends' overlay as the people API declines
// (mended_walk_tables): the ratio of the two shows what the overlay's walk costs.
std::vector<declension> declensions_of(const std::vector<request>& requests, bool mended) {
  std::vector<declension> out;
  for (const request& r : requests) {
    declension d{};
    if (!find_declension(r.case_name, r.sex, r.kind, r.lang, &d)) std::abort();
    if (mended) d = with_mends(d, r.lang);
    out.push_back(d);
  }
  return out;
}

void decline_into_on(benchmark::State& state, const std::vector<request>& (*mix)(), bool mended) {
  const std::vector<request>& requests = mix();
  const std::vector<declension> declensions = declensions_of(requests, mended);
  std::vector<char> out(static_cast<size_t>(declined_capacity(max_name_len)));
  size_t i = 0;
  for (auto _ : state) {
    const size_t at = i++ % requests.size();
    const request& r = requests[at];
    benchmark::DoNotOptimize(decline_into(declensions[at], r.name.data(),
                                          static_cast<int32_t>(r.name.size()), out.data()));
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(decline_into_on, flex_realistic, realistic_mix, false);
BENCHMARK_CAPTURE(decline_into_on, mended_realistic, realistic_mix, true);
BENCHMARK_CAPTURE(decline_into_on, flex_listing, listing_mix, false);
BENCHMARK_CAPTURE(decline_into_on, mended_listing, listing_mix, true);
BENCHMARK_CAPTURE(decline_words_on, listing, listing_mix);
BENCHMARK_CAPTURE(strdup_on, listing, listing_mix);
BENCHMARK_CAPTURE(decline_words_on, realistic, realistic_mix);
BENCHMARK_CAPTURE(strdup_on, realistic, realistic_mix);

// The console report, keeping each benchmark's time per call: the median when the run has
// repetitions, else the run itself.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Iterations come before their aggregates, so the median has the last word.
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratios() const {
    for (const char* mix : {"listing", "realistic"}) {
      const auto declined = times_.find(std::string("decline_words_on/") + mix);
      const auto copied = times_.find(std::string("strdup_on/") + mix);
      if (declined == times_.end() || copied == times_.end()) continue;
      std::printf("%s mix: decline_words %.1f ns, strdup %.1f ns, ratio %.2f\n", mix,
                  declined->second, copied->second, declined->second / copied->second);
    }
    for (const char* mix : {"listing", "realistic"}) {
      const auto flex = times_.find(std::string("decline_into_on/flex_") + mix);
      const auto mended = times_.find(std::string("decline_into_on/mended_") + mix);
      if (flex == times_.end() || mended == times_.end()) continue;
      std::printf("%s mix: decline_into %.1f ns, with the mends %.1f ns, ratio %.2f\n", mix,
                  flex->second, mended->second, mended->second / flex->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.print_ratios();
  return 0;
}
