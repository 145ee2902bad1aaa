// mirval16._core: the exports of MIRVAL16 as NumPy ufuncs, and the
// resolution of interval strings by the exports themselves.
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

#include "loops.hpp"
#include "mirval16.h"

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
     {ternaryLoop<int32_t, int16_t, int16_t, int16_t, &LNGDATESERIAL, false>,
      ternaryLoop<int32_t, int16_t, int16_t, int16_t, &LNGDATESERIAL, true>},
     {I16, I16, I16, I32, I64, I64, I64, I32}, 2},
    {"datetolong", "DATETOLONG of the record {year, month, day, 0}", 3, 1,
     {dateToLongLoop<false>, dateToLongLoop<true>},
     {I16, I16, I16, I32, I64, I64, I64, I32}, 2},
    {"lngyear", "LNGYEAR(serial)", 1, 1,
     {unaryLoop<int16_t, int32_t, &LNGYEAR, false>, unaryLoop<int16_t, int32_t, &LNGYEAR, true>},
     {I32, I16, I64, I16}, 2},
    {"lngmonth", "LNGMONTH(serial)", 1, 1,
     {unaryLoop<int16_t, int32_t, &LNGMONTH, false>, unaryLoop<int16_t, int32_t, &LNGMONTH, true>},
     {I32, I16, I64, I16}, 2},
    {"lngday", "LNGDAY(serial)", 1, 1,
     {unaryLoop<int16_t, int32_t, &LNGDAY, false>, unaryLoop<int16_t, int32_t, &LNGDAY, true>},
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
};

// No loop takes extra data.
void* noData[2] = {nullptr, nullptr};

// Interval strings are resolved by the string exports themselves, once
// per call: each is called on probe arguments for which every interval
// code that the export treats differently gives a different answer, and
// none gives 0.  The string's code is the first whose code export gives
// the same answer; the string names no interval when the answer is 0.
// So the module trims and folds case exactly as each export does (only
// LNGDATEADD ignores leading spaces), without a rule of its own.  Codes
// that an export treats alike come out as one: LNGDATEADD adds days for
// "d", "w" and "y", and LNGDATEDIFF counts days for "d" and "y".
enum Function { ADD = 0, DIFF = 1, PART = 2 };

// 2000-01-01 plus one year, quarter, month, day or week: five dates.
constexpr int32_t ADDPROBESERIAL = 36526;
constexpr int32_t ADDPROBENUMBER = 1;
// 2000-01-01 to 2002-09-27, 1000 days: 2 years, 10 quarters, 32 months,
// 1000 days, 142 whole weeks, 143 Sundays crossed.
constexpr int32_t DIFFPROBEFIRST = 36526;
constexpr int32_t DIFFPROBESECOND = 37526;
// 2000-11-20, a Monday: year 2000, quarter 4, month 11, day 20, weekday 2,
// day of year 325, week 48.
constexpr int32_t PARTPROBESERIAL = 36850;

int32_t probeCode(int function, int16_t code) {
  switch (function) {
    case ADD:
      return LNGDATEADD2(code, ADDPROBENUMBER, ADDPROBESERIAL);
    case DIFF:
      return LNGDATEDIFF2(code, DIFFPROBEFIRST, DIFFPROBESECOND);
    default:
      return LNGDATEPART2(code, PARTPROBESERIAL);
  }
}

int32_t probeString(int function, const char* interval) {
  switch (function) {
    case ADD:
      return LNGDATEADD(interval, ADDPROBENUMBER, ADDPROBESERIAL);
    case DIFF:
      return LNGDATEDIFF(interval, DIFFPROBEFIRST, DIFFPROBESECOND);
    default:
      return LNGDATEPART(interval, PARTPROBESERIAL);
  }
}

// The code of interval for function, IV_NONE when it names none.
int16_t intervalCodeOf(int function, const char* interval) {
  const int32_t answer = probeString(function, interval);
  if (answer == 0) {
    return IV_NONE;
  }
  for (int16_t code = IV_YEAR; code <= IV_QUARTER; ++code) {
    if (probeCode(function, code) == answer) {
      return code;
    }
  }
  return IV_NONE;
}

// The probes answer for every code (checked once, at import).
bool probesAnswer() {
  for (int function = ADD; function <= PART; ++function) {
    for (int16_t code = IV_YEAR; code <= IV_QUARTER; ++code) {
      if (probeCode(function, code) == 0) {
        return false;
      }
    }
  }
  return true;
}

// interval_code(function, interval): function 0 (LNGDATEADD), 1
// (LNGDATEDIFF) or 2 (LNGDATEPART); interval the bytes of the string,
// without NUL.  Returns the code, 0 for no interval.
PyObject* intervalCode(PyObject*, PyObject* args) {
  int function;
  const char* interval;
  if (!PyArg_ParseTuple(args, "iy:interval_code", &function, &interval)) {
    return nullptr;
  }
  if (function < ADD || function > PART) {
    PyErr_SetString(PyExc_ValueError, "function must be 0, 1 or 2");
    return nullptr;
  }
  return PyLong_FromLong(intervalCodeOf(function, interval));
}

PyMethodDef methods[] = {
    {"interval_code", intervalCode, METH_VARARGS,
     "interval_code(function, interval) -> the interval code that the string export "
     "(0 LNGDATEADD, 1 LNGDATEDIFF, 2 LNGDATEPART) finds in the bytes interval; 0 for none."},
    {nullptr, nullptr, 0, nullptr}};

PyModuleDef moduleDefinition = {
    PyModuleDef_HEAD_INIT, "mirval16._core",
    "The exports of MIRVAL16 as NumPy ufuncs over integers (use the package mirval16).", -1,
    methods, nullptr, nullptr, nullptr, nullptr};

}  // namespace

PyMODINIT_FUNC PyInit__core(void) {
  import_array();
  import_umath();
  if (!probesAnswer()) {
    PyErr_SetString(PyExc_ImportError, "mirval16: the interval probes found no answer");
    return nullptr;
  }
  PyObject* module = PyModule_Create(&moduleDefinition);
  if (module == nullptr) {
    return nullptr;
  }
  for (UfuncDefinition& definition : definitions) {
    PyObject* ufunc = PyUFunc_FromFuncAndData(
        definition.loops, noData, definition.types, definition.loopCount, definition.inputs,
        definition.outputs, PyUFunc_None, definition.name, definition.doc, 0);
    if (ufunc == nullptr || PyModule_AddObject(module, definition.name, ufunc) < 0) {
      Py_XDECREF(ufunc);
      Py_DECREF(module);
      return nullptr;
    }
  }
  if (PyModule_AddIntConstant(module, "MAXSERIAL", MIRVAL16_MAXSERIAL) < 0 ||
      PyModule_AddIntConstant(module, "LASTSERIAL", static_cast<long>(LASTSERIAL)) < 0 ||
      PyModule_AddStringConstant(module, "LIBRARY_VERSION", MIRVAL16_VERSION_STRING) < 0) {
    Py_DECREF(module);
    return nullptr;
  }
  return module;
}
