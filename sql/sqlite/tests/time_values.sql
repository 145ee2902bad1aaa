-- SQLite's time values, a date with a time of day after it: adding keeps
-- the time part as it was written, parts and differences use the date.
-- The shell echoes each statement above its result.
.nullvalue NULL
.echo on

-- Adding: the date moves, the time part stays, byte for byte, in each
-- form SQLite writes (HH:MM, HH:MM:SS, a fraction) and with T or a space.
SELECT LNGDATEADD('m', 1, '2000-01-31 23:30:00'), datetime('2000-01-31 23:30:00', '+1 month');
SELECT LNGDATEADD('m', 1, '2000-01-31 23:30'), LNGDATEADD('d', 1, '2000-01-31T23:30:00.123'), LNGDATEADD('yyyy', 1, '2000-02-29 00:00:00.123456789');
SELECT LNGDATEADD2(3, -1, '1900-01-01 12:00'), LNGDATEADD('ww', 1, '2000-12-31T00:00:00'), LNGDATEADD('m', -1, '10000-01-31 08:15:00');
-- No answer is NULL, as for a date alone.
SELECT LNGDATEADD('d', 1, '9999-12-31 12:00'), LNGDATEADD('d', -1, '1899-12-31 00:00');
-- Parts and differences use the date, whatever the time.
SELECT LNGDATEPART('d', '2000-01-31 23:59:59'), LNGDATEPART2(6, '2000-12-31T23:59'), LNGYEAR('2000-12-31 23:59'), LNGMONTH('2000-12-31T23:59'), LNGDAY('2000-12-31 00:00');
SELECT LNGDATEDIFF('d', '2000-01-31 23:59', '2000-02-01 00:01'), LNGDATEDIFF('d', '2000-01-31', '2000-02-01 00:01'), LNGDATEDIFF2(2, '2000-01-31 12:00', '2000-03-01 11:00');
SELECT DATETOLONG('2000-01-31 23:30:00'), DATETOLONG('10000-01-01 00:00'), DATETOLONG('1899-12-31T00:00');
-- What SQLite's own functions write is read back.
SELECT LNGDATEADD('m', 1, datetime('2000-01-31 23:30')), LNGDATEADD('ww', 1, strftime('%Y-%m-%d %H:%M:%f', '2000-01-31 23:30:00.5')), LNGDATEADD('d', 1, strftime('%Y-%m-%dT%H:%M', '2000-01-31 23:30'));
-- In a table, as applications store them, and in an index.
CREATE TABLE bookings(id INTEGER PRIMARY KEY, at TEXT);
INSERT INTO bookings(at) VALUES ('2000-01-31 09:00:00'), ('2000-02-29 17:45'), ('2000-12-31T23:59:59.999');
CREATE INDEX bookings_by_week ON bookings(LNGDATEPART('ww', at));
SELECT id, LNGDATEADD('month', 1, at), LNGDATEPART('ww', at) FROM bookings ORDER BY id;
SELECT id FROM bookings WHERE LNGDATEPART('ww', at) = 54;

-- Every serial of the range at a time of day, against SQLite's own
-- datetime(x, '+1 month'), '-1 month' and '+1 year': each column counts
-- the serials at which a law fails.  They agree wherever both answer and
-- SQLite does not run on past the end of the month reached; where it
-- does (2000-01-31 + 1 month is 2000-03-02 in SQLite), the library's
-- answer is the last day of the month reached, the day before the first
-- of SQLite's month; and every answer is that of the date alone with the
-- time after it as written, in four forms.
.echo off
.headers on
WITH RECURSIVE serials(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM serials WHERE s < 2958465),
days AS MATERIALIZED (
  SELECT s, d, d || ' 23:30:00' AS x,
         CASE s % 4 WHEN 0 THEN ' 00:00' WHEN 1 THEN 'T12:34:56'
                    WHEN 2 THEN ' 23:59:59.5' ELSE 'T07:08:09.123456789' END AS time
  FROM (SELECT s, LONGTODATE(s) AS d FROM serials)),
answers AS MATERIALIZED (
  SELECT d, x, time,
         LNGDATEADD('m', 1, x) AS later, datetime(x, '+1 month') AS sqlite_later,
         LNGDATEADD('m', -1, x) AS earlier, datetime(x, '-1 month') AS sqlite_earlier,
         LNGDATEADD('yyyy', 1, x) AS next_year, datetime(x, '+1 year') AS sqlite_next_year,
         LNGDATEADD('m', 1, d || time) AS as_written, LNGDATEADD('m', 1, d) AS of_date
  FROM days)
SELECT count(*) AS serials,
  sum(later IS NOT sqlite_later AND later IS NOT NULL AND substr(d, 9) <= '28')
    + sum(earlier IS NOT sqlite_earlier AND earlier IS NOT NULL AND substr(d, 9) <= '28')
    + sum(next_year IS NOT sqlite_next_year AND next_year IS NOT NULL AND substr(d, 6) <> '02-29') AS differ,
  sum(later IS NOT sqlite_later) AS past_month_end,
  sum(later IS NOT sqlite_later AND later IS NOT date(sqlite_later, 'start of month', '-1 day') || ' 23:30:00')
    + sum(earlier IS NOT sqlite_earlier AND earlier IS NOT NULL
          AND earlier IS NOT date(sqlite_earlier, 'start of month', '-1 day') || ' 23:30:00')
    + sum(next_year IS NOT sqlite_next_year AND next_year IS NOT NULL
          AND next_year IS NOT date(sqlite_next_year, 'start of month', '-1 day') || ' 23:30:00') AS not_month_end,
  sum(later IS NOT of_date || ' 23:30:00') AS not_the_date,
  sum(as_written IS NOT of_date || time) AS time_not_kept,
  sum(later IS NULL) + sum(earlier IS NULL) + sum(next_year IS NULL) AS no_answer
FROM answers;
