"""The public ufuncs: the checks of _arguments in front of the ufuncs of _core."""

import inspect
import sys

import numpy as np

from . import _core, _pandas
from ._arguments import prepare
from ._dates import dates_of_serials, dates_with_times, frame_type, series_type, ticks_per_day
from ._interval import check_codes, resolve

# The ufunc keywords that make sense here, with NumPy's defaults.
KEYWORDS = {"where": True, "casting": "same_kind", "order": "K", "dtype": None, "subok": True}


def _signature(inputs):
    """inputs positional only, then out=, then the ufunc keywords."""
    positional = [inspect.Parameter(name, inspect.Parameter.POSITIONAL_ONLY) for name in inputs]
    out = inspect.Parameter("out", inspect.Parameter.POSITIONAL_OR_KEYWORD, default=None)
    keywords = [inspect.Parameter(name, inspect.Parameter.KEYWORD_ONLY, default=default)
                for name, default in KEYWORDS.items()]
    return inspect.Signature(positional + [out] + keywords)


def _xarray_type(value):
    """Whether value is an xarray DataArray or Dataset (without importing xarray)."""
    xarray = sys.modules.get("xarray")
    return xarray is not None and isinstance(value, (xarray.DataArray, xarray.Dataset))


def _index_type(value):
    pandas = sys.modules.get("pandas")
    return pandas is not None and isinstance(value, pandas.Index) and not isinstance(value, pandas.MultiIndex)


def _is_dask_collection(value):
    return hasattr(type(value), "__dask_graph__")


# The containers that give a call its form, the first of them deciding:
# xarray keeps labels over Dask, Dask stays lazy over pandas, a frame maps
# its columns, an Index gives an Index.
XARRAY, DASK, FRAME, INDEX = "xarray", "dask", "frame", "index"
_RANK = {XARRAY: 0, DASK: 1, FRAME: 2, INDEX: 3}
# What holds no container: looked at no further.
_PLAIN = (np.ndarray, np.generic, int, float, str, bytes, list, tuple, type(None))


def _container_of(args):
    """The container that decides the form of a call on args (XARRAY,
    DASK, FRAME or INDEX), found in one pass over them; None for NumPy
    values, scalars and Series alone."""
    found = None
    for argument in args:
        if isinstance(argument, _PLAIN):
            continue
        if _xarray_type(argument):
            return XARRAY
        kind = (DASK if _is_dask_collection(argument) else FRAME if frame_type(argument) is not None
                else INDEX if _index_type(argument) else None)
        if kind is not None and (found is None or _RANK[kind] < _RANK[found]):
            found = kind
    return found


def on_containers(function, value, dtype):
    """function (to_serial, to_datetime64) over a DataFrame's columns, an
    xarray object's values, an Index as a Series; None for anything else."""
    if frame_type(value) is not None:
        return value.apply(function)
    if _xarray_type(value):
        import xarray

        return xarray.apply_ufunc(lambda values: _pandas.fits_nanoseconds(function(values), function.__name__),
                                  value, dask="parallelized", output_dtypes=[dtype], keep_attrs=True)
    if _index_type(value):
        pandas = sys.modules["pandas"]
        return pandas.Index(function(pandas.Series(value, name=value.name)).array, name=value.name)
    return None


class Ufunc:
    """A MIRVAL16 export applied element by element.

    Called like any NumPy ufunc: broadcasting, ``out=``, ``where=`` and the
    other ufunc keywords go to the ufunc of ``mirval16._core`` (``.ufunc``),
    and a pandas ``Series`` gives a ``Series`` through its
    ``__array_ufunc__`` (a ``DataFrame`` a ``DataFrame``, column by
    column).  Every argument must fit the export's parameter
    (see ``mirval16._arguments``); a serial may be a ``numpy.datetime64``.
    A Dask array gives a Dask array computed block by block, and a Dask
    series or frame a Dask series or frame computed partition by partition.
    """

    def __init__(self, name, ufunc, parameters, doc, date_result=None, answers_serial_zero=False):
        self.__name__ = self.__qualname__ = name
        self.__module__ = "mirval16"
        self.__doc__ = doc
        self.ufunc = ufunc
        self.nin = len(parameters)
        self.nout = ufunc.nout
        self._parameters = parameters
        # The input whose dates make the result dates (lngdateadd, lngdateadd2).
        self._date_result = date_result
        # Whether the export answers something other than 0 for the serial
        # 0 (days added to it, days counted from it, its weekday): a date
        # that has no serial (NaT, or a day outside 1899-12-31 ..
        # 29279-01-23) becomes 0, and must get no answer (0, or NaT for
        # dates out), not the answer for the day 1899-12-30.
        self._answers_serial_zero = answers_serial_zero
        self.__signature__ = _signature([parameter.name for parameter in parameters])
        # The extension's short way for this function (direct_calls.hpp).
        self._direct = getattr(_core, "direct_" + name)
        # The result types of the ufunc's loops, for the check of out=.
        self._result_types = tuple(np.dtype(code) for code in ufunc.types[0].split("->")[1])

    def __repr__(self):
        return f"<mirval16 ufunc '{self.__name__}'>"

    def __reduce__(self):
        # Pickled by name (Dask sends it to its workers so), like np.ufunc.
        return self.__name__

    def __call__(self, *args, **kwargs):
        if not kwargs:  # the everyday call: integers, or arrays of the parameters' own types
            answer = self._direct(*args)
            if answer is not NotImplemented:
                return answer
        return self._call(args, kwargs)

    def _call(self, args, kwargs):
        names = ", ".join(self.__signature__.parameters)
        if len(args) > self.nin + self.nout:
            raise TypeError(f"{self.__name__}() takes {self.nin} arguments and {self.nout} outputs "
                            f"({len(args)} given): {self.__name__}({names})")
        by_name = [name for name in self.__signature__.parameters if name in kwargs
                   and self.__signature__.parameters[name].kind is inspect.Parameter.POSITIONAL_ONLY]
        if by_name:  # as NumPy's ufuncs, the inputs go by position only
            raise TypeError(f"{self.__name__}() takes {', '.join(by_name)} by position only: "
                            f"{self.__name__}({names})")
        unknown = sorted(set(kwargs) - set(KEYWORDS) - {"out"})
        if unknown:
            raise TypeError(f"{self.__name__}() got an unexpected keyword argument {unknown[0]!r}: "
                            f"{self.__name__}({names})")
        if len(args) > self.nin:  # outputs given by position, as NumPy allows
            if "out" in kwargs:
                raise TypeError(f"{self.__name__}: out given by position and by keyword")
            outputs = args[self.nin:]
            kwargs["out"] = outputs if len(outputs) > 1 else outputs[0]
            args = args[: self.nin]
        if len(args) != self.nin:
            raise TypeError(f"{self.__name__}() takes {self.nin} arguments ({len(args)} given): "
                            f"{self.__name__}({names})")
        if kwargs.get("dtype") is not None and kwargs.get("out") is not None:
            raise TypeError(f"{self.__name__}: dtype= and out= together; the results take the type of out")
        container = _container_of(args)
        if container is XARRAY:
            return self._labelled(args, kwargs)
        if container is DASK:
            return self._blockwise(args, kwargs)
        if container is FRAME:
            return self._by_column(args, kwargs)
        if container is INDEX:
            if not any(series_type(argument) is not None for argument in args):
                return self._on_indexes(args, kwargs)
            # With a Series, an Index is a column of values, taken by position.
            rows = next(filter(lambda argument: series_type(argument) is not None, args)).index
            args = [sys.modules["pandas"].Series(argument.array, index=rows, name=argument.name)
                    if _index_type(argument) and len(argument) == len(rows) else argument for argument in args]
        return self._apply(*args, **kwargs)

    def outer(self, *args, **kwargs):
        """The call on every combination of the elements of the arguments:
        the result's shape is the arguments' shapes one after another, as
        ``numpy.multiply.outer``, for any number of inputs (a scalar adds
        no axis).  ``lngdateadd.outer("m", numbers, dates)`` is the table
        of each number of months after each date."""
        if len(args) != self.nin:
            raise TypeError(f"{self.__name__}.outer() takes {self.nin} arguments ({len(args)} given)")
        return self._call(_outer_operands(args, self.__name__), kwargs)

    def _labelled(self, args, kwargs):
        """xarray: a DataArray keeps its dims, coords and name (a Dask-backed
        one stays lazy), and a Dataset maps over its data variables."""
        if kwargs:
            raise TypeError(f"{self.__name__}: no ufunc keywords with xarray objects")
        import xarray

        def on_values(*values):
            return _pandas.fits_nanoseconds(self._call(values, {}), self.__name__)

        return xarray.apply_ufunc(on_values, *args, dask="allowed", keep_attrs=True,
                                  output_core_dims=[[]] * self.nout)

    def _on_indexes(self, args, kwargs):
        """pandas Index in (no Series): Index out, with the first one's name."""
        pandas = sys.modules["pandas"]
        first = next(filter(_index_type, args))
        series = [pandas.Series(argument, name=argument.name) if _index_type(argument) else argument
                  for argument in args]
        results = self._apply(*series, **kwargs)

        def index_of(result):  # a Series: every Index became one
            return pandas.Index(result.array, name=first.name)

        return tuple(map(index_of, results)) if isinstance(results, tuple) else index_of(results)

    def _by_column(self, args, kwargs, nullable_by_type=False):
        """pandas DataFrames: the call on each column (a Series), the results
        DataFrames with the same index and columns."""
        if kwargs:
            raise TypeError(f"{self.__name__}: no ufunc keywords with DataFrames")
        if any(series_type(argument) is not None for argument in args):
            raise TypeError(f"{self.__name__}: a DataFrame and a Series together; pass the frame's columns")
        frames = [argument for argument in args if frame_type(argument) is not None]
        first = frames[0]
        if any(not frame.columns.equals(first.columns) for frame in frames[1:]):
            raise ValueError(f"{self.__name__}: the DataFrames have different columns")
        columns = [
            self._apply(*(argument.iloc[:, position] if frame_type(argument) is not None else argument
                          for argument in args), nullable_by_type=nullable_by_type)
            for position in range(first.shape[1])
        ]

        def frame_of(results):
            frame = type(first)(dict(enumerate(results)), index=results[0].index if results else first.index)
            frame.columns = first.columns
            return frame

        if self.nout == 1:
            return frame_of(columns)
        return tuple(frame_of([column[output] for column in columns]) for output in range(self.nout))

    def _on_partition(self, *args):
        """The call on one partition of a Dask frame or series.  Its integer
        results are nullable wherever a column's type can hold a missing
        element, whether this partition has one or not: every partition's
        type is then the one its empty meta partition gives."""
        if any(frame_type(argument) is not None for argument in args):
            return self._by_column(args, {}, nullable_by_type=True)
        return self._apply(*args, nullable_by_type=True)

    def _apply(self, *args, nullable_by_type=False, **kwargs):
        """The call on NumPy or pandas operands; with nullable_by_type,
        integer results are nullable where an operand's type can hold a
        missing element, not only where one is missing."""
        dtype = kwargs.pop("dtype", None)
        if self._date_result is not None and not kwargs and dtype is None:
            added = self._add_to_times(args)
            if added is not None:
                return added
        # Beside a NumPy array, NumPy's rules: NaT is the serial 0, and None or NaN no integer.
        missing_scalars = not any(isinstance(argument, (np.ndarray, list, tuple)) and np.ndim(argument)
                                  for argument in args)
        prepared = [prepare(argument, self.__name__, parameter, missing_scalars)
                    for argument, parameter in zip(args, self._parameters)]
        date_operands = [index for index, argument in enumerate(prepared) if argument.dated]
        dated = self._date_result in date_operands
        times = prepared[self._date_result].times if dated else None
        operands = _series_together([argument.operand for argument in prepared], self.__name__)
        if kwargs.get("out") is not None:
            self._check_out(kwargs["out"], kwargs.get("casting", "same_kind"), dated, times)
        if any(argument.pandas for argument in prepared):
            results = self._apply_pandas(prepared, operands, dated, kwargs, nullable_by_type, times)
        else:
            results = self._apply_numpy(operands, date_operands, dated, kwargs, times)
        return _with_dtype(results, dtype, self.__name__) if dtype is not None else results

    def _add_to_times(self, args):
        """lngdateadd(code, number, dates) in one pass of the extension
        (add_to_ticks), for the usual call: one code, one number, and a
        NumPy array or pandas Series of datetime64 finer than a day (the
        time of day kept); None for every other call, which takes the
        general way."""
        code, number, dates = args
        series = series_type(dates)
        values = dates.to_numpy() if series is not None and isinstance(dates.dtype, np.dtype) else dates
        if type(values) is not np.ndarray or values.dtype.kind != "M" or not values.flags.c_contiguous:
            return None
        integers = (int, np.integer)
        if not (isinstance(code, integers) and isinstance(number, integers)) or isinstance(
                code, (bool, np.bool_)) or isinstance(number, (bool, np.bool_)):
            return None
        per_day = ticks_per_day(values.dtype, self.__name__)
        low, high = self._parameters[1].bounds
        if per_day is None or not low <= number <= high or not values.flags.aligned:
            return None
        code_low, code_high = self._parameters[0].bounds
        if not code_low <= code <= code_high:
            return None  # the general way says what is wrong
        check_codes(int(code), self.__name__)
        ticks, fits = _core.add_to_ticks(int(code), int(number), values.view(np.int64), per_day)
        if not fits:  # an answer past what the unit holds: the general way gives the wider form
            return None
        if series is None:
            return ticks.view(values.dtype)
        return series(ticks.view(values.dtype), index=dates.index, name=dates.name, copy=False)

    def _check_out(self, out, casting, dated, times):
        """Raises TypeError when an array of out= cannot hold every answer
        (an int16 out for int32 answers, datetime64[D] for answers with a
        time of day), unless casting='unsafe' asks for the cut."""
        if casting == "unsafe":
            return
        targets = out if isinstance(out, tuple) else (out,)
        results = self._result_types
        if dated:
            results = (times.dtype if times is not None else np.dtype("M8[D]"),)
        for target, result in zip(targets, results):
            dtype = getattr(target, "dtype", None)
            if isinstance(dtype, np.dtype) and not np.can_cast(result, dtype, "safe"):
                raise TypeError(f"{self.__name__}: out= of {dtype} cannot hold every {result} answer; "
                                f"give an out= of {result} (or wider), or casting='unsafe' to cut the answers")

    def _apply_numpy(self, operands, date_operands, dated, kwargs, times=None):
        no_date = None
        if self._answers_serial_zero and date_operands:
            no_date = _no_serial([operands[index] for index in date_operands])
        if not dated:
            results = self.ufunc(*operands, **kwargs)
            return _no_answer(results, no_date, kwargs.get("where", True))
        # Dates in, dates out: the serials reached become datetime64[D].
        out = kwargs.pop("out", None)
        answers = _no_answer(self.ufunc(*operands, **kwargs), no_date, True)
        dates = dates_with_times(answers, times) if times is not None else dates_of_serials(answers)
        if out is None:
            return dates
        target = out[0] if isinstance(out, tuple) else out
        np.copyto(target, dates, where=kwargs.get("where", True), casting=kwargs.get("casting", "same_kind"))
        return target

    def _apply_pandas(self, prepared, operands, dated, kwargs, nullable_by_type=False, times=None):
        """pandas operands: an element with a missing operand (NaN, <NA>,
        None, NaT, a date without a serial) is missing in the results:
        NaT among dates, <NA> in integers, which are nullable whenever an
        operand could say "missing"."""
        missing = None
        for argument in prepared:
            if argument.missing is not None:
                missing = argument.missing if missing is None else missing | argument.missing
        nullable = any(argument.nullable or (nullable_by_type and argument.can_be_missing)
                       for argument in prepared)
        results = _on_series(self.ufunc, operands, kwargs)
        if not any(series_type(operand) is not None for operand in operands):  # pandas.NA or NaT alone
            return (tuple(_pandas.missing_scalar(False) for _ in results) if isinstance(results, tuple)
                    else _pandas.missing_scalar(dated))
        if dated:
            if missing is not None:
                results = results.where(~_pandas.mask_on(results, missing), 0)
            if times is not None:
                return _pandas.dates_with_times_in_pandas(results, times, operands[self._date_result].index)
            if prepared[self._date_result].periods:
                return _pandas.periods_of_serials(results)
            return dates_of_serials(results)
        if not nullable and missing is None:
            return results
        if isinstance(results, tuple):
            return tuple(_pandas.with_missing(result, missing) for result in results)
        return _pandas.with_missing(results, missing)

    def _blockwise(self, args, kwargs):
        """Dask collections: the same call on each block or partition,
        wherever it lies."""
        if kwargs:
            raise TypeError(f"{self.__name__}: no ufunc keywords with Dask collections")
        if any(hasattr(argument, "map_partitions") for argument in args):
            return self._partitionwise(args)
        import dask.array

        # The result types, from the same call on empty blocks.
        samples = [
            np.empty(0, argument.dtype) if hasattr(argument, "dtype") and np.ndim(argument) else argument
            for argument in args
        ]
        results = self._apply(*samples)
        if self.nout == 1:
            output_dtypes = np.asarray(results).dtype
        else:
            output_dtypes = [np.asarray(result).dtype for result in results]
        signature = ",".join(["()"] * self.nin) + "->" + ",".join(["()"] * self.nout)
        name = self.__name__

        def on_block(*blocks):
            # Every block in the type the graph promises: a block whose
            # answers its unit cannot hold (datetime64[us] in place of
            # [ns]) would otherwise be cast back and wrap round.
            results = self._apply(*blocks)
            for result, dtype in zip(results if isinstance(results, tuple) else (results,),
                                     output_dtypes if isinstance(output_dtypes, list) else [output_dtypes]):
                if np.asarray(result).dtype != dtype:
                    raise ValueError(f"{name}: an answer lies beyond what {dtype} holds (datetime64[ns] ends at "
                                     "2262-04-11); give the dates in microseconds first (.astype('datetime64[us]'))")
            return results

        return dask.array.apply_gufunc(
            on_block, signature, *args, output_dtypes=output_dtypes, vectorize=False
        )


    def _partitionwise(self, args):
        """Dask frames and series: the call on each partition, aligned."""
        if self.nout != 1:
            raise TypeError(f"{self.__name__}: map the outputs over the partitions one by one")
        import dask.dataframe

        # The result's type, from the same call on the empty partitions.
        meta = self._on_partition(*(getattr(argument, "_meta", argument) for argument in args))
        name = self.__name__

        def on_partition(*partitions):
            # Every partition of the meta's types: dates past what
            # datetime64[ns] holds come as period[D], which the frame's
            # column of datetime64[ns] would take as objects.
            result = self._on_partition(*partitions)
            expected = meta.dtypes if hasattr(meta, "columns") else [meta.dtype]
            got = result.dtypes if hasattr(result, "columns") else [result.dtype]
            for dtype, promised in zip(got, expected):
                if dtype != promised:
                    raise ValueError(f"{name}: an answer lies beyond what {promised} holds (datetime64[ns] ends at "
                                     "2262-04-11); keep such dates as serials (the functions on serials give serials)")
            return result

        return dask.dataframe.map_partitions(on_partition, *args, meta=meta)


def _on_series(ufunc, operands, kwargs):
    """ufunc on operands among which a Series is: on their NumPy values
    where every Series has the same index (and no keyword asks for
    pandas' own handling), the results Series on that index with the
    Series' common name, as pandas' __array_ufunc__ gives them, without
    its copies for aligning; else through pandas."""
    series = [operand for operand in operands if series_type(operand) is not None]
    if kwargs or not series:
        return ufunc(*operands, **kwargs)
    first = series[0]
    if any(not (other.index is first.index or other.index.equals(first.index)) for other in series[1:]):
        return ufunc(*operands)
    names = {other.name for other in series}
    name = first.name if len(names) == 1 else None
    results = ufunc(*(operand.to_numpy() if series_type(operand) is not None else operand for operand in operands))

    def on_index(values):
        return type(first)(values, index=first.index, name=name, copy=False)

    return tuple(map(on_index, results)) if isinstance(results, tuple) else on_index(results)


def _no_serial(serials):
    """Where any of the serials of dates is 0 (the date had none), or None
    when none is (NumPy operands)."""
    missing = None
    for operand in serials:
        zero = operand == 0
        missing = zero if missing is None else missing | zero
    return missing if np.any(missing) else None


def _no_answer(results, missing, where):
    """results with 0 where missing (and where): the answer for no date."""
    if missing is None:
        return results
    if isinstance(results, tuple):
        return tuple(_no_answer(result, missing, where) for result in results)
    if not isinstance(results, np.ndarray):  # a scalar of one element
        return type(results)(0) if missing else results
    np.copyto(results, 0, where=missing if where is True else np.logical_and(missing, where))
    return results


def _series_together(operands, function):
    """Two or more Series with other operands: those become Series too.

    pandas (1.5) aligns Series in ufuncs of more than two inputs only when
    every input is a Series; the others are broadcast onto the index of
    the first Series.  Series whose indexes hold different labels raise
    ValueError: pandas would fill the labels that one lacks with NaN,
    which is no integer for the exports.
    """
    series = [operand for operand in operands if series_type(operand) is not None]
    if len(series) < 2:
        return operands
    first = series[0]
    for other in series[1:]:
        if not other.index.equals(first.index) and not (
                first.index.is_unique and other.index.is_unique and len(other.index) == len(first.index)
                and first.index.isin(other.index).all()):
            raise ValueError(f"{function}: the Series have different indexes; align them first "
                             "(a, b = a.align(b, join='inner'))")
    if len(series) == len(operands):
        return operands
    return [
        operand if series_type(operand) is not None
        # A scalar has no name of its own: the first Series' is no other name.
        else type(first)(np.broadcast_to(operand, (len(first),)), index=first.index, name=first.name)
        for operand in operands
    ]


class IntervalUfunc(Ufunc):
    """A string export: its first argument is an interval string (or an
    ``Interval``), resolved once per call by the export's own rules; a
    string that names no interval raises ``ValueError``."""

    def __init__(self, name, function, ufunc, parameters, doc, date_result=None, answers_serial_zero=False):
        super().__init__(name, ufunc, parameters, doc, date_result, answers_serial_zero)
        self._function = function

        names = ["interval"] + [parameter.name for parameter in parameters[1:]]
        self.__signature__ = _signature(names)

    def __call__(self, *args, **kwargs):
        if not kwargs:  # the everyday call: a name, integers, arrays of the parameters' own types
            answer = self._direct(*args)
            if answer is not NotImplemented:
                return answer
        if not args and "interval" not in kwargs:
            names = ", ".join(self.__signature__.parameters)
            raise TypeError(f"{self.__name__}() takes {self.nin} arguments (0 given): {self.__name__}({names})")
        if not args:  # interval= : the call says what is wrong
            return self._call(args, kwargs)
        code = resolve(self._function, args[0], self.__name__)
        return self._call((code,) + args[1:], kwargs)

    def outer(self, interval, *args, **kwargs):
        if len(args) != self.nin - 1:
            raise TypeError(f"{self.__name__}.outer() takes {self.nin} arguments ({len(args) + 1} given)")
        code = resolve(self._function, interval, self.__name__)
        return self._call(_outer_operands((code,) + args, self.__name__), kwargs)


def _outer_operands(args, function):
    """The arguments reshaped so that broadcasting them gives every
    combination: argument k takes the axes after those of the ones before."""
    arrays = [np.asarray(_outer_array(argument, function) if hasattr(argument, "to_numpy") else argument)
              for argument in args]
    total = sum(array.ndim for array in arrays)
    operands, before = [], 0
    for array in arrays:
        operands.append(array.reshape((1,) * before + array.shape + (1,) * (total - before - array.ndim)))
        before += array.ndim
    return tuple(operands)


def _outer_array(column, function):
    """A pandas column as NumPy values for .outer, whose table is a NumPy
    array: NaT stays NaT, but no integer there can be missing."""
    dtype = column.dtype
    if not (isinstance(dtype, np.dtype) and dtype.kind == "M") and column.isna().to_numpy().any():
        raise TypeError(f"{function}.outer: the table is a NumPy array, whose integers cannot be missing; "
                        "fill the gaps of the column first (.fillna(0): 0 is no date), or call "
                        f"{function} on the column once per value of the other argument")
    numpy_dtype = getattr(dtype, "numpy_dtype", None)  # Int64 -> int64, without <NA> now
    return column.to_numpy(numpy_dtype) if numpy_dtype is not None else column.to_numpy()


def _with_dtype(results, dtype, function):
    """The results as dtype (dtype=), where dtype holds each of them."""
    if isinstance(results, tuple):
        return tuple(_with_dtype(result, dtype, function) for result in results)
    try:
        target = np.dtype(dtype)
    except TypeError:  # pandas' Int32 and the like
        raise TypeError(f"{function}: dtype={dtype!r} is no NumPy type; give one (np.int64): on pandas input "
                        "the results are nullable where an operand can be missing, and stay so") from None
    source = results.dtype
    numpy_source = getattr(source, "numpy_dtype", source)  # Int32 -> int32
    if isinstance(numpy_source, np.dtype) and numpy_source.kind == "M":
        if target.kind != "M":
            raise TypeError(f"{function}: dtype={target} for dates; give a datetime64 unit (datetime64[s])")
    elif not (isinstance(numpy_source, np.dtype) and np.can_cast(numpy_source, target)):
        raise TypeError(f"{function}: dtype={target} cannot hold its {source} results; "
                        f"give {numpy_source} or a wider type")
    if numpy_source is not source and target.kind in "iu":  # nullable: keep <NA>
        return results.astype(target.name.capitalize())  # int64 -> Int64 (no unsigned type holds every answer)
    return results.astype(target)
