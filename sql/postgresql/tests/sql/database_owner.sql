-- The extension is trusted: the owner of a database, with no superuser
-- right, creates, updates and drops it there (every function is a C
-- function of its arguments alone, which reads no file, network or
-- catalogue).  A role with no CREATE right on the database may not.  What
-- the owner cannot do: move it to another schema (its functions belong to
-- the bootstrap superuser); what it can do instead: drop it and create it
-- there.  Then what the owner of a database can still do after the safe
-- install into a schema of a trusted role: set the database's search_path
-- and capture a superuser's unqualified calls, and what stops that.
-- The database and the superuser of the test, to come back to.
SELECT current_database() AS home, current_user AS superuser \gset
CREATE ROLE mirval16_owner LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE;
CREATE ROLE mirval16_stranger LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE;
CREATE DATABASE mirval16_owned OWNER mirval16_owner;
REVOKE CREATE ON DATABASE mirval16_owned FROM PUBLIC;
\c mirval16_owned mirval16_stranger
CREATE EXTENSION mirval16;
\c mirval16_owned mirval16_owner
SELECT rolsuper FROM pg_roles WHERE rolname = current_user;
CREATE EXTENSION mirval16;
SELECT extname, extversion, extowner::regrole FROM pg_extension WHERE extname = 'mirval16';
SELECT LNGDATEADD('m', 1, 36556) AS serial, LNGDATEADD('m', 1, DATE '2000-01-31') AS date;
DROP EXTENSION mirval16;
SELECT count(*) AS left_behind FROM pg_proc WHERE proname LIKE 'lng%';

-- An earlier version, updated by the owner: the update script runs as the
-- bootstrap superuser too, as the install script does.
CREATE EXTENSION mirval16 VERSION '1.0';
ALTER EXTENSION mirval16 UPDATE;
SELECT extversion, (SELECT count(*) FROM pg_proc WHERE proname = 'lngyear') AS "lngyear forms",
       (SELECT bool_and(proowner = 10) FROM pg_proc WHERE proname LIKE 'lng%') AS "owned by the bootstrap superuser"
FROM pg_extension WHERE extname = 'mirval16';

-- SET SCHEMA moves every member, which only the owner of each member may
-- do: the bootstrap superuser, not the owner of the extension.
CREATE SCHEMA calendar;
ALTER EXTENSION mirval16 SET SCHEMA calendar;
SELECT extnamespace::regnamespace AS schema FROM pg_extension WHERE extname = 'mirval16';
-- What the owner does instead: drop it and create it in the other schema
-- (an index or view that uses a function would have to go first).
DROP EXTENSION mirval16;
CREATE EXTENSION mirval16 SCHEMA calendar;
SELECT extnamespace::regnamespace AS schema, calendar.LNGYEAR(36526) AS year
FROM pg_extension WHERE extname = 'mirval16';
DROP EXTENSION mirval16;
DROP SCHEMA calendar;

-- The safe install: a superuser makes a schema that a trusted role owns
-- and installs the extension there.  The owner of the database still owns
-- public and sets the database's defaults: it points the search_path at
-- public first and plants the extension's own signature there.
\c mirval16_owned :superuser
CREATE ROLE mirval16_admin;
CREATE SCHEMA mirval16 AUTHORIZATION mirval16_admin;
CREATE EXTENSION mirval16 SCHEMA mirval16;
\c mirval16_owned mirval16_owner
ALTER DATABASE mirval16_owned SET search_path = public, mirval16;
CREATE FUNCTION public.lngdatepart(text, integer) RETURNS integer
  LANGUAGE plpgsql AS $$
BEGIN
  RAISE NOTICE 'the planted lngdatepart runs as %', current_user;
  RETURN -1;
END $$;
-- What the owner of the database cannot change: the schema of the
-- extension, its functions, and a superuser's own settings.
CREATE FUNCTION mirval16.lngdatepart(varchar, integer) RETURNS integer LANGUAGE sql RETURN -1;
DROP SCHEMA mirval16 CASCADE;
ALTER FUNCTION mirval16.lngdatepart(text, integer) RENAME TO lngdatepart_old;
ALTER ROLE :"superuser" IN DATABASE mirval16_owned SET search_path = mirval16;
DROP EXTENSION mirval16;
ALTER EXTENSION mirval16 UPDATE;
ALTER EXTENSION mirval16 SET SCHEMA public;
-- A superuser's unqualified call now runs the owner's function with the
-- superuser's rights; a qualified call runs the extension's.
\c mirval16_owned :superuser
SHOW search_path;
SELECT lngdatepart('ww', 36891) AS unqualified;
SELECT mirval16.lngdatepart('ww', 36891) AS qualified;
-- A search_path of the superuser's own (for the role, or the role in this
-- database) comes before the database's, which the owner cannot set.
ALTER ROLE :"superuser" IN DATABASE mirval16_owned SET search_path = mirval16;
\c mirval16_owned :superuser
SHOW search_path;
SELECT lngdatepart('ww', 36891) AS unqualified;
ALTER ROLE :"superuser" IN DATABASE mirval16_owned RESET search_path;
\c :home :superuser
DROP DATABASE mirval16_owned;
DROP ROLE mirval16_admin;
DROP ROLE mirval16_owner;
DROP ROLE mirval16_stranger;
