-- mirval16--1.1.sql: the functions of the extension mirval16, version 1.1.
--
-- Each carries the name of the export of mirval16.h it calls; each has a
-- form for integer serials and one for dates where both make sense.  The
-- integer forms answer exactly what the export answers, 0 included; the
-- date forms answer NULL where the export has no answer.  All are
-- IMMUTABLE STRICT PARALLEL SAFE: the answer depends on the arguments
-- alone (indexes, generated columns and parallel plans may use them), and
-- a NULL argument gives NULL; the timestamptz forms, at the end, are
-- STABLE, since their answers depend on the session's TimeZone too.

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

-- Serials in bigint columns.  Each function that takes a serial has a form
-- for bigint serials (an integer serial beside a bigint one reaches it
-- too), which calls the integer form with the serial cast to integer: the
-- answer is the integer form's, and a value beyond 32 bits is the SQL
-- error "integer out of range" (22003), never another serial.  SQL
-- functions of one expression, so that the planner inlines them.  Beside
-- them, the same forms for smallint serials: with a bigint form and an
-- integer form both a cast away, a smallint argument would otherwise find
-- no best candidate ("function is not unique"), where before it reached
-- the integer form.  LONGTODATE, the one function with no other form for
-- its serial, keeps it so: a call with an untyped literal or NULL
-- (LONGTODATE('36526')) still finds it; a bigint serial is cast to
-- integer by the caller (LONGTODATE(serial::integer)).

CREATE FUNCTION LNGDATEADD(text, integer, bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEADD($1, $2, $3::integer);
COMMENT ON FUNCTION LNGDATEADD(text, integer, bigint) IS
  'LNGDATEADD of a bigint serial; an error beyond 32 bits';

CREATE FUNCTION LNGDATEADD2(integer, integer, bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEADD2($1, $2, $3::integer);
COMMENT ON FUNCTION LNGDATEADD2(integer, integer, bigint) IS
  'LNGDATEADD2 of a bigint serial; an error beyond 32 bits';

CREATE FUNCTION LNGDATEDIFF(text, bigint, bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEDIFF($1, $2::integer, $3::integer);
COMMENT ON FUNCTION LNGDATEDIFF(text, bigint, bigint) IS
  'LNGDATEDIFF of bigint serials; an error beyond 32 bits';

CREATE FUNCTION LNGDATEDIFF2(integer, bigint, bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEDIFF2($1, $2::integer, $3::integer);
COMMENT ON FUNCTION LNGDATEDIFF2(integer, bigint, bigint) IS
  'LNGDATEDIFF2 of bigint serials; an error beyond 32 bits';

CREATE FUNCTION LNGDATEPART(text, bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEPART($1, $2::integer);
COMMENT ON FUNCTION LNGDATEPART(text, bigint) IS
  'LNGDATEPART of a bigint serial; an error beyond 32 bits';

CREATE FUNCTION LNGDATEPART2(integer, bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEPART2($1, $2::integer);
COMMENT ON FUNCTION LNGDATEPART2(integer, bigint) IS
  'LNGDATEPART2 of a bigint serial; an error beyond 32 bits';

CREATE FUNCTION LNGYEAR(bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGYEAR($1::integer);
COMMENT ON FUNCTION LNGYEAR(bigint) IS
  'LNGYEAR of a bigint serial; an error beyond 32 bits';

CREATE FUNCTION LNGMONTH(bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGMONTH($1::integer);
COMMENT ON FUNCTION LNGMONTH(bigint) IS
  'LNGMONTH of a bigint serial; an error beyond 32 bits';

CREATE FUNCTION LNGDAY(bigint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDAY($1::integer);
COMMENT ON FUNCTION LNGDAY(bigint) IS
  'LNGDAY of a bigint serial; an error beyond 32 bits';

-- smallint serials, as the integer forms.

CREATE FUNCTION LNGDATEADD(text, integer, smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEADD($1, $2, $3::integer);
COMMENT ON FUNCTION LNGDATEADD(text, integer, smallint) IS
  'LNGDATEADD of a smallint serial';

CREATE FUNCTION LNGDATEADD2(integer, integer, smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEADD2($1, $2, $3::integer);
COMMENT ON FUNCTION LNGDATEADD2(integer, integer, smallint) IS
  'LNGDATEADD2 of a smallint serial';

CREATE FUNCTION LNGDATEDIFF(text, smallint, smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEDIFF($1, $2::integer, $3::integer);
COMMENT ON FUNCTION LNGDATEDIFF(text, smallint, smallint) IS
  'LNGDATEDIFF of smallint serials';

CREATE FUNCTION LNGDATEDIFF2(integer, smallint, smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEDIFF2($1, $2::integer, $3::integer);
COMMENT ON FUNCTION LNGDATEDIFF2(integer, smallint, smallint) IS
  'LNGDATEDIFF2 of smallint serials';

CREATE FUNCTION LNGDATEPART(text, smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEPART($1, $2::integer);
COMMENT ON FUNCTION LNGDATEPART(text, smallint) IS
  'LNGDATEPART of a smallint serial';

CREATE FUNCTION LNGDATEPART2(integer, smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDATEPART2($1, $2::integer);
COMMENT ON FUNCTION LNGDATEPART2(integer, smallint) IS
  'LNGDATEPART2 of a smallint serial';

CREATE FUNCTION LNGYEAR(smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGYEAR($1::integer);
COMMENT ON FUNCTION LNGYEAR(smallint) IS
  'LNGYEAR of a smallint serial';

CREATE FUNCTION LNGMONTH(smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGMONTH($1::integer);
COMMENT ON FUNCTION LNGMONTH(smallint) IS
  'LNGMONTH of a smallint serial';

CREATE FUNCTION LNGDAY(smallint) RETURNS integer
  LANGUAGE SQL IMMUTABLE STRICT PARALLEL SAFE
  RETURN LNGDAY($1::integer);
COMMENT ON FUNCTION LNGDAY(smallint) IS
  'LNGDAY of a smallint serial';

-- Timestamps: a form for timestamp and one for timestamptz of each
-- function that takes a date, but DATETOLONG.  Adding keeps the time of
-- day; parts and differences use the date alone.  A timestamptz stands for
-- its date and local time in the session's TimeZone (as timestamptz::date
-- reads it), and the result of adding is the timestamptz of the new local
-- date and time there: the answer depends on TimeZone, so those forms are
-- STABLE, not IMMUTABLE (no expression index or generated column may use
-- them). An untyped literal still finds no unique form, as before: the
-- candidates at its place are integers and dates and timestamps, of two
-- categories. A date, an integer or a typed parameter matches one form
-- exactly and reaches it, as before.  DATETOLONG keeps its one form, date:
-- beside a timestamptz form, the untyped DATETOLONG('2000-02-29') would
-- reach that one (PostgreSQL prefers timestamptz among the date and time
-- types), and beside a timestamp form alone it would be "not unique"; a
-- timestamp is cast by the caller, DATETOLONG(ts::date).

CREATE FUNCTION LNGDATEADD(text, integer, timestamp) RETURNS timestamp
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD(text, integer, timestamp) IS
  'The timestamp number intervals after a timestamp, keeping the time of day; NULL for no date in 1899-12-31 .. 9999-12-31';

CREATE FUNCTION LNGDATEADD2(integer, integer, timestamp) RETURNS timestamp
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd2_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD2(integer, integer, timestamp) IS
  'LNGDATEADD with an interval code, on timestamp; NULL for no date';

CREATE FUNCTION LNGDATEDIFF(text, timestamp, timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF(text, timestamp, timestamp) IS
  'The signed count of intervals from the date of one timestamp to that of another; NULL for no answer';

CREATE FUNCTION LNGDATEDIFF2(integer, timestamp, timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff2_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF2(integer, timestamp, timestamp) IS
  'LNGDATEDIFF with an interval code, on timestamp; NULL for no answer';

CREATE FUNCTION LNGDATEPART(text, timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART(text, timestamp) IS
  'One part of the date of a timestamp; NULL for no answer';

CREATE FUNCTION LNGDATEPART2(integer, timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart2_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART2(integer, timestamp) IS
  'LNGDATEPART with an interval code, on timestamp; NULL for no answer';

CREATE FUNCTION LNGYEAR(timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngyear_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGYEAR(timestamp) IS
  'The year of the date of a timestamp, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGMONTH(timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngmonth_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGMONTH(timestamp) IS
  'The month of the date of a timestamp, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGDAY(timestamp) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngday_timestamp'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDAY(timestamp) IS
  'The day of the month of the date of a timestamp, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGDATEADD(text, integer, timestamptz) RETURNS timestamptz
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD(text, integer, timestamptz) IS
  'The timestamptz number intervals after a timestamptz in the session''s TimeZone, keeping the local time of day; NULL for no date in 1899-12-31 .. 9999-12-31';

CREATE FUNCTION LNGDATEADD2(integer, integer, timestamptz) RETURNS timestamptz
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdateadd2_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEADD2(integer, integer, timestamptz) IS
  'LNGDATEADD with an interval code, on timestamptz; NULL for no date';

CREATE FUNCTION LNGDATEDIFF(text, timestamptz, timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF(text, timestamptz, timestamptz) IS
  'The signed count of intervals from the date of one timestamptz to that of another in the session''s TimeZone; NULL for no answer';

CREATE FUNCTION LNGDATEDIFF2(integer, timestamptz, timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatediff2_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEDIFF2(integer, timestamptz, timestamptz) IS
  'LNGDATEDIFF with an interval code, on timestamptz; NULL for no answer';

CREATE FUNCTION LNGDATEPART(text, timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART(text, timestamptz) IS
  'One part of the date of a timestamptz in the session''s TimeZone; NULL for no answer';

CREATE FUNCTION LNGDATEPART2(integer, timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngdatepart2_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDATEPART2(integer, timestamptz) IS
  'LNGDATEPART with an interval code, on timestamptz; NULL for no answer';

CREATE FUNCTION LNGYEAR(timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngyear_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGYEAR(timestamptz) IS
  'The year of the date of a timestamptz in the session''s TimeZone, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGMONTH(timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngmonth_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGMONTH(timestamptz) IS
  'The month of the date of a timestamptz in the session''s TimeZone, 1899-12-31 .. 29279-01-23; NULL for any other';

CREATE FUNCTION LNGDAY(timestamptz) RETURNS integer
  AS 'MODULE_PATHNAME', 'pg_mirval16_lngday_timestamptz'
  LANGUAGE C STABLE STRICT PARALLEL SAFE;
COMMENT ON FUNCTION LNGDAY(timestamptz) IS
  'The day of the month of the date of a timestamptz in the session''s TimeZone, 1899-12-31 .. 29279-01-23; NULL for any other';
