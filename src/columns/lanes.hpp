// The loop every column kernel runs: a column taken LANES elements at a
// time, each block through the same code, the last one too.
//
// Each block's inputs are read where they lie, and its answers are
// computed into a block of the kernel's own and copied out afterwards.
// So the loop over the lanes has a constant trip count and touches no
// memory that could alias an input, and the compiler vectorises it whole
// (also at -O2, whose cost model takes no loop that needs a scalar
// remainder).  A last block shorter than LANES is first copied into
// lanes filled up with zeros: the same instructions then run on it as on
// every other block, its answers for the padding are dropped, and no
// element past the end of a column is read or written.  An output may be
// the input itself (NumPy's out= on the same array): a block reads all of
// its inputs before its answers are copied over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mirval16_columns.hpp"

namespace mirval16 {
namespace columns {

// Elements per block, as the interface states them (BLOCKLENGTH).
inline constexpr std::size_t LANES = BLOCKLENGTH;
static_assert(LANES % 16 == 0);

template <typename T>
struct Lanes {
  T values[LANES];
};

// The elements of a column from start on, count of them (1 .. LANES):
// the column itself for a whole block, a zero-padded copy for a short one.
template <typename T>
[[gnu::always_inline]] inline const T* blockOf(const T* column, std::size_t count, Lanes<T>& padded) noexcept {
  if (count == LANES) {
    return column;
  }
  std::memset(padded.values, 0, sizeof padded.values);
  std::memcpy(padded.values, column, count * sizeof(T));
  return padded.values;
}

template <typename T>
[[gnu::always_inline]] inline void copyOut(T* column, const Lanes<T>& answers, std::size_t count) noexcept {
  if (count == LANES) {
    std::memcpy(column, answers.values, sizeof answers.values);
  } else {
    std::memcpy(column, answers.values, count * sizeof(T));
  }
}

// out[i] = rule(in[i]) for i in [0, count).
template <typename Out, typename In, typename Rule>
[[gnu::always_inline]] inline void mapColumn(const In* in, Out* out, std::size_t count, Rule rule) noexcept {
  for (std::size_t done = 0; done < count;) {
    const std::size_t block = count - done < LANES ? count - done : LANES;  // [1, LANES]
    Lanes<In> padded;
    const In* a = blockOf(in + done, block, padded);
    Lanes<Out> answers;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
      answers.values[lane] = rule(a[lane]);
    }
    copyOut(out + done, answers, block);
    done += block;
  }
}

// out[i] = second(first(in[i])), each step over the whole block before the
// next: two loops of fewer live values than one (adding.hpp says where
// that pays).  The words between the steps stay in a block of the
// kernel's own, in the first-level cache.
template <typename Out, typename In, typename First, typename Second>
[[gnu::always_inline]] inline void mapColumnInTwoPasses(const In* in, Out* out, std::size_t count, First first,
                                                        Second second) noexcept {
  for (std::size_t done = 0; done < count;) {
    const std::size_t block = count - done < LANES ? count - done : LANES;  // [1, LANES]
    Lanes<In> padded;
    const In* a = blockOf(in + done, block, padded);
    Lanes<std::uint32_t> words;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
      words.values[lane] = first(a[lane]);
    }
    Lanes<Out> answers;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
      answers.values[lane] = second(words.values[lane]);
    }
    copyOut(out + done, answers, block);
    done += block;
  }
}

// out[i] = rule(first[i], second[i]).
template <typename Out, typename In1, typename In2, typename Rule>
[[gnu::always_inline]] inline void mapColumns(const In1* first, const In2* second, Out* out, std::size_t count,
                                              Rule rule) noexcept {
  for (std::size_t done = 0; done < count;) {
    const std::size_t block = count - done < LANES ? count - done : LANES;  // [1, LANES]
    Lanes<In1> padded1;
    Lanes<In2> padded2;
    const In1* a = blockOf(first + done, block, padded1);
    const In2* b = blockOf(second + done, block, padded2);
    Lanes<Out> answers;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
      answers.values[lane] = rule(a[lane], b[lane]);
    }
    copyOut(out + done, answers, block);
    done += block;
  }
}

// out[i] = rule(first[i], second[i], third[i]).
template <typename Out, typename In1, typename In2, typename In3, typename Rule>
[[gnu::always_inline]] inline void mapColumns(const In1* first, const In2* second, const In3* third, Out* out,
                                              std::size_t count, Rule rule) noexcept {
  for (std::size_t done = 0; done < count;) {
    const std::size_t block = count - done < LANES ? count - done : LANES;  // [1, LANES]
    Lanes<In1> padded1;
    Lanes<In2> padded2;
    Lanes<In3> padded3;
    const In1* a = blockOf(first + done, block, padded1);
    const In2* b = blockOf(second + done, block, padded2);
    const In3* c = blockOf(third + done, block, padded3);
    Lanes<Out> answers;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
      answers.values[lane] = rule(a[lane], b[lane], c[lane]);
    }
    copyOut(out + done, answers, block);
    done += block;
  }
}

// Every element of a column set to value (the answer of an unknown code).
template <typename T>
inline void fillColumn(T* out, std::size_t count, T value) noexcept {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = value;
  }
}

}  // namespace columns
}  // namespace mirval16
