# Types of the extension mirval16._core: the exports as ufuncs over
# integers, and the table of interval names that every host shares.
from typing import Tuple

import numpy as np

lngdateadd2: np.ufunc
lngdatediff2: np.ufunc
lngdatepart2: np.ufunc
lngdateserial: np.ufunc
datetolong: np.ufunc
lngyear: np.ufunc
lngmonth: np.ufunc
lngday: np.ufunc
longtodate: np.ufunc
lngmdyparts: np.ufunc
days_to_serial: np.ufunc
serial_to_days: np.ufunc

MAXSERIAL: int
LASTSERIAL: int
LIBRARY_VERSION: str
INTERVAL_TEXT_LIMIT: int
INTERVAL_NAMES_ACCEPTED: str
INTERVAL_CODES_ACCEPTED: str
QUOTE_SHOWN: int

def interval_code(function: int, interval: bytes, /) -> int: ...
def interval_code_is_known(code: int, /) -> bool: ...
def interval_names() -> Tuple[Tuple[str, int], ...]: ...
def quote(text: bytes, length: int = ..., /) -> str: ...
def _use_column_path(name: str, /) -> bool: ...  # tests and benchmarks: one path of the column kernels
