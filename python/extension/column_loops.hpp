// The ufunc loops' way into the column kernels (mirval16_columns.hpp):
// a loop of loops.hpp first offers its operands to columnLoop, which hands
// them to the export's kernel a chunk at a time, and runs its own
// element-by-element loop only where columnLoop declines.
//
// A chunk of an input is the array itself when the input is contiguous
// and of the parameter's type (NumPy's usual case), and otherwise a copy
// narrowed to the parameter's type, read at any stride (the wide loops'
// int64 arrays, broadcast operands, strided views).  An output chunk is
// written in place when the output is contiguous, else through a copy.
// An element with an input that does not fit its parameter gets 0, as in
// the loops of loops.hpp.  The interval code, and the number of
// lngdateadd2, must be one value for the whole loop (stride 0) for the
// kernel that takes one; a column of codes takes the element loop, and
// one of numbers the kernel that takes a number each.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mirval16.h"
#include "mirval16_columns.hpp"

namespace mirval16_python {
namespace columnloops {

// Elements per chunk: a multiple of the kernels' block; the copies of a
// chunk (at most three inputs and an output, 4 bytes each) stay within
// the first-level cache and take 16 KiB of stack.
inline constexpr npy_intp CHUNK = 1024;
static_assert(CHUNK % static_cast<npy_intp>(mirval16::columns::BLOCKLENGTH) == 0, "whole blocks per chunk");

// The elements of a chunk whose inputs did not fit; cleared only once the
// first is found.
struct Unfit {
  bool any = false;
  bool element[CHUNK];

  void mark(npy_intp i) {
    if (!any) {
      std::memset(element, 0, sizeof element);
      any = true;
    }
    element[i] = true;
  }
};

// An input column of In values (the loop's type) for a parameter of type
// Parameter.
template <typename Parameter, typename In>
class Column {
 public:
  Column(const char* base, npy_intp step) : base_(base), step_(step) {}

  const Parameter* chunk(npy_intp start, npy_intp count, Unfit& unfit) {
    if constexpr (sizeof(In) == sizeof(Parameter)) {
      if (step_ == static_cast<npy_intp>(sizeof(In))) {
        return reinterpret_cast<const Parameter*>(base_) + start;
      }
    }
    const char* address = base_ + start * step_;
    for (npy_intp i = 0; i < count; ++i, address += step_) {
      if (!narrow(load<In>(address), buffer_[i])) {
        buffer_[i] = 0;
        unfit.mark(i);
      }
    }
    return buffer_;
  }

 private:
  const char* base_;
  npy_intp step_;
  Parameter buffer_[CHUNK];
};

// The output column of Result values.
template <typename Result>
class Output {
 public:
  Output(char* base, npy_intp step) : base_(base), step_(step) {}

  Result* chunk(npy_intp start) {
    return step_ == static_cast<npy_intp>(sizeof(Result)) ? reinterpret_cast<Result*>(base_) + start : buffer_;
  }

  void finish(npy_intp start, npy_intp count, Result* chunk, const Unfit& unfit) {
    if (unfit.any) {
      for (npy_intp i = 0; i < count; ++i) {
        if (unfit.element[i]) chunk[i] = 0;
      }
    }
    if (chunk == buffer_) {
      char* address = base_ + start * step_;
      for (npy_intp i = 0; i < count; ++i, address += step_) store<Result>(address, buffer_[i]);
    }
  }

 private:
  char* base_;
  npy_intp step_;
  Result buffer_[CHUNK];
};

// body(start, count, outChunk, unfit) for each chunk of the loop.
template <typename Result, typename Body>
void inChunks(npy_intp total, Output<Result>& out, Body body) {
  for (npy_intp start = 0; start < total; start += CHUNK) {
    const npy_intp count = total - start < CHUNK ? total - start : CHUNK;  // [1, CHUNK]
    Unfit unfit;
    Result* chunk = out.chunk(start);
    body(start, count, chunk, unfit);
    out.finish(start, count, chunk, unfit);
  }
}

// The kernels of a path that a test or a benchmark chose
// (useColumnPath), or none: the best path.
inline std::atomic<const mirval16::columns::Kernels*> chosenKernels{nullptr};

inline const mirval16::columns::Kernels& loopKernels() {
  const mirval16::columns::Kernels* chosen = chosenKernels.load(std::memory_order_relaxed);
  return chosen != nullptr ? *chosen : mirval16::columns::bestKernels();
}

template <auto A, auto B>
inline constexpr bool SAME = false;
template <auto A>
inline constexpr bool SAME<A, A> = true;

// The one value of an operand of stride 0, when it fits its parameter.
template <typename Parameter, typename In>
bool constantOf(const char* base, npy_intp step, Parameter& value) {
  return step == 0 && narrow(load<In>(base), value);
}

}  // namespace columnloops

// Runs the loop of Export (Wide: int64 inputs) through its kernel; false
// when it has none for these operands, and the caller loops itself.
template <auto Export, bool Wide>
bool columnLoop(char** args, const npy_intp* dimensions, const npy_intp* steps) {
  using namespace columnloops;
  using mirval16::columns::Kernels;
  using Serials = Column<int32_t, Input<Wide, int32_t>>;
  const npy_intp total = dimensions[0];
  const Kernels& kernels = loopKernels();
  if constexpr (SAME<Export, &LNGYEAR> || SAME<Export, &LNGMONTH> || SAME<Export, &LNGDAY>) {
    const auto kernel = SAME<Export, &LNGYEAR> ? kernels.years : SAME<Export, &LNGMONTH> ? kernels.months : kernels.days;
    Serials serials(args[0], steps[0]);
    Output<int16_t> out(args[1], steps[1]);
    inChunks(total, out, [&](npy_intp start, npy_intp count, int16_t* chunk, Unfit& unfit) {
      kernel(serials.chunk(start, count, unfit), chunk, static_cast<std::size_t>(count));
    });
    return true;
  } else if constexpr (SAME<Export, &LNGDATEPART2>) {
    int16_t code;
    if (!constantOf<int16_t, Input<Wide, int16_t>>(args[0], steps[0], code)) return false;
    Serials serials(args[1], steps[1]);
    Output<int32_t> out(args[2], steps[2]);
    inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
      kernels.parts(code, serials.chunk(start, count, unfit), chunk, static_cast<std::size_t>(count));
    });
    return true;
  } else if constexpr (SAME<Export, &LNGDATESERIAL>) {
    using Parts = Column<int16_t, Input<Wide, int16_t>>;
    Parts years(args[0], steps[0]);
    Parts months(args[1], steps[1]);
    Parts days(args[2], steps[2]);
    Output<int32_t> out(args[3], steps[3]);
    inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
      const int16_t* y = years.chunk(start, count, unfit);
      const int16_t* m = months.chunk(start, count, unfit);
      const int16_t* d = days.chunk(start, count, unfit);
      kernels.serialsOfDates(y, m, d, chunk, static_cast<std::size_t>(count));
    });
    return true;
  } else if constexpr (SAME<Export, &LNGDATEADD2>) {
    int16_t code;
    if (!constantOf<int16_t, Input<Wide, int16_t>>(args[0], steps[0], code)) return false;
    Serials serials(args[2], steps[2]);
    Output<int32_t> out(args[3], steps[3]);
    int32_t number;
    if (constantOf<int32_t, Input<Wide, int32_t>>(args[1], steps[1], number)) {
      inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
        kernels.add(code, number, serials.chunk(start, count, unfit), chunk, static_cast<std::size_t>(count));
      });
      return true;
    }
    Serials numbers(args[1], steps[1]);
    inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
      const int32_t* n = numbers.chunk(start, count, unfit);
      kernels.addEach(code, n, serials.chunk(start, count, unfit), chunk, static_cast<std::size_t>(count));
    });
    return true;
  } else if constexpr (SAME<Export, &LNGDATEDIFF2>) {
    int16_t code;
    if (!constantOf<int16_t, Input<Wide, int16_t>>(args[0], steps[0], code)) return false;
    Output<int32_t> out(args[3], steps[3]);
    int32_t serial;
    if (steps[1] != 0 && constantOf<int32_t, Input<Wide, int32_t>>(args[2], steps[2], serial)) {
      Serials firsts(args[1], steps[1]);
      inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
        kernels.differencesTo(code, firsts.chunk(start, count, unfit), serial, chunk, static_cast<std::size_t>(count));
      });
      return true;
    }
    if (steps[2] != 0 && constantOf<int32_t, Input<Wide, int32_t>>(args[1], steps[1], serial)) {
      Serials seconds(args[2], steps[2]);
      inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
        kernels.differencesFrom(code, serial, seconds.chunk(start, count, unfit), chunk,
                                static_cast<std::size_t>(count));
      });
      return true;
    }
    Serials firsts(args[1], steps[1]);
    Serials seconds(args[2], steps[2]);
    inChunks(total, out, [&](npy_intp start, npy_intp count, int32_t* chunk, Unfit& unfit) {
      const int32_t* a = firsts.chunk(start, count, unfit);
      kernels.differences(code, a, seconds.chunk(start, count, unfit), chunk, static_cast<std::size_t>(count));
    });
    return true;
  } else {
    return false;
  }
}

// mirval16._core._use_column_path(name): the tests' and benchmarks' way
// to run the ufuncs on one path of the kernels, "baseline", "avx2" or
// "avx512", or again on the best ("best"), for the whole process.  True
// when this build and CPU run the path (and it is now used), False when
// not (and nothing changed).
inline PyObject* useColumnPath(PyObject*, PyObject* args) {
  const char* name;
  if (!PyArg_ParseTuple(args, "s:_use_column_path", &name)) {
    return nullptr;
  }
  if (std::strcmp(name, "best") == 0) {
    columnloops::chosenKernels.store(nullptr, std::memory_order_relaxed);
    Py_RETURN_TRUE;
  }
  for (const mirval16::columns::Path path : mirval16::columns::PATHS) {
    if (std::strcmp(name, mirval16::columns::nameOf(path)) == 0) {
      const mirval16::columns::Kernels* kernels = mirval16::columns::kernelsOf(path);
      if (kernels == nullptr) {  // LCOV_EXCL_BR_LINE: a CPU or a build without the path's instructions
        Py_RETURN_FALSE;         // LCOV_EXCL_LINE: a CPU or a build without the path's instructions
      }
      columnloops::chosenKernels.store(kernels, std::memory_order_relaxed);
      Py_RETURN_TRUE;
    }
  }
  PyErr_Format(PyExc_ValueError, "no path of the column kernels is named %s", name);
  return nullptr;
}

}  // namespace mirval16_python
