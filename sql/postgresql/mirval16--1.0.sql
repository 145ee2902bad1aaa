-- mirval16--1.0.sql: the functions of the extension mirval16, version 1.0.
--
-- Each carries the name of the export of mirval16.h it calls; each has a
-- form for integer serials and one for dates where both make sense.  The
-- integer forms answer exactly what the export answers, 0 included; the
-- date forms answer NULL where the export has no answer.  All are
-- IMMUTABLE STRICT PARALLEL SAFE: the answer depends on the arguments
-- alone (indexes, generated columns and parallel plans may use them), and
-- a NULL argument gives NULL.

\echo Use "CREATE EXTENSION mirval16" to load this file. \quit

CREATE FUNCTION LNGDATEADD(text, integer, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD(text, integer, integer) IS
  'The serial number intervals after a serial (LNGDATEADD of mirval16.h); 0 for no date';

CREATE FUNCTION LNGDATEADD(text, integer, date) RETURNS date
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD(text, integer, date) IS
  'The date number intervals after a date; NULL for no date in 1899-12-31 .. 9999-12-31';

CREATE FUNCTION LNGDATEADD2(integer, integer, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd2_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD2(integer, integer, integer) IS
  'LNGDATEADD with an interval code (1 year .. 7 quarter); 0 for no date';

CREATE FUNCTION LNGDATEADD2(integer, integer, date) RETURNS date
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd2_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD2(integer, integer, date) IS
  'LNGDATEADD with an interval code, on dates; NULL for no date';

CREATE FUNCTION LNGDATEDIFF(text, integer, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF(text, integer, integer) IS
  'The signed count of intervals from one serial to another; 0 also for no answer';

CREATE FUNCTION LNGDATEDIFF(text, date, date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF(text, date, date) IS
  'The signed count of intervals from one date to another; NULL for no answer';

CREATE FUNCTION LNGDATEDIFF2(integer, integer, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff2_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF2(integer, integer, integer) IS
  'LNGDATEDIFF with an interval code; 0 also for no answer';

CREATE FUNCTION LNGDATEDIFF2(integer, date, date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff2_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF2(integer, date, date) IS
  'LNGDATEDIFF with an interval code, on dates; NULL for no answer';

CREATE FUNCTION LNGDATEPART(text, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART(text, integer) IS
  'One part of a serial''s date (year, quarter, month, day, weekday 1 = Sunday, day of year, week); 0 for no answer';

CREATE FUNCTION LNGDATEPART(text, date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART(text, date) IS
  'One part of a date; NULL for no answer';

CREATE FUNCTION LNGDATEPART2(integer, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart2_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART2(integer, integer) IS
  'LNGDATEPART with an interval code; 0 for no answer';

CREATE FUNCTION LNGDATEPART2(integer, date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart2_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART2(integer, date) IS
  'LNGDATEPART with an interval code, on dates; NULL for no answer';

CREATE FUNCTION LNGDATESERIAL(integer, integer, integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateserial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATESERIAL(integer, integer, integer) IS
  'The serial of a year, month and day (16-bit each); 0 for no date';

CREATE FUNCTION LNGYEAR(integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngyear_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGYEAR(integer) IS
  'The year of a serial, 1 .. 9999999; 0 for any other';

CREATE FUNCTION LNGYEAR(date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngyear_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGYEAR(date) IS
  'The year of a date, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGMONTH(integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngmonth_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGMONTH(integer) IS
  'The month of a serial, 1 .. 9999999; 0 for any other';

CREATE FUNCTION LNGMONTH(date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngmonth_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGMONTH(date) IS
  'The month of a date, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGDAY(integer) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngday_serial'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDAY(integer) IS
  'The day of the month of a serial, 1 .. 9999999; 0 for any other';

CREATE FUNCTION LNGDAY(date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngday_date'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDAY(date) IS
  'The day of the month of a date, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION DATETOLONG(date) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_datetolong'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION DATETOLONG(date) IS
  'The serial of a date, 1899-12-31 .. 9999-12-31 (the date less 1899-12-30); NULL for any other';

CREATE FUNCTION LONGTODATE(integer) RETURNS date
  AS 'MODULE_PATHNAME', 'pg_mirval16_longtodate'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LONGTODATE(integer) IS
  'The date of a serial, 1 .. 9999999 (1899-12-30 plus the serial); NULL for any other';
