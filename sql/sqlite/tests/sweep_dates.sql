-- Every serial of the range, 1 (1899-12-31) .. 2958465 (9999-12-31): its
-- date, the date read back, and its parts, against SQLite's own date
-- functions (julianday 2415018.5 is 1899-12-30, serial 0).  Each column
-- counts the serials at which the two differ.  (Each call costs SQLite
-- some 150 ns here: the other parts are left to exports_table.sql.)
.headers on
WITH RECURSIVE serials(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM serials WHERE s < 2958465),
days AS MATERIALIZED (
  SELECT s, LONGTODATE(s) AS d, date(2415018.5 + s) AS builtin,
         strftime('%w%j', 2415018.5 + s) AS weekday_yearday FROM serials),
fields AS (
  SELECT s, d, builtin,
         CAST(substr(builtin, 1, 4) AS INTEGER) AS year,
         CAST(substr(builtin, 6, 2) AS INTEGER) AS month,
         CAST(substr(builtin, 9, 2) AS INTEGER) AS day,
         CAST(substr(weekday_yearday, 1, 1) AS INTEGER) AS weekday,  -- 0 = Sunday
         CAST(substr(weekday_yearday, 2) AS INTEGER) AS yearday
  FROM days)
SELECT count(*) AS serials,
  sum(d IS NOT builtin) AS longtodate,
  sum(DATETOLONG(d) IS NOT s) AS datetolong,
  sum(LNGYEAR(d) IS NOT year OR LNGMONTH(d) IS NOT month OR LNGDAY(d) IS NOT day) AS split,
  sum(LNGDATEPART('w', d) IS NOT weekday + 1) AS weekday,
  sum(LNGDATEPART('y', d) IS NOT yearday) AS yearday,
  -- week 1 holds January 1, whose weekday is that of d less yearday - 1
  sum(LNGDATEPART('ww', d) IS NOT (yearday - 1 + ((weekday - yearday + 1) % 7 + 7) % 7) / 7 + 1) AS week
FROM fields;
