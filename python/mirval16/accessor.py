"""The accessor ``.mirval16`` on pandas Series and Index, in the style of
``.dt``: ``import mirval16.accessor`` registers it (importing pandas).

Each method is one call of the module's function on the column, with the
same rules (missing in, missing out; dates or serials):

>>> import pandas as pd
>>> import mirval16.accessor
>>> due = pd.Series([36556, 45306])
>>> due.mirval16.add("month", 1).tolist()
[36585, 45337]
>>> due.mirval16.diff("days", 45307).tolist()
[8751, 1]
>>> due.mirval16.year.tolist()
[2000, 2024]
"""

import pandas

import mirval16


class Mirval16Accessor:
    """``column.mirval16``: the module's functions on a Series or Index."""

    def __init__(self, column):
        self._column = column

    def add(self, interval, number):
        """lngdateadd(interval, number, column)"""
        return mirval16.lngdateadd(interval, number, self._column)

    def diff(self, interval, later):
        """lngdatediff(interval, column, later): positive where later is later."""
        return mirval16.lngdatediff(interval, self._column, later)

    def part(self, interval):
        """lngdatepart(interval, column)"""
        return mirval16.lngdatepart(interval, self._column)

    @property
    def year(self):
        """lngyear(column)"""
        return mirval16.lngyear(self._column)

    @property
    def month(self):
        """lngmonth(column)"""
        return mirval16.lngmonth(self._column)

    @property
    def day(self):
        """lngday(column)"""
        return mirval16.lngday(self._column)

    def to_serial(self):
        """to_serial(column)"""
        return mirval16.to_serial(self._column)

    def to_datetime64(self):
        """to_datetime64(column)"""
        return mirval16.to_datetime64(self._column)


pandas.api.extensions.register_series_accessor("mirval16")(Mirval16Accessor)
pandas.api.extensions.register_index_accessor("mirval16")(Mirval16Accessor)
