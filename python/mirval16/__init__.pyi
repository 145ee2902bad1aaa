# Types of the package mirval16 for type checkers and editors.  The
# results follow the arguments (a scalar, an array, a Series, a DataArray),
# so they are Any; the arguments are typed as far as they are checked.
import enum
from typing import Any, Dict, Tuple, Union

import numpy as np
import numpy.typing as npt

__version__: str
MAXSERIAL: int
LASTSERIAL: int

class Interval(enum.IntEnum):
    NONE = 0
    YEAR = 1
    MONTH = 2
    DAY = 3
    WEEKDAY = 4
    DAYOFYEAR = 5
    WEEK = 6
    QUARTER = 7

# An interval of lngdateadd, lngdatediff and lngdatepart: a name ("month",
# "m"), an Interval, or an array of names.
IntervalName = Union[str, bytes, Interval, npt.ArrayLike]

class Ufunc:
    __name__: str
    nin: int
    nout: int
    ufunc: np.ufunc
    def outer(self, *args: Any, **kwargs: Any) -> Any: ...

class _Added(Ufunc):
    def __call__(self, interval: IntervalName, number: Any, serial: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...
    def outer(self, interval: IntervalName, number: Any, serial: Any, /, **kwargs: Any) -> Any: ...

class _Added2(Ufunc):
    def __call__(self, code: Any, number: Any, serial: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...

class _Difference(Ufunc):
    def __call__(self, interval: IntervalName, serial1: Any, serial2: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...
    def outer(self, interval: IntervalName, serial1: Any, serial2: Any, /, **kwargs: Any) -> Any: ...

class _Difference2(Ufunc):
    def __call__(self, code: Any, serial1: Any, serial2: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...

class _Part(Ufunc):
    def __call__(self, interval: IntervalName, serial: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...
    def outer(self, interval: IntervalName, serial: Any, /, **kwargs: Any) -> Any: ...

class _Part2(Ufunc):
    def __call__(self, code: Any, serial: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...

class _OfYearMonthDay(Ufunc):
    def __call__(self, year: Any, month: Any, day: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...

class _OfSerial(Ufunc):
    def __call__(self, serial: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ..., subok: bool = ...) -> Any: ...

class _FourOfSerial(Ufunc):
    def __call__(self, serial: Any, /, out: Any = ..., *, where: Any = ...,
                 casting: str = ..., order: str = ..., dtype: Any = ...,
                 subok: bool = ...) -> Tuple[Any, Any, Any, Any]: ...

lngdateadd: _Added
lngdateadd2: _Added2
lngdatediff: _Difference
lngdatediff2: _Difference2
lngdatepart: _Part
lngdatepart2: _Part2
lngdateserial: _OfYearMonthDay
datetolong: _OfYearMonthDay
lngyear: _OfSerial
lngmonth: _OfSerial
lngday: _OfSerial
longtodate: _FourOfSerial
lngmdyparts: _FourOfSerial

def to_serial(dates: Any) -> Any: ...
def to_datetime64(serials: Any) -> Any: ...
def interval_names() -> Dict[str, Interval]: ...
