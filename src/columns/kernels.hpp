// Column kernels: the exports applied to whole arrays at once, each
// element's answer the export's own for every input.
//
// Every kernel takes contiguous arrays and an element count; the arrays
// hold count elements each (none is read or written beyond), and an
// output may be the same array as an input of its type.  Interval codes,
// and a number or a serial that is the same for every element, are
// passed once.  The kernels allocate nothing, keep no pointer, touch no
// state of the library (not even the month-length table) and may run in
// any number of threads at once.
//
// Each is compiled for every instruction set of paths.hpp and runs the
// best one that the CPU offers (bestKernels()).
#pragma once

#include <cstddef>
#include <cstdint>

namespace mirval16 {
namespace columns {

struct Kernels {
  // LNGYEAR, LNGMONTH, LNGDAY of each serial.
  void (*years)(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept;
  void (*months)(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept;
  void (*days)(const std::int32_t* serials, std::int16_t* out, std::size_t count) noexcept;
  // LNGDATEPART2(code, serial) of each serial.
  void (*parts)(std::int16_t code, const std::int32_t* serials, std::int32_t* out, std::size_t count) noexcept;
  // LNGDATESERIAL(year, month, day), which is DATETOLONG of the record.
  void (*serialsOfDates)(const std::int16_t* years, const std::int16_t* months, const std::int16_t* days,
                         std::int32_t* out, std::size_t count) noexcept;
  // LNGDATEADD2(code, number, serial): one number, or a number each.
  void (*add)(std::int16_t code, std::int32_t number, const std::int32_t* serials, std::int32_t* out,
              std::size_t count) noexcept;
  void (*addEach)(std::int16_t code, const std::int32_t* numbers, const std::int32_t* serials, std::int32_t* out,
                  std::size_t count) noexcept;
  // LNGDATEDIFF2(code, serial1, serial2): two columns, or one serial
  // against a column on either side.
  void (*differences)(std::int16_t code, const std::int32_t* serials1, const std::int32_t* serials2,
                      std::int32_t* out, std::size_t count) noexcept;
  void (*differencesFrom)(std::int16_t code, std::int32_t serial1, const std::int32_t* serials2, std::int32_t* out,
                          std::size_t count) noexcept;
  void (*differencesTo)(std::int16_t code, const std::int32_t* serials1, std::int32_t serial2, std::int32_t* out,
                        std::size_t count) noexcept;
};

// The kernels of the best path this CPU runs, found on the first call.
const Kernels& bestKernels() noexcept;

}  // namespace columns
}  // namespace mirval16
