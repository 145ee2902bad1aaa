"""The public ufuncs: the checks of _arguments in front of the ufuncs of _core."""

import numpy as np

from ._arguments import prepare
from ._dates import dates_of_serials, frame_type, series_type
from ._interval import resolve


def _is_dask_collection(value):
    return hasattr(type(value), "__dask_graph__")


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

    def __repr__(self):
        return f"<mirval16 ufunc '{self.__name__}'>"

    def __reduce__(self):
        # Pickled by name (Dask sends it to its workers so), like np.ufunc.
        return self.__name__

    def __call__(self, *args, **kwargs):
        return self._call(args, kwargs)

    def _call(self, args, kwargs):
        if len(args) > self.nin + self.nout:
            raise TypeError(
                f"{self.__name__}() takes {self.nin} arguments and {self.nout} outputs "
                f"({len(args)} given)"
            )
        if len(args) > self.nin:  # outputs given by position, as NumPy allows
            if "out" in kwargs:
                raise TypeError(f"{self.__name__}: out given by position and by keyword")
            outputs = args[self.nin:]
            kwargs["out"] = outputs if len(outputs) > 1 else outputs[0]
            args = args[: self.nin]
        if len(args) != self.nin:
            raise TypeError(f"{self.__name__}() takes {self.nin} arguments ({len(args)} given)")
        if any(_is_dask_collection(argument) for argument in args):
            return self._blockwise(args, kwargs)
        if any(frame_type(argument) is not None for argument in args):
            return self._by_column(args, kwargs)
        return self._apply(*args, **kwargs)

    def _by_column(self, args, kwargs):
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
                          for argument in args))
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
        """The call on one partition of a Dask frame or series."""
        if any(frame_type(argument) is not None for argument in args):
            return self._by_column(args, {})
        return self._apply(*args)

    def _apply(self, *args, **kwargs):
        """The call on NumPy or pandas operands."""
        operands = []
        date_operands = []
        for index, (argument, parameter) in enumerate(zip(args, self._parameters)):
            operand, is_dates = prepare(argument, self.__name__, parameter)
            operands.append(operand)
            if is_dates:
                date_operands.append(index)
        dated = self._date_result in date_operands
        operands = _series_together(operands, self.__name__)
        no_date = None
        if self._answers_serial_zero and date_operands:
            no_date = _no_serial([operands[index] for index in date_operands])
        if not dated:
            results = self.ufunc(*operands, **kwargs)
            return _no_answer(results, no_date, kwargs.get("where", True))
        # Dates in, dates out: the serials reached become datetime64[D].
        out = kwargs.pop("out", None)
        dates = dates_of_serials(_no_answer(self.ufunc(*operands, **kwargs), no_date, True))
        if out is None:
            return dates
        target = out[0] if isinstance(out, tuple) else out
        np.copyto(target, dates, where=kwargs.get("where", True))
        return target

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
        return dask.array.apply_gufunc(
            self._apply, signature, *args, output_dtypes=output_dtypes, vectorize=False
        )


    def _partitionwise(self, args):
        """Dask frames and series: the call on each partition, aligned."""
        if self.nout != 1:
            raise TypeError(f"{self.__name__}: map the outputs over the partitions one by one")
        import dask.dataframe

        # The result's type, from the same call on the empty partitions.
        meta = self._on_partition(*(getattr(argument, "_meta", argument) for argument in args))
        return dask.dataframe.map_partitions(self._on_partition, *args, meta=meta)


def _no_serial(serials):
    """Where any of the serials of dates is 0 (the date had none), or None
    when none is: a Series where a serial is a Series (aligned by pandas)."""
    missing = None
    for operand in serials:
        zero = operand == 0
        missing = zero if missing is None else missing | zero
    if series_type(missing) is not None:
        return missing if missing.any() else None
    return missing if np.any(missing) else None


def _no_answer(results, missing, where):
    """results with 0 where missing (and where): the answer for no date."""
    if missing is None:
        return results
    if isinstance(results, tuple):
        return tuple(_no_answer(result, missing, where) for result in results)
    if series_type(results) is not None:
        return results.where(~np.asarray(np.broadcast_to(missing, results.shape)) if series_type(missing) is None
                             else ~missing, 0)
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
        else type(first)(np.broadcast_to(operand, (len(first),)), index=first.index)
        for operand in operands
    ]


class IntervalUfunc(Ufunc):
    """A string export: its first argument is an interval string (or an
    ``Interval``), resolved once per call by the export's own rules; a
    string that names no interval raises ``ValueError``."""

    def __init__(self, name, function, ufunc, parameters, doc, date_result=None, answers_serial_zero=False):
        super().__init__(name, ufunc, parameters, doc, date_result, answers_serial_zero)
        self._function = function

    def __call__(self, interval, *args, **kwargs):
        code = resolve(self._function, interval, self.__name__)
        return self._call((np.int16(code),) + args, kwargs)
