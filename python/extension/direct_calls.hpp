// The short way of the everyday calls: each public function of the
// package first offers its arguments to its direct_<name> here, which
// answers the calls it can answer without the package's argument
// preparation, and returns NotImplemented for every other call, which
// then takes the package's long way (and its checks and messages).
//
// Taken here: Python integers (and NumPy's int16, int32 and int64
// scalars) that fit their parameter, an interval code that names an
// interval, an interval name (str or bytes) that names one (where the
// function takes names), a datetime.date (a datetime or pandas.Timestamp
// too, except where a date is added to: its time of day takes the long
// way) with a serial where a serial goes, and NumPy
// arrays of exactly the parameter's type (int16 or int32, which need no
// check of their range).  Scalars go to the export itself; a call with an
// array goes to the ufunc.  The answers are the long way's: NumPy scalars
// of the export's result type, or the ufunc's arrays.
#pragma once

#include <cstdint>
#include <limits>

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/arrayscalars.h>
#include <datetime.h>

#include "interval_names.h"
#include "loops.hpp"
#include "mirval16.h"

namespace mirval16_python {

// The parameters of an export, as the direct call reads them.
enum class Kind : char { Int16, Int32, Code, Serial };

// What one direct_<name> function calls.
struct Direct {
  const char* name;          // the package's function
  const char* ufunc;         // the ufunc of mirval16._core that the arrays go to
  int inputs;                // [1, 3]
  Kind kinds[3];             // the parameters' kinds, in order
  int interval;              // -1, or the IntervalFunction whose names the first argument is
  PyObject* (*scalar)(const int32_t* values);  // the export on values that fit, as NumPy scalars
  PyObject* ufuncObject;     // set when the module is made
  int dateResult;            // the input whose dates make the answer a date, or -1
};

// numpy.datetime64, for the answers of days added to a date; set when the
// module is made.
inline PyObject* datetime64Type = nullptr;

// The answer serial as numpy.datetime64 of its day; NaT for 0 (no date).
inline PyObject* dateOfSerial(PyObject* answer) {
  const int32_t serial = PyArrayScalar_VAL(answer, Int32);
  Py_DECREF(answer);
  if (serial < FIRSTSERIAL || serial > LASTSERIAL) return PyObject_CallFunction(datetime64Type, "ss", "NaT", "D");
  return PyObject_CallFunction(datetime64Type, "Ls", static_cast<long long>(serial - SERIALOFEPOCH), "D");
}

// The serial of a datetime.date; false where it has none (before
// 1899-12-31), or where its time of day matters (keepsTime).
inline bool serialOfDate(PyObject* argument, bool keepsTime, int32_t& serial) {
  if (!PyDate_Check(argument) || (keepsTime && PyDateTime_Check(argument))) return false;
  serial = LNGDATESERIAL(static_cast<int16_t>(PyDateTime_GET_YEAR(argument)),   // [1, 9999]
                         static_cast<int16_t>(PyDateTime_GET_MONTH(argument)),  // [1, 12]
                         static_cast<int16_t>(PyDateTime_GET_DAY(argument)));   // [1, 31]
  return serial != 0;
}

inline PyObject* int16Scalar(int16_t value) {
  PyObject* scalar = PyArrayScalar_New(Int16);
  if (scalar != nullptr) PyArrayScalar_ASSIGN(scalar, Int16, value);  // LCOV_EXCL_BR_LINE: an allocation failure
  return scalar;
}

inline PyObject* int32Scalar(int32_t value) {
  PyObject* scalar = PyArrayScalar_New(Int32);
  if (scalar != nullptr) PyArrayScalar_ASSIGN(scalar, Int32, value);  // LCOV_EXCL_BR_LINE: an allocation failure
  return scalar;
}

inline PyObject* fourInt16(int16_t a, int16_t b, int16_t c, int16_t d) {
  return Py_BuildValue("NNNN", int16Scalar(a), int16Scalar(b), int16Scalar(c), int16Scalar(d));
}

// An integer argument of a parameter of the range [low, high]; false for
// anything else (a bool, a float, a value out of range).
inline bool integerOf(PyObject* argument, int64_t low, int64_t high, int32_t& value) {
  long long read;
  if (PyLong_Check(argument) && !PyBool_Check(argument)) {
    int overflow = 0;
    read = PyLong_AsLongLongAndOverflow(argument, &overflow);  // of an int (its subclasses too), no error
    if (overflow != 0) return false;
  } else if (PyArray_IsScalar(argument, Int32)) {
    read = PyArrayScalar_VAL(argument, Int32);
  } else if (PyArray_IsScalar(argument, Int16)) {
    read = PyArrayScalar_VAL(argument, Int16);
  } else if (PyArray_IsScalar(argument, Int64)) {
    read = PyArrayScalar_VAL(argument, Int64);
  } else {
    return false;
  }
  if (read < low || read > high) return false;
  value = static_cast<int32_t>(read);  // [low, high], within int32
  return true;
}

// The code that the interval name argument names for function; 0 for
// none, or for anything that is no str or bytes.
inline int16_t codeOfName(PyObject* argument, int function) {
  const char* text;
  Py_ssize_t length;
  if (PyUnicode_Check(argument)) {
    if (PyUnicode_GET_LENGTH(argument) > INTERVAL_TEXT_LIMIT) return IV_NONE;  // before any copy
    text = PyUnicode_AsUTF8AndSize(argument, &length);
    if (text == nullptr) {  // lone surrogates: the long way quotes them
      PyErr_Clear();
      return IV_NONE;
    }
  } else if (PyBytes_Check(argument)) {
    text = PyBytes_AS_STRING(argument);
    length = PyBytes_GET_SIZE(argument);
  } else {
    return IV_NONE;
  }
  return interval_code_of_name(text, static_cast<size_t>(length), static_cast<IntervalFunction>(function));
}

// direct_<name>(*args): the answer, or NotImplemented.
inline PyObject* directCall(PyObject* self, PyObject* const* args, Py_ssize_t count) {
  const Direct& direct = *static_cast<const Direct*>(PyCapsule_GetPointer(self, nullptr));
  if (count != direct.inputs) Py_RETURN_NOTIMPLEMENTED;
  int32_t values[3] = {0, 0, 0};
  bool arrays = false;
  bool dates = false;  // a date where the answer's dates come from
  for (int i = 0; i < direct.inputs; ++i) {
    PyObject* argument = args[i];
    const Kind kind = direct.kinds[i];
    if (i == 0 && direct.interval >= 0) {  // a name: an Interval or anything else takes the long way
      values[0] = codeOfName(argument, direct.interval);
      if (values[0] == IV_NONE) Py_RETURN_NOTIMPLEMENTED;
      continue;
    }
    if (PyArray_CheckExact(argument)) {
      const int type = PyArray_TYPE(reinterpret_cast<PyArrayObject*>(argument));
      if ((kind == Kind::Int16 && type == NPY_INT16) || ((kind == Kind::Int32 || kind == Kind::Serial) &&
                                                           type == NPY_INT32)) {
        arrays = true;
        continue;
      }
      Py_RETURN_NOTIMPLEMENTED;
    }
    if (kind == Kind::Serial && !PyLong_Check(argument) && !PyArray_IsScalar(argument, Integer)) {
      if (!serialOfDate(argument, i == direct.dateResult, values[i])) Py_RETURN_NOTIMPLEMENTED;
      if (i == direct.dateResult) dates = true;
      continue;
    }
    const bool narrow = kind == Kind::Int16 || kind == Kind::Code;
    const int64_t low = narrow ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min();
    const int64_t high = narrow ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
    if (!integerOf(argument, low, high, values[i])) Py_RETURN_NOTIMPLEMENTED;
    if (kind == Kind::Code && !interval_code_is_known(values[i])) Py_RETURN_NOTIMPLEMENTED;
  }
  if (!arrays) {
    PyObject* answer = direct.scalar(values);
    return dates && answer != nullptr ? dateOfSerial(answer) : answer;
  }
  if (dates) Py_RETURN_NOTIMPLEMENTED;  // a date beside arrays: the long way
  PyObject* operands[3];
  for (int i = 0; i < direct.inputs; ++i) {
    if (i == 0 && direct.interval >= 0) {
      operands[0] = PyLong_FromLong(values[0]);  // a code, 1 .. 7: one of Python's cached small ints, never null
    } else {
      operands[i] = args[i];
      Py_INCREF(operands[i]);
    }
  }
#if PY_VERSION_HEX >= 0x03090000
  PyObject* result = PyObject_Vectorcall(direct.ufuncObject, operands, static_cast<size_t>(direct.inputs), nullptr);
#else
  PyObject* result = _PyObject_Vectorcall(direct.ufuncObject, operands, static_cast<size_t>(direct.inputs), nullptr);
#endif
  for (int i = 0; i < direct.inputs; ++i) Py_DECREF(operands[i]);
  return result;
}

inline PyMethodDef directDefinition = {"direct",
                                       reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(directCall)),
                                       METH_FASTCALL,
                                       "direct_<name>(*args) -> the answer of the calls answered without the "
                                       "package's preparation, else NotImplemented."};

// The exports on values that fit their parameters.
inline Direct directs[] = {
    {"lngdateadd", "lngdateadd2", 3, {Kind::Code, Kind::Int32, Kind::Serial}, INTERVAL_FOR_ADD,
     [](const int32_t* v) { return int32Scalar(LNGDATEADD2(static_cast<int16_t>(v[0]), v[1], v[2])); }, nullptr, 2},
    {"lngdateadd2", "lngdateadd2", 3, {Kind::Code, Kind::Int32, Kind::Serial}, -1,
     [](const int32_t* v) { return int32Scalar(LNGDATEADD2(static_cast<int16_t>(v[0]), v[1], v[2])); }, nullptr, 2},
    {"lngdatediff", "lngdatediff2", 3, {Kind::Code, Kind::Serial, Kind::Serial}, INTERVAL_FOR_DIFF,
     [](const int32_t* v) { return int32Scalar(LNGDATEDIFF2(static_cast<int16_t>(v[0]), v[1], v[2])); }, nullptr, -1},
    {"lngdatediff2", "lngdatediff2", 3, {Kind::Code, Kind::Serial, Kind::Serial}, -1,
     [](const int32_t* v) { return int32Scalar(LNGDATEDIFF2(static_cast<int16_t>(v[0]), v[1], v[2])); }, nullptr, -1},
    {"lngdatepart", "lngdatepart2", 2, {Kind::Code, Kind::Serial}, INTERVAL_FOR_PART,
     [](const int32_t* v) { return int32Scalar(LNGDATEPART2(static_cast<int16_t>(v[0]), v[1])); }, nullptr, -1},
    {"lngdatepart2", "lngdatepart2", 2, {Kind::Code, Kind::Serial}, -1,
     [](const int32_t* v) { return int32Scalar(LNGDATEPART2(static_cast<int16_t>(v[0]), v[1])); }, nullptr, -1},
    {"lngdateserial", "lngdateserial", 3, {Kind::Int16, Kind::Int16, Kind::Int16}, -1,
     [](const int32_t* v) {
       return int32Scalar(
           LNGDATESERIAL(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), static_cast<int16_t>(v[2])));
     }, nullptr, -1},
    {"datetolong", "datetolong", 3, {Kind::Int16, Kind::Int16, Kind::Int16}, -1,
     [](const int32_t* v) {
       DATEREC record = {static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), static_cast<int16_t>(v[2]), 0};
       return int32Scalar(DATETOLONG(&record));
     }, nullptr, -1},
    {"lngyear", "lngyear", 1, {Kind::Serial}, -1, [](const int32_t* v) { return int16Scalar(LNGYEAR(v[0])); },
     nullptr, -1},
    {"lngmonth", "lngmonth", 1, {Kind::Serial}, -1, [](const int32_t* v) { return int16Scalar(LNGMONTH(v[0])); },
     nullptr, -1},
    {"lngday", "lngday", 1, {Kind::Serial}, -1, [](const int32_t* v) { return int16Scalar(LNGDAY(v[0])); }, nullptr, -1},
    {"longtodate", "longtodate", 1, {Kind::Serial}, -1,
     [](const int32_t* v) {
       DATEREC record = {0, 0, 0, 0};  // zeroed, as the loop gives it
       LONGTODATE(v[0], &record);
       return fourInt16(record.YEAR, record.MONTH, record.DAY, record.WEEKDAY);
     }, nullptr, -1},
    {"lngmdyparts", "lngmdyparts", 1, {Kind::Serial}, -1,
     [](const int32_t* v) {
       int16_t month = 0;
       int16_t day = 0;
       int16_t year = 0;
       const int16_t failed = LNGMDYPARTS(v[0], &month, &day, &year);
       return fourInt16(month, day, year, failed);
     }, nullptr, -1},
};

// Adds direct_<name> for every Direct to module, once its ufuncs are there.
inline bool addDirectCalls(PyObject* module) {
  // The returns of false follow an allocation failure while the module is made.
  for (Direct& direct : directs) {
    direct.ufuncObject = PyObject_GetAttrString(module, direct.ufunc);  // kept for the module's life
    if (direct.ufuncObject == nullptr) return false;                    // LCOV_EXCL_BR_LINE: an allocation failure
    PyObject* capsule = PyCapsule_New(&direct, nullptr, nullptr);
    if (capsule == nullptr) return false;  // LCOV_EXCL_BR_LINE: an allocation failure
    PyObject* function = PyCFunction_New(&directDefinition, capsule);
    Py_DECREF(capsule);
    if (function == nullptr) return false;  // LCOV_EXCL_BR_LINE: an allocation failure
    char name[64];
    PyOS_snprintf(name, sizeof name, "direct_%s", direct.name);
    if (PyModule_AddObject(module, name, function) < 0) {  // LCOV_EXCL_START: an allocation failure
      Py_DECREF(function);
      return false;
    }  // LCOV_EXCL_STOP
  }
  return true;
}

}  // namespace mirval16_python
