-- The extension is trusted: the owner of a database, with no superuser
-- right, creates and drops it there (every function is a C function of its
-- arguments alone, which reads no file, network or catalogue).  A role
-- with no CREATE right on the database may not.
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
\c mirval16_database_owner postgres
DROP DATABASE mirval16_owned;
DROP ROLE mirval16_owner;
DROP ROLE mirval16_stranger;
