// decline_words over a realistic mix, against strdup of the same names as the baseline: every
// call of decline_words makes one copy of about the same size, so the ratio shows what the
// declension itself costs.
//
//   build/bench/engine/decline_words_bench --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

std::vector<request> make_mix() {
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
  std::shuffle(mix.begin(), mix.end(), std::mt19937(20261222));
  return mix;
}

const std::vector<request>& mix() {
  static const std::vector<request> requests = make_mix();
  return requests;
}

void decline_words_mix(benchmark::State& state) {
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
BENCHMARK(decline_words_mix);

void strdup_baseline(benchmark::State& state) {
  const std::vector<request>& requests = mix();
  size_t i = 0;
  for (auto _ : state) {
    const request& r = requests[i++ % requests.size()];
    char* copy = strdup(r.name.c_str());
    benchmark::DoNotOptimize(copy);
    std::free(copy);
  }
}
BENCHMARK(strdup_baseline);

}  // namespace

BENCHMARK_MAIN();
