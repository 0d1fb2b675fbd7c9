// decline_words from several threads at once: every answer equals the single-threaded one. Each
// thread declines the same calls in its own order, so that calls of different output lengths
// overlap; a buffer shared between threads would mix their outputs. CI also runs this test under
// ThreadSanitizer, which reports any access to shared memory that is not ordered.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "engine/nolva_flex.h"
#include "tests/engine/decline_test_util.h"
#include "tests/support/cp1251_text.h"

namespace nolva_flex::test {
namespace {

struct call {
  std::string name;  // Windows-1251
  const char* case_name;
  int32_t sex;
  const char* kind;
  int32_t lang;
};

// Every case, sex, kind and language for names of both languages, single and hyphenated, short
// and near the length limit, and a few refused calls.
std::vector<call> all_calls() {
  const char* const utf8_names[] = {
      "Иван",     "Анна",       "Лев",           "Мария",     "Иванов",      "Иванова",
      "Олена",    "Шевченко",   "Ігор",          "Любовь",    "Коцюбинська", "Воробей",
      "Салтыков", "Анна-Мария", "Петров-Водкин", "Ковальова", "Ёлкин",       "John",
  };
  const char* const kinds[] = {"names", "surnames"};
  std::vector<std::string> names;
  for (const char* utf8 : utf8_names) {
    const std::string name = cp1251(utf8);
    names.push_back(name);
    std::string parts = name;
    while (parts.size() + 1 + name.size() <= static_cast<std::size_t>(max_name_len)) {
      parts += "-" + name;
    }
    names.push_back(parts);
  }
  std::vector<call> calls;
  for (const std::string& name : names) {
    for (const char* case_name : case_names) {
      for (int32_t sex = 0; sex <= 1; ++sex) {
        for (const char* kind : kinds) {
          for (int32_t lang = 0; lang <= 1; ++lang)
            calls.push_back({name, case_name, sex, kind, lang});
        }
      }
    }
    calls.push_back({name, "gen", 0, "names", 0});
    calls.push_back({name, "Gen", 0, "names", 2});
  }
  return calls;
}

std::vector<declension> decline_each(const std::vector<call>& calls) {
  std::vector<declension> answers;
  answers.reserve(calls.size());
  for (const call& c : calls)
    answers.push_back(decline_cp1251(c.name, c.case_name, c.sex, c.kind, c.lang));
  return answers;
}

TEST(DeclineWordsThreads, EightThreadsAtOnceGiveTheSingleThreadedAnswers) {
  const std::vector<call> calls = all_calls();
  const std::vector<declension> expected = decline_each(calls);

  constexpr int thread_count = 8;
  constexpr int rounds = 5;
  std::vector<std::size_t> wrong(thread_count, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&calls, &expected, &wrong, t] {
      // Thread t starts at its own offset, even threads forwards, odd ones backwards.
      const std::size_t count = calls.size();
      const std::size_t offset = static_cast<std::size_t>(t) * 97;
      for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < count; ++i) {
          const std::size_t at = (offset + (t % 2 == 0 ? i : count - i)) % count;
          const call& c = calls[at];
          const declension got = decline_cp1251(c.name, c.case_name, c.sex, c.kind, c.lang);
          if (got.text != expected[at].text || got.declined != expected[at].declined ||
              got.null_result != expected[at].null_result) {
            ++wrong[static_cast<std::size_t>(t)];
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<std::size_t>(thread_count, 0));
}

}  // namespace
}  // namespace nolva_flex::test
