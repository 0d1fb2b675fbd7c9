// The module's heap, in place of the C library's malloc (dlmalloc, an eighth of the module's
// download). The module allocates little: the tables that it unpacks at start-up, which it keeps,
// and the answer of a name too long for flex_answer's own units, which it frees before the call
// returns. So blocks are taken one after another from the heap's end, and a block freed while it
// is the last one gives its room back; a block freed before a later one stays taken, as the old
// storage of a vector that grows while the tables unpack does, once.
//
// These three are all that the module's code and the C++ library call (operator new takes
// posix_memalign for its aligned forms); a call of another of the C library's (calloc, realloc)
// would bring dlmalloc back, and the link would fail on a second malloc.
#include <cerrno>
#include <cstddef>
#include <cstdint>

extern "C" unsigned char __heap_base;  // where wasm-ld puts the heap: after the data and the stack

namespace {

constexpr uint64_t page_size = 65536;
// malloc's alignment, that of max_align_t (long double) on wasm32.
constexpr std::size_t block_alignment = 16;

// Before each block: the heap's end before the block was taken, and the block's end.
struct block_header {
  uintptr_t heap_end_before;
  uintptr_t block_end;
};

uintptr_t heap_end = reinterpret_cast<uintptr_t>(&__heap_base);

block_header* header_of(void* block) {
  return reinterpret_cast<block_header*>(static_cast<unsigned char*>(block) - sizeof(block_header));
}

uint64_t rounded_up(uint64_t value, uint64_t alignment) {
  return (value + alignment - 1) & ~(alignment - 1);
}

// Whether the memory holds `end` bytes, grown by the pages missing.
bool memory_holds(uint64_t end) {
  const uint64_t size = uint64_t{__builtin_wasm_memory_size(0)} * page_size;
  if (end <= size) return true;
  const auto pages = static_cast<std::size_t>(rounded_up(end - size, page_size) / page_size);
  return __builtin_wasm_memory_grow(0, pages) != SIZE_MAX;
}

// A block of `size` bytes at a multiple of `alignment` (a power of two, block_alignment or more)
// from the heap's end, or null when the memory cannot grow to it.
void* take_block(std::size_t size, std::size_t alignment) {
  const uint64_t block = rounded_up(uint64_t{heap_end} + sizeof(block_header), alignment);
  const uint64_t end = rounded_up(block + size, block_alignment);
  if (end > UINTPTR_MAX || !memory_holds(end)) return nullptr;
  void* taken = reinterpret_cast<void*>(static_cast<uintptr_t>(block));
  *header_of(taken) = {heap_end, static_cast<uintptr_t>(end)};
  heap_end = static_cast<uintptr_t>(end);
  return taken;
}

}  // namespace

extern "C" void* malloc(std::size_t size) { return take_block(size, block_alignment); }

extern "C" void free(void* block) {
  if (block == nullptr) return;
  const block_header& header = *header_of(block);
  if (header.block_end == heap_end) heap_end = header.heap_end_before;
}

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  const bool power_of_two = alignment != 0 && (alignment & (alignment - 1)) == 0;
  if (!power_of_two || alignment < sizeof(void*)) return EINVAL;
  void* taken = take_block(size, alignment < block_alignment ? block_alignment : alignment);
  if (taken == nullptr) return ENOMEM;
  *block = taken;
  return 0;
}
