// mirval16._core: the exports of MIRVAL16 as NumPy ufuncs, and the
// interval names of every host (hosts/interval_names.h).
//
// Only the functions of mirval16.h are called.  The ufuncs here take
// integers only; the package (mirval16/__init__.py) puts the checks of
// its arguments, datetime64 and interval strings in front of them.
#include <cstdint>

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include "direct_calls.hpp"
#include "interval_names.h"
#include "loops.hpp"
#include "mirval16.h"
#include "quote.h"
#include "tick_loops.hpp"

namespace {

using namespace mirval16_python;

// The largest operand count of a ufunc here: one input and four outputs.
constexpr int MOSTOPERANDS = 5;

// A ufunc with a narrow loop (the export's own parameter types) and a
// wide loop (every input int64), both with the export's result types.
struct UfuncDefinition {
  const char* name;
  const char* doc;
  int inputs;
  int outputs;
  PyUFuncGenericFunction loops[2];
  char types[2 * MOSTOPERANDS];  // the narrow loop's types, then the wide loop's
  int loopCount;
};

constexpr char I16 = NPY_INT16;
constexpr char I32 = NPY_INT32;
constexpr char I64 = NPY_INT64;

UfuncDefinition definitions[] = {
    {"lngdateadd2", "LNGDATEADD2(code, number, serial)", 3, 1,
     {ternaryLoop<int32_t, int16_t, int32_t, int32_t, &LNGDATEADD2, false>,
      ternaryLoop<int32_t, int16_t, int32_t, int32_t, &LNGDATEADD2, true>},
     {I16, I32, I32, I32, I64, I64, I64, I32}, 2},
    {"lngdatediff2", "LNGDATEDIFF2(code, serial1, serial2)", 3, 1,
     {ternaryLoop<int32_t, int16_t, int32_t, int32_t, &LNGDATEDIFF2, false>,
      ternaryLoop<int32_t, int16_t, int32_t, int32_t, &LNGDATEDIFF2, true>},
     {I16, I32, I32, I32, I64, I64, I64, I32}, 2},
    {"lngdatepart2", "LNGDATEPART2(code, serial)", 2, 1,
     {binaryLoop<int32_t, int16_t, int32_t, &LNGDATEPART2, false>,
      binaryLoop<int32_t, int16_t, int32_t, &LNGDATEPART2, true>},
     {I16, I32, I32, I64, I64, I32}, 2},
    {"lngdateserial", "LNGDATESERIAL(year, month, day)", 3, 1,
     {kernelLoop<&LNGDATESERIAL, false>, kernelLoop<&LNGDATESERIAL, true>},
     {I16, I16, I16, I32, I64, I64, I64, I32}, 2},
    {"datetolong", "DATETOLONG of the record {year, month, day, 0}", 3, 1,
     {kernelLoop<&LNGDATESERIAL, false>, kernelLoop<&LNGDATESERIAL, true>},  // the same record's kernel
     {I16, I16, I16, I32, I64, I64, I64, I32}, 2},
    {"lngyear", "LNGYEAR(serial)", 1, 1,
     {kernelLoop<&LNGYEAR, false>, kernelLoop<&LNGYEAR, true>},
     {I32, I16, I64, I16}, 2},
    {"lngmonth", "LNGMONTH(serial)", 1, 1,
     {kernelLoop<&LNGMONTH, false>, kernelLoop<&LNGMONTH, true>},
     {I32, I16, I64, I16}, 2},
    {"lngday", "LNGDAY(serial)", 1, 1,
     {kernelLoop<&LNGDAY, false>, kernelLoop<&LNGDAY, true>},
     {I32, I16, I64, I16}, 2},
    {"longtodate", "LONGTODATE(serial) into a zeroed record: year, month, day, weekday", 1, 4,
     {longToDateLoop<false>, longToDateLoop<true>},
     {I32, I16, I16, I16, I16, I64, I16, I16, I16, I16}, 2},
    {"lngmdyparts", "LNGMDYPARTS(serial): month, day, year, flag", 1, 4,
     {mdyPartsLoop<false>, mdyPartsLoop<true>},
     {I32, I16, I16, I16, I16, I64, I16, I16, I16, I16}, 2},
    {"days_to_serial", "datetime64[D] days (int64) to serials; 0 for NaT or no serial", 1, 1,
     {conversionLoop<int64_t, int32_t, &serialOfDays>, nullptr}, {I64, I32}, 1},
    {"serial_to_days", "serials to datetime64[D] days (int64); NaT for no date", 1, 1,
     {conversionLoop<int32_t, int64_t, &daysOfSerial>, nullptr}, {I32, I64}, 1},
    {"ticks_to_serial", "datetime64 ticks (int64), ticks per day: the serial of each date; 0 for NaT or no serial",
     2, 1, {ticksToSerialLoop, nullptr}, {I64, I64, I32}, 1},
    {"serial_to_ticks",
     "serials, datetime64 ticks (int64), ticks per day: each serial's day at the time of day of the ticks; "
     "NaT for no date, or a value the int64 cannot hold",
     3, 1, {serialToTicksLoop, nullptr}, {I32, I64, I64, I64}, 1},
};

// No loop takes extra data.
void* noData[2] = {nullptr, nullptr};

// Interval names are read by the table that every host shares
// (hosts/interval_names.h): the library's strings with the trimming of
// their export, and the long names.  The Python layer turns a code of
// IV_NONE into its ValueError.
static_assert(INTERVAL_FOR_ADD == 0 && INTERVAL_FOR_DIFF == 1 && INTERVAL_FOR_PART == 2,
              "interval_code takes the function as its number");

// interval_code(function, interval): function 0 (LNGDATEADD), 1
// (LNGDATEDIFF) or 2 (LNGDATEPART); interval the bytes of the text, read
// to their whole length (a NUL inside, or more than INTERVAL_TEXT_LIMIT
// bytes, name nothing).  Returns the code, 0 for no interval.
PyObject* intervalCode(PyObject*, PyObject* args) {
  int function;
  Py_buffer text;
  if (!PyArg_ParseTuple(args, "iy*:interval_code", &function, &text)) {
    return nullptr;
  }
  if (function < INTERVAL_FOR_ADD || function > INTERVAL_FOR_PART) {
    PyBuffer_Release(&text);
    PyErr_SetString(PyExc_ValueError, "function must be 0, 1 or 2");
    return nullptr;
  }
  const int16_t code =
      interval_code_of_name(static_cast<const char*>(text.buf), static_cast<size_t>(text.len),
                            static_cast<IntervalFunction>(function));
  PyBuffer_Release(&text);
  return PyLong_FromLong(code);
}

// interval_code_is_known(code): whether code names an interval for the
// code exports (IV_YEAR .. IV_QUARTER).
PyObject* intervalCodeIsKnown(PyObject*, PyObject* argument) {
  const long code = PyLong_AsLong(argument);
  if (code == -1 && PyErr_Occurred()) {
    return nullptr;
  }
  const bool fits = code >= INT32_MIN && code <= INT32_MAX;
  return PyBool_FromLong(fits && interval_code_is_known(static_cast<int32_t>(code)));
}

// interval_names() -> ((name, code), ...): the table, the library's
// strings first.
PyObject* intervalNames(PyObject*, PyObject*) {
  size_t count = 0;
  const IntervalName* names = interval_names(&count);
  PyObject* table = PyTuple_New(static_cast<Py_ssize_t>(count));
  if (table == nullptr) {  // LCOV_EXCL_BR_LINE: an allocation failure
    return nullptr;        // LCOV_EXCL_LINE: an allocation failure
  }
  for (size_t i = 0; i < count; ++i) {
    PyObject* entry = Py_BuildValue("(si)", names[i].name, static_cast<int>(names[i].code));
    if (entry == nullptr) {  // LCOV_EXCL_START: an allocation failure
      Py_DECREF(table);
      return nullptr;
    }  // LCOV_EXCL_STOP
    PyTuple_SET_ITEM(table, static_cast<Py_ssize_t>(i), entry);
  }
  return table;
}

// quote(text, length=len(text)): the bytes of text as every host quotes a
// user's text in its messages (hosts/quote.h); length, the whole text's
// when text is only its start, decides whether the cut marker follows.
PyObject* quote(PyObject*, PyObject* args) {
  Py_buffer text;
  Py_ssize_t length = -1;
  if (!PyArg_ParseTuple(args, "y*|n:quote", &text, &length)) {
    return nullptr;
  }
  if (length < text.len) {
    length = text.len;  // [text.len, PY_SSIZE_T_MAX]
  }
  if (text.len < length && text.len < QUOTE_SHOWN) {  // quote_text reads min(length, QUOTE_SHOWN) bytes
    PyBuffer_Release(&text);
    PyErr_SetString(PyExc_ValueError, "quote: text must hold the first QUOTE_SHOWN bytes of a longer text");
    return nullptr;
  }
  char quoted[QUOTE_SIZE];
  const size_t written = quote_text(static_cast<const char*>(text.buf), static_cast<size_t>(length), quoted);
  PyBuffer_Release(&text);
  return PyUnicode_FromStringAndSize(quoted, static_cast<Py_ssize_t>(written));  // ASCII: [0, QUOTE_SIZE - 1]
}

PyMethodDef methods[] = {
    {"interval_code", intervalCode, METH_VARARGS,
     "interval_code(function, interval) -> the interval code that the bytes interval name for "
     "the string export (0 LNGDATEADD, 1 LNGDATEDIFF, 2 LNGDATEPART); 0 for none."},
    {"interval_code_is_known", intervalCodeIsKnown, METH_O,
     "interval_code_is_known(code) -> whether the code exports take code as an interval."},
    {"interval_names", intervalNames, METH_NOARGS,
     "interval_names() -> ((name, code), ...): every interval name, the library's strings first."},
    {"quote", quote, METH_VARARGS,
     "quote(text, length=len(text)) -> the bytes of text quoted for a message, as every host "
     "quotes them: \\xHH for what is not printable ASCII, cut after QUOTE_SHOWN bytes."},
    {"add_to_ticks", addToTicks, METH_VARARGS,
     "add_to_ticks(code, number, ticks, ticks_per_day) -> (ticks, fits): LNGDATEADD2(code, number, .) on the "
     "date of each value of the C-contiguous int64 array ticks, its time of day kept; NaT for no date, fits "
     "False when an answer does not fit an int64 of the unit."},
    {"_use_column_path", useColumnPath, METH_VARARGS,
     "_use_column_path(name) -> for tests and benchmarks: run the ufuncs on the column kernels' path "
     "name (baseline, avx2, avx512, or best); False where this CPU does not run it."},
    {nullptr, nullptr, 0, nullptr}};

PyModuleDef moduleDefinition = {
    PyModuleDef_HEAD_INIT, "mirval16._core",
    "The exports of MIRVAL16 as NumPy ufuncs over integers (use the package mirval16).", -1,
    methods, nullptr, nullptr, nullptr, nullptr};

}  // namespace

// The returns of nullptr here follow an import of NumPy's or datetime's C
// API that fails (a NumPy other than the one compiled against) or an
// allocation failure while the module is made: no input reaches them.
PyMODINIT_FUNC PyInit__core(void) {
  import_array();  // LCOV_EXCL_BR_LINE: fails only with another NumPy's C API
  import_umath();  // LCOV_EXCL_BR_LINE: fails only with another NumPy's C API
  PyDateTime_IMPORT;
  datetime64Type = reinterpret_cast<PyObject*>(&PyDatetimeArrType_Type);
  // LCOV_EXCL_START: the failures of an import or an allocation
  if (PyDateTimeAPI == nullptr) {
    return nullptr;
  }
  PyObject* module = PyModule_Create(&moduleDefinition);
  if (module == nullptr) {
    return nullptr;
  }
  // LCOV_EXCL_STOP
  for (UfuncDefinition& definition : definitions) {
    PyObject* ufunc = PyUFunc_FromFuncAndData(
        definition.loops, noData, definition.types, definition.loopCount, definition.inputs,
        definition.outputs, PyUFunc_None, definition.name, definition.doc, 0);
    // LCOV_EXCL_START: an allocation failure
    if (ufunc == nullptr || PyModule_AddObject(module, definition.name, ufunc) < 0) {
      Py_XDECREF(ufunc);
      Py_DECREF(module);
      return nullptr;
    }
    // LCOV_EXCL_STOP
  }
  // LCOV_EXCL_START: an allocation failure
  if (PyModule_AddIntConstant(module, "MAXSERIAL", MIRVAL16_MAXSERIAL) < 0 ||
      PyModule_AddIntConstant(module, "LASTSERIAL", static_cast<long>(LASTSERIAL)) < 0 ||
      PyModule_AddStringConstant(module, "LIBRARY_VERSION", MIRVAL16_VERSION_STRING) < 0 ||
      PyModule_AddIntConstant(module, "INTERVAL_TEXT_LIMIT", INTERVAL_TEXT_LIMIT) < 0 ||
      PyModule_AddStringConstant(module, "INTERVAL_NAMES_ACCEPTED", INTERVAL_NAMES_ACCEPTED) < 0 ||
      PyModule_AddStringConstant(module, "INTERVAL_CODES_ACCEPTED", INTERVAL_CODES_ACCEPTED) < 0 ||
      PyModule_AddIntConstant(module, "QUOTE_SHOWN", QUOTE_SHOWN) < 0 || !addDirectCalls(module)) {
    Py_DECREF(module);
    return nullptr;
  }
  // LCOV_EXCL_STOP
  return module;
}
