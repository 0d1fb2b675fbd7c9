// The owner of a text that the engine returns: decline_words and decline_patronymic give their
// results from malloc, which the caller releases with free.
#ifndef NOLVA_FLEX_ENGINE_MALLOC_TEXT_H
#define NOLVA_FLEX_ENGINE_MALLOC_TEXT_H

#include <cstdlib>
#include <memory>

namespace nolva_flex {

struct free_deleter {
  void operator()(char* text) const { std::free(text); }
};
using malloc_text = std::unique_ptr<char, free_deleter>;

}  // namespace nolva_flex

#endif  // NOLVA_FLEX_ENGINE_MALLOC_TEXT_H
