-- mirval16--1.0--1.1.sql: what turns version 1.0 of the extension
-- mirval16 into 1.1 (ALTER EXTENSION mirval16 UPDATE): the timestamp and
-- timestamptz forms.

\echo Use "ALTER EXTENSION mirval16 UPDATE" to load this file. \quit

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
