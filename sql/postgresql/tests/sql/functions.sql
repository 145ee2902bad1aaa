-- Every function and overload of the extension, the NULL rules and each
-- error.  Serials: 1 = 1899-12-31, 36526 = 2000-01-01, 2958465 = 9999-12-31.
CREATE EXTENSION mirval16;
SET datestyle = ISO;

-- The functions: IMMUTABLE (i), STRICT (t) and PARALLEL SAFE (s) each.
SELECT p.oid::regprocedure AS function, pg_get_function_result(p.oid) AS result,
       p.provolatile AS volatility, p.proisstrict AS strict, p.proparallel AS parallel
FROM pg_proc p
JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid
JOIN pg_extension e ON d.refclassid = 'pg_extension'::regclass AND d.refobjid = e.oid
WHERE e.extname = 'mirval16'
ORDER BY 1::text;
SELECT extversion FROM pg_extension WHERE extname = 'mirval16';

-- Adding intervals.  The serial forms answer what the export answers, 0
-- (no date) included; the date forms answer NULL for no date.  (A text or
-- code that names no interval is an error: intervals.sql.)
SELECT LNGDATEADD('m', 1, 36556) AS "2000-01-31 + 1 month",
       LNGDATEADD('M', 2, 36556) AS "+ 2 months",
       LNGDATEADD('  yyyy ', -100, 36585) AS "2000-02-29 - 100 years",
       LNGDATEADD('d', 1, 2958465) AS "9999-12-31 + 1 day",
       LNGDATEADD('month', 1, 36556) AS "a long name";
SELECT LNGDATEADD('m', 1, DATE '2000-01-31') AS "2000-01-31 + 1 month",
       LNGDATEADD('q', -1, DATE '2000-05-31') AS "- 1 quarter",
       LNGDATEADD('ww', 2, DATE '1999-12-25') AS "+ 2 weeks",
       LNGDATEADD('d', 1, DATE '9999-12-31') AS "beyond 9999",
       LNGDATEADD('d', 1, DATE '1800-01-01') AS "before 1899-12-31",
       LNGDATEADD('Months', 1, DATE '2000-01-31') AS "a long name";
-- y is the library's day of year, not the year: year is the year.
SELECT LNGDATEADD('y', 1, DATE '2024-01-15') AS "y: a day",
       LNGDATEADD('year', 1, DATE '2024-01-15') AS "year",
       LNGDATEADD('w', 1, DATE '2024-01-19') AS "w: a day",
       LNGDATEADD('weekday', 1, DATE '2024-01-19') AS "weekday: a day too";
-- Any number moves exactly: 97200 months from 1899-12-31 is 9999-12-31.
SELECT LNGDATEADD('m', 97200, 1) AS serial, LNGDATEADD('m', 97200, DATE '1899-12-31') AS date,
       LNGDATEADD('d', 2147483647, 2) AS "no wrap",
       LNGDATEADD('d', -2147483648, DATE '2000-01-01') AS "no wrap either";
-- The codes: 1 year, 2 month, 3 day, 4 weekday, 5 day of year, 6 week,
-- 7 quarter; any other code is an error (intervals.sql).
SELECT LNGDATEADD2(2, 1, 36556) AS month, LNGDATEADD2(7, 1, 36556) AS quarter,
       LNGDATEADD2(6, -1, 36556) AS week, LNGDATEADD2(1, 1, 2958465) AS "beyond 9999";
SELECT LNGDATEADD2(1, 1, DATE '2000-02-29') AS year, LNGDATEADD2(3, 30, DATE '2000-02-29') AS days,
       LNGDATEADD2(1, 1, DATE '9999-02-28') AS "beyond 9999";

-- Differences: positive when the second is later.
SELECT LNGDATEDIFF('yyyy', 36891, 36892) AS "2000-12-31 to 2001-01-01",
       LNGDATEDIFF('ww', 36891, 36884) AS "calendar weeks back",
       LNGDATEDIFF('w', 1, 14) AS "whole weeks",
       LNGDATEDIFF('m', 0, 36526) AS "months from serial 0: 0",
       LNGDATEDIFF('weeks', 36891, 36884) AS "weeks: calendar weeks";
-- Between dates a 0 is a count, and NULL is no answer: months, quarters or
-- years from a date outside 1899-12-31 .. 29279-01-23.
SELECT LNGDATEDIFF('m', DATE '2000-01-01', DATE '2000-01-31') AS "same month",
       LNGDATEDIFF('m', DATE '2000-01-31', DATE '2000-02-01') AS "next month",
       LNGDATEDIFF('m', DATE '1899-12-30', DATE '2000-01-01') AS "from 1899-12-30",
       LNGDATEDIFF('d', DATE '1899-12-30', DATE '1899-12-30') AS "days: any date",
       LNGDATEDIFF('ww', DATE '1000-01-01', DATE '3000-01-01') AS "weeks: any date",
       LNGDATEDIFF('yyyy', DATE '2000-01-01', DATE '29279-01-23') AS "to the last",
       LNGDATEDIFF('yyyy', DATE '2000-01-01', DATE '29279-01-24') AS "beyond",
       LNGDATEDIFF('weekdays', DATE '2023-01-01', DATE '2023-01-14') AS "weekdays: whole weeks";
SELECT LNGDATEDIFF2(2, 36556, 36585) AS month, LNGDATEDIFF2(3, 36585, 36556) AS days,
       LNGDATEDIFF2(1, 0, 36526) AS "years from serial 0: 0";
SELECT LNGDATEDIFF2(7, DATE '2000-03-31', DATE '2000-04-01') AS quarter,
       LNGDATEDIFF2(1, DATE '2000-01-01', DATE '2000-12-31') AS "same year",
       LNGDATEDIFF2(4, DATE '0001-01-01', DATE '0001-01-07') AS "whole weeks",
       LNGDATEDIFF2(1, DATE '0001-01-01', DATE '2000-01-01') AS "year from 0001";
-- The largest day count between PostgreSQL dates fits 32 bits.
SELECT LNGDATEDIFF('d', DATE '4714-11-24 BC', DATE '5874897-12-31') AS days,
       LNGDATEDIFF('d', -2147483648, 2147483647) AS "too many: 0";

-- Parts: weekday 1 = Sunday; week 1 holds January 1, and never wraps.
SELECT LNGDATEPART('ww', 36891) AS "week of 2000-12-31",
       LNGDATEPART('w', 1) AS "weekday of 1899-12-31",
       LNGDATEPART('y ', 36891) AS "day of year",
       LNGDATEPART('dayofyear ', 36891) AS "dayofyear",
       LNGDATEPART('d', 2958466) AS "beyond 9999: 0";
SELECT LNGDATEPART('ww', DATE '2000-12-31') AS week, LNGDATEPART('q', DATE '2000-12-31') AS quarter,
       LNGDATEPART('yyyy', DATE '10000-01-01') AS "beyond 9999",
       LNGDATEPART('d', DATE '1899-12-30') AS "before 1899-12-31";
SELECT LNGDATEPART2(6, 36891) AS week, LNGDATEPART2(1, 2958466) AS "beyond 9999: 0",
       LNGDATEPART2(4, DATE '2000-01-01') AS weekday, LNGDATEPART2(1, DATE '10000-01-01') AS "beyond 9999";

-- Conversions.
SELECT LNGDATESERIAL(2000, 2, 29) AS "2000-02-29", LNGDATESERIAL(1900, 2, 29) AS "1900-02-29",
       LNGDATESERIAL(2000, 13, 1) AS "month 13", LNGDATESERIAL(10000, 1, 1) AS "10000-01-01",
       LNGDATESERIAL(-32768, 32767, -32768) AS "16-bit ends";
SELECT LNGYEAR(2958466) AS year, LNGMONTH(2958466) AS month, LNGDAY(2958466) AS day,
       LNGYEAR(0) AS "year of 0", LNGMONTH(10000000) AS "month beyond", LNGDAY(-1) AS "day of -1";
SELECT LNGYEAR(DATE '29279-01-23') AS year, LNGMONTH(DATE '2000-02-29') AS month,
       LNGDAY(DATE '2000-02-29') AS day, LNGYEAR(DATE '29279-01-24') AS "year beyond",
       LNGMONTH(DATE '1899-12-30') AS "month before", LNGDAY(DATE '0001-01-01 BC') AS "day BC";
SELECT DATETOLONG(DATE '1899-12-31') AS first, DATETOLONG(DATE '2000-01-01') AS "2000-01-01",
       DATETOLONG(DATE '9999-12-31') AS last, DATETOLONG(DATE '10000-01-01') AS "beyond",
       DATETOLONG(DATE '1899-12-30') AS "before", DATETOLONG(DATE '5874897-12-31') AS "PostgreSQL's last";
SELECT LONGTODATE(1) AS first, LONGTODATE(36526) AS "36526", LONGTODATE(9999999) AS last,
       LONGTODATE(0) AS "0", LONGTODATE(10000000) AS beyond, LONGTODATE(-2147483648) AS "int32 min";

-- Every function answers NULL for a NULL argument, in every position.
SELECT name, answer IS NULL AS "is null" FROM (VALUES
  ('LNGDATEADD interval', LNGDATEADD(NULL, 1, 36526)::text),
  ('LNGDATEADD number', LNGDATEADD('d', NULL, 36526)::text),
  ('LNGDATEADD serial', LNGDATEADD('d', 1, NULL::integer)::text),
  ('LNGDATEADD date', LNGDATEADD('d', 1, NULL::date)::text),
  ('LNGDATEADD2 code', LNGDATEADD2(NULL, 1, 36526)::text),
  ('LNGDATEADD2 number', LNGDATEADD2(3, NULL, DATE '2000-01-01')::text),
  ('LNGDATEADD2 serial', LNGDATEADD2(3, 1, NULL::integer)::text),
  ('LNGDATEADD2 date', LNGDATEADD2(3, 1, NULL::date)::text),
  ('LNGDATEDIFF interval', LNGDATEDIFF(NULL, 1, 2)::text),
  ('LNGDATEDIFF serial 1', LNGDATEDIFF('d', NULL, 2)::text),
  ('LNGDATEDIFF serial 2', LNGDATEDIFF('d', 1, NULL)::text),
  ('LNGDATEDIFF date 1', LNGDATEDIFF('d', NULL, DATE '2000-01-01')::text),
  ('LNGDATEDIFF date 2', LNGDATEDIFF('d', DATE '2000-01-01', NULL)::text),
  ('LNGDATEDIFF2 code', LNGDATEDIFF2(NULL, DATE '2000-01-01', DATE '2000-01-01')::text),
  ('LNGDATEDIFF2 serial', LNGDATEDIFF2(3, 1, NULL)::text),
  ('LNGDATEDIFF2 date', LNGDATEDIFF2(3, NULL, DATE '2000-01-01')::text),
  ('LNGDATEPART interval', LNGDATEPART(NULL, 36526)::text),
  ('LNGDATEPART serial', LNGDATEPART('d', NULL::integer)::text),
  ('LNGDATEPART date', LNGDATEPART('d', NULL::date)::text),
  ('LNGDATEPART2 code', LNGDATEPART2(NULL, DATE '2000-01-01')::text),
  ('LNGDATEPART2 serial', LNGDATEPART2(3, NULL::integer)::text),
  ('LNGDATEPART2 date', LNGDATEPART2(3, NULL::date)::text),
  ('LNGDATESERIAL year', LNGDATESERIAL(NULL, 1, 1)::text),
  ('LNGDATESERIAL month', LNGDATESERIAL(2000, NULL, 1)::text),
  ('LNGDATESERIAL day', LNGDATESERIAL(2000, 1, NULL)::text),
  ('LNGYEAR serial', LNGYEAR(NULL::integer)::text),
  ('LNGYEAR date', LNGYEAR(NULL::date)::text),
  ('LNGMONTH serial', LNGMONTH(NULL::integer)::text),
  ('LNGMONTH date', LNGMONTH(NULL::date)::text),
  ('LNGDAY serial', LNGDAY(NULL::integer)::text),
  ('LNGDAY date', LNGDAY(NULL::date)::text),
  ('DATETOLONG', DATETOLONG(NULL)::text),
  ('LONGTODATE', LONGTODATE(NULL)::text)) AS calls (name, answer);

-- Errors.  An infinite date has no serial: the error names the function
-- and the argument.
SELECT LNGDATEADD('d', 1, DATE 'infinity');
SELECT LNGDATEADD2(3, 1, DATE '-infinity');
SELECT LNGDATEDIFF('d', DATE 'infinity', DATE '2000-01-01');
SELECT LNGDATEDIFF('d', DATE '2000-01-01', DATE '-infinity');
SELECT LNGDATEDIFF2(3, DATE '-infinity', DATE '2000-01-01');
SELECT LNGDATEDIFF2(3, DATE '2000-01-01', DATE 'infinity');
SELECT LNGDATEPART('d', DATE 'infinity');
SELECT LNGDATEPART2(3, DATE '-infinity');
SELECT LNGYEAR(DATE 'infinity');
SELECT LNGMONTH(DATE '-infinity');
SELECT LNGDAY(DATE 'infinity');
SELECT DATETOLONG(DATE '-infinity');
-- Years, months and days are 16-bit in the exports: a wider integer is an
-- error, never wrapped round (65538 would be 2).  So is a code beyond
-- 1 .. 7 (intervals.sql).
SELECT LNGDATEADD2(65538, 1, 36526);
SELECT LNGDATESERIAL(32768, 1, 1);
SELECT LNGDATESERIAL(2000, 65538, 1);
SELECT LNGDATESERIAL(2000, 1, -32769);
-- Types: a bigint beyond 32 bits is no serial (integer out of range), a
-- serial and a date do not mix, and an untyped literal could be a serial or a date.
SELECT LNGDATEADD('d', 1, 3000000000);
SELECT LNGDATEADD('d', 3000000000, 1);
SELECT LNGDATEDIFF('d', 1, DATE '2000-01-01');
SELECT LONGTODATE(DATE '2000-01-01');
SELECT DATETOLONG(36526);
SELECT LNGDATEADD('m', 1, '2000-01-31');
SELECT LNGDATEADD('m', 1, '2000-01-31'::date);
