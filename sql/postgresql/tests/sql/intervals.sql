-- Interval texts and codes: the names that every host shares (the long
-- names and the library's strings, in either case), and the error, SQLSTATE
-- 22023, for a text or code that names no interval, in every function and
-- both kinds of day.  (exports.sql checks every name's answers against the
-- string export of its library string.)
CREATE EXTENSION mirval16;
SET datestyle = ISO;

-- The interval of a column, not a constant: each row's text is read.
SELECT interval, LNGDATEADD(interval, 1, DATE '2024-01-15') AS "2024-01-15 + 1",
       LNGDATEDIFF(interval, 36526, 36892) AS "2000-01-01 to 2001-01-01",
       LNGDATEPART(interval, DATE '2000-12-31') AS "part of 2000-12-31"
FROM (VALUES ('yyyy'), ('year'), ('Years'), ('q'), ('QUARTER'), ('m'), ('months'), ('ww'),
             ('week'), ('d'), ('days'), ('w'), ('weekday'), ('y'), ('dayofyear'),
             ('daysofyear   ')) AS names (interval);
-- A text of exactly the bytes the string export reads is read whole.
SELECT LNGDATEADD('m' || repeat(' ', 32749), 1, 36556) AS "m and spaces",
       LNGDATEADD(repeat(' ', 32749) || 'm', 1, 36556) AS "spaces and m",
       LNGDATEPART('d' || repeat(' ', 32749), 1) AS "d and spaces";

-- The message lists the accepted names or codes.
SELECT LNGDATEADD('months2', 1, DATE '2000-01-31');
SELECT LNGDATEADD2(99, 1, 36526);

-- The SQLSTATE and message of a query's error.
CREATE FUNCTION error_of(query text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE query;
  RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
  RETURN SQLSTATE || ' ' || SQLERRM;
END $$;

SELECT why, error_of(query) AS error FROM (VALUES
  ('more after a name', $$SELECT LNGDATEADD('months2', 1, 36526)$$),
  ('no interval, date form', $$SELECT LNGDATEADD('x', 1, DATE '2000-01-01')$$),
  ('empty', $$SELECT LNGDATEADD('', 1, 36526)$$),
  ('no abbreviations', $$SELECT LNGDATEADD('yr', 1, 36526)$$),
  ('a leading space: LNGDATEADD only', $$SELECT LNGDATEDIFF(' m', 36526, 36586)$$),
  ('no interval, dates', $$SELECT LNGDATEDIFF('mm', DATE '2000-01-01', DATE '2000-01-01')$$),
  ('a leading space, part', $$SELECT LNGDATEPART(' d', DATE '2000-01-01')$$),
  ('no spaces inside', $$SELECT LNGDATEPART('day of year', 36526)$$),
  ('a control character', $$SELECT LNGDATEPART(E'm\x01', 1)$$),
  ('UTF-8, byte by byte', $$SELECT LNGDATEADD(E'mo\u00f1th', 1, 1)$$),
  ('a backslash doubled', $$SELECT LNGDATEADD('m\x41', 1, 1)$$),
  ('cut after 64 bytes', $$SELECT LNGDATEADD(repeat('m', 70), 1, 1)$$),
  ('a column, its third row', $$SELECT LNGDATEADD(i, 1, 36526) FROM (VALUES ('m'), ('month'), ('weeks2')) v(i)$$),
  ('longer than the export reads', $$SELECT LNGDATEADD('m' || repeat(' ', 32749) || 'x', 1, 36526)$$),
  ('one space too many', $$SELECT LNGDATEPART('m' || repeat(' ', 32750), DATE '2000-01-01')$$),
  ('about 1 GB, never copied', $$SELECT LNGDATEDIFF(repeat(' ', 1073741000), 1, 2)$$),
  ('code 0 is no interval', $$SELECT LNGDATEADD2(0, 1, 36526)$$),
  ('code 8', $$SELECT LNGDATEADD2(8, 1, DATE '2000-01-01')$$),
  ('beyond 16 bits', $$SELECT LNGDATEADD2(65538, 1, 36526)$$),
  ('code 9', $$SELECT LNGDATEDIFF2(9, 1, 2)$$),
  ('code 0, dates', $$SELECT LNGDATEDIFF2(0, DATE '2000-01-01', DATE '2000-01-01')$$),
  ('the smallest integer', $$SELECT LNGDATEDIFF2(-2147483648, 1, 2)$$),
  ('code -1', $$SELECT LNGDATEPART2(-1, 36526)$$),
  ('code 0, a date', $$SELECT LNGDATEPART2(0, DATE '2000-01-01')$$)
) AS cases (why, query);

-- A long text kept compressed in a table is refused by its raw size, not
-- expanded.
CREATE TABLE long_intervals (interval text);
INSERT INTO long_intervals VALUES (repeat('m', 1000000));
SELECT pg_column_size(interval) < 100000 AS compressed FROM long_intervals;
SELECT error_of($$SELECT LNGDATEADD(interval, 1, 1) FROM long_intervals$$) AS error;

-- Through an operator, a constant interval is no argument of a function
-- call: it is read at every call, and each row's own is.
CREATE OPERATOR #% (FUNCTION = LNGDATEPART, LEFTARG = text, RIGHTARG = integer);
SELECT 'm' #% 36556 AS "a constant through an operator";
SELECT interval, interval #% 36556 AS "part of 2000-01-31"
FROM (VALUES ('yyyy'), ('m'), ('d'), ('y')) AS names (interval);
SELECT error_of($$SELECT 'fortnight' #% 36556$$) AS error;
DROP OPERATOR #% (text, integer);

-- The extension moves to another schema (it is relocatable), and its
-- functions with it.
CREATE SCHEMA calendar;
ALTER EXTENSION mirval16 SET SCHEMA calendar;
SELECT DISTINCT n.nspname AS schema
FROM pg_proc p
JOIN pg_namespace n ON n.oid = p.pronamespace
JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid
JOIN pg_extension e ON d.refclassid = 'pg_extension'::regclass AND d.refobjid = e.oid
WHERE e.extname = 'mirval16';
SELECT extnamespace::regnamespace AS schema FROM pg_extension WHERE extname = 'mirval16';
SELECT calendar.LNGDATEADD('month', 1, DATE '2000-01-31') AS "qualified";
-- The bigint and smallint forms moved too, still bound to the integer forms
-- beside them, with the new schema off the search path.
SELECT calendar.LNGDATEADD('month', 1, 36556::bigint) AS "bigint form",
       calendar.LNGYEAR(3652::smallint) AS "smallint form";
SELECT LNGDATEADD('month', 1, DATE '2000-01-31') AS "not on the search path";
SET search_path = calendar, public;
SELECT LNGDATEADD('month', 1, DATE '2000-01-31') AS "on the search path",
       LNGDATEDIFF2(2, 36526, 36892) AS "a code form";
RESET search_path;
ALTER EXTENSION mirval16 SET SCHEMA public;
SELECT LNGDATEPART('week', DATE '2000-12-31') AS "back in public";
