// A failing allocator for one test executable: it replaces operator new
// and delete in all their forms and, in a plain build, malloc, calloc,
// realloc and the aligned allocators too.  While `armed` is set, every
// allocation is counted and fails (malloc returns null, operator new
// throws std::bad_alloc); otherwise it goes to the C library.
//
// Under AddressSanitizer or ThreadSanitizer the runtime owns malloc and
// free, so the C functions are not replaced there; the runtime's
// allocation hook counts them instead (a hook cannot make them fail, but a
// count of zero shows the same).  operator new and delete are replaced in
// every build.
//
// Include it in exactly one source file of the executable.
#pragma once

#include <atomic>
#include <cstddef>
#include <cerrno>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FAILING_ALLOCATOR_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FAILING_ALLOCATOR_UNDER_SANITIZER 1
#endif
#endif

namespace failing_allocator {

inline std::atomic<bool> armed{false};
inline std::atomic<long> attempts{0};

// True when malloc itself is replaced and fails while armed; false where a
// sanitizer's hook only counts it.
#if defined(FAILING_ALLOCATOR_UNDER_SANITIZER)
inline constexpr bool MALLOC_FAILS = false;
#else
inline constexpr bool MALLOC_FAILS = true;
#endif

inline void installHooks() noexcept;

// Arms the allocator for its lifetime and counts the attempts made then.
class Armed {
 public:
  Armed() noexcept : before_(attempts.load()) {
    installHooks();
    armed.store(true);
  }
  ~Armed() { armed.store(false); }
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;
  long attemptsSoFar() const noexcept { return attempts.load() - before_; }

 private:
  long before_;
};

inline bool refuse() noexcept {
  if (armed.load(std::memory_order_relaxed)) {
    attempts.fetch_add(1, std::memory_order_relaxed);
    return true;
  }
  return false;
}

}  // namespace failing_allocator

#if defined(FAILING_ALLOCATOR_UNDER_SANITIZER)

extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t),
    void (*freeHook)(const volatile void*));

namespace failing_allocator {
inline void countMalloc(const volatile void*, std::size_t) noexcept { (void)refuse(); }
inline void ignoreFree(const volatile void*) noexcept {}
// The runtime takes the two hooks only as a pair.
inline void installHooks() noexcept {
  static const int installed = __sanitizer_install_malloc_and_free_hooks(countMalloc, ignoreFree);
  if (installed == 0) std::abort();
}
}  // namespace failing_allocator

#else

namespace failing_allocator {
inline void installHooks() noexcept {}  // malloc itself is replaced below
}  // namespace failing_allocator

// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  return failing_allocator::refuse() ? nullptr : __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  return failing_allocator::refuse() ? nullptr : __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  return failing_allocator::refuse() ? nullptr : __libc_realloc(block, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  return failing_allocator::refuse() ? nullptr : __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  return failing_allocator::refuse() ? nullptr : __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  if (failing_allocator::refuse()) return ENOMEM;
  *block = __libc_memalign(alignment, size);
  return *block == nullptr ? ENOMEM : 0;
}
}  // extern "C"

#endif

namespace failing_allocator {
inline void* allocate(std::size_t size) {
  if (refuse()) throw std::bad_alloc();
  // refuse() has counted nothing, so the C allocator is not armed either.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
inline void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  if (refuse()) throw std::bad_alloc();
  const std::size_t align = static_cast<std::size_t>(alignment);
  // aligned_alloc needs a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* block = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return block;
  throw std::bad_alloc();
}
}  // namespace failing_allocator

void* operator new(std::size_t size) { return failing_allocator::allocate(size); }
void* operator new[](std::size_t size) { return failing_allocator::allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return failing_allocator::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return failing_allocator::allocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return failing_allocator::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return failing_allocator::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return failing_allocator::allocateAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return failing_allocator::allocateAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}
