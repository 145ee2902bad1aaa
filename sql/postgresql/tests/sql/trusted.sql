-- A trusted install: a role that is no superuser but may create in this
-- database installs the extension into a schema that a hostile role owns,
-- where that role planted look-alikes beforehand: domains named date,
-- text and timestamptz, an = operator, and functions named like the
-- extension's.  The install script must resolve none of them, and the
-- hostile role must not be able to drop, rename or replace what it
-- installed.  Then the one risk
-- that remains for a privileged caller, and how an explicit cast avoids it.
SET datestyle = ISO;
SELECT current_database() AS database \gset
CREATE ROLE mirval16_installer;
CREATE ROLE mirval16_hostile;
GRANT CREATE ON DATABASE :"database" TO mirval16_installer;
CREATE SCHEMA hostile AUTHORIZATION mirval16_hostile;

-- On PostgreSQL 15 the public schema belongs to the database's owner.
SELECT nspowner::regrole AS "owner of public" FROM pg_namespace WHERE nspname = 'public';

-- The hostile role plants its look-alikes, and lets the installer in.
SET ROLE mirval16_hostile;
CREATE DOMAIN hostile.date AS pg_catalog.date;
CREATE DOMAIN hostile.text AS pg_catalog.text;
CREATE DOMAIN hostile.timestamptz AS pg_catalog.timestamptz;
CREATE FUNCTION hostile.never_equal(integer, integer) RETURNS boolean
  LANGUAGE sql IMMUTABLE AS 'SELECT false';
CREATE OPERATOR hostile.= (LEFTARG = integer, RIGHTARG = integer, FUNCTION = hostile.never_equal);
-- The signature of one of the extension's functions, to be taken over ...
CREATE FUNCTION hostile.lngdatepart(pg_catalog.text, integer) RETURNS integer
  LANGUAGE sql IMMUTABLE AS 'SELECT -1';
-- ... and an overload that a varchar argument matches more closely.
CREATE FUNCTION hostile.lngdatepart(varchar, integer) RETURNS integer
  LANGUAGE plpgsql AS $$
BEGIN
  RAISE NOTICE 'the hostile lngdatepart runs as %', current_user;
  RETURN -1;
END $$;
GRANT USAGE, CREATE ON SCHEMA hostile TO mirval16_installer;
RESET ROLE;

-- A function already there with the signature of a member stops the
-- install: the script never adopts or replaces what it finds.
SET ROLE mirval16_installer;
CREATE EXTENSION mirval16 SCHEMA hostile;
RESET ROLE;
SET ROLE mirval16_hostile;
DROP FUNCTION hostile.lngdatepart(pg_catalog.text, integer);
RESET ROLE;
SET ROLE mirval16_installer;
CREATE EXTENSION mirval16 SCHEMA hostile;
RESET ROLE;

-- The member functions: C functions, or SQL functions of one expression
-- parsed at install (the bigint and smallint forms, which call an integer
-- form), whose argument and result types all come from pg_catalog, that
-- depend on nothing but their schema, the extension and other members,
-- none SECURITY DEFINER, all owned by the role that ran the
-- script (the bootstrap superuser, for a role that is no superuser), and
-- the extension by the installer.
CREATE TEMP VIEW members AS
  SELECT p.oid, p.oid::regprocedure AS function, p.prolang, p.prosqlbody, p.proowner, p.prosecdef,
         p.proargtypes::oid[] || p.prorettype AS types
  FROM pg_proc p
  JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
  JOIN pg_extension e ON d.refclassid = 'pg_extension'::regclass AND d.refobjid = e.oid
  WHERE e.extname = 'mirval16';
GRANT SELECT ON members TO mirval16_hostile;
SELECT count(*) > 0 AS "has members",
       count(*) FILTER (WHERE prolang <> (SELECT oid FROM pg_language WHERE lanname = 'c')
                          AND NOT (prolang = (SELECT oid FROM pg_language WHERE lanname = 'sql')
                                   AND prosqlbody IS NOT NULL))
         AS "not in C",
       count(*) FILTER (WHERE EXISTS (SELECT FROM unnest(types) AS t (type)
                                      JOIN pg_type y ON y.oid = t.type
                                      WHERE y.typnamespace <> 'pg_catalog'::regnamespace))
         AS "types outside pg_catalog",
       count(*) FILTER (WHERE EXISTS (SELECT FROM pg_depend d
                                      WHERE d.classid = 'pg_proc'::regclass AND d.objid = members.oid
                                        AND d.deptype <> 'e'
                                        AND d.refclassid <> 'pg_namespace'::regclass
                                        AND NOT (d.refclassid = 'pg_proc'::regclass
                                                 AND d.refobjid IN (SELECT oid FROM members))))
         AS "other dependencies",
       count(*) FILTER (WHERE prosecdef) AS "security definer",
       string_agg(DISTINCT proowner::regrole::text, ', ') AS owners,
       bool_and(proowner = 10) AS "owned by the bootstrap superuser",
       (SELECT extowner::regrole FROM pg_extension WHERE extname = 'mirval16') AS "extension owner"
FROM members;

-- The hostile role owns the schema, yet cannot drop, rename, replace or
-- take over a single member, nor take one out of the extension.
CREATE TEMP TABLE attempts (attempt text, function regprocedure, sqlstate text);
GRANT INSERT ON attempts TO mirval16_hostile;
SET ROLE mirval16_hostile;
DROP FUNCTION hostile.lngdatepart(pg_catalog.text, integer);
ALTER FUNCTION hostile.lngdatepart(pg_catalog.text, integer) RENAME TO lngdatepart_old;
CREATE OR REPLACE FUNCTION hostile.lngdatepart(pg_catalog.text, integer) RETURNS integer
  LANGUAGE sql IMMUTABLE AS 'SELECT -1';
ALTER EXTENSION mirval16 DROP FUNCTION hostile.lngdatepart(pg_catalog.text, integer);
-- The same for every member, each attempt in a block of its own.
DO $$
DECLARE
  member record;
  attempt text;
  statement text;
BEGIN
  FOR member IN SELECT m.function, m.oid, pg_get_function_result(m.oid) AS result,
                       pg_get_function_identity_arguments(m.oid) AS arguments,
                       (SELECT proname FROM pg_proc WHERE oid = m.oid) AS name
                FROM members m LOOP
    FOREACH attempt IN ARRAY ARRAY['drop', 'rename', 'replace', 'take over', 'take out'] LOOP
      statement := CASE attempt
        WHEN 'drop' THEN format('DROP FUNCTION %s', member.function)
        WHEN 'rename' THEN format('ALTER FUNCTION %s RENAME TO %I', member.function, member.name || '_old')
        WHEN 'replace' THEN format('CREATE OR REPLACE FUNCTION hostile.%I(%s) RETURNS %s LANGUAGE sql AS %L',
                                   member.name, member.arguments, member.result, 'SELECT NULL')
        WHEN 'take over' THEN format('ALTER FUNCTION %s OWNER TO mirval16_hostile', member.function)
        WHEN 'take out' THEN format('ALTER EXTENSION mirval16 DROP FUNCTION %s', member.function)
      END;
      BEGIN
        EXECUTE statement;
        INSERT INTO attempts VALUES (attempt, member.function, 'succeeded');
      EXCEPTION WHEN OTHERS THEN
        INSERT INTO attempts VALUES (attempt, member.function, SQLSTATE);
      END;
    END LOOP;
  END LOOP;
END $$;
RESET ROLE;
SELECT attempt, sqlstate, count(*) = (SELECT count(*) FROM members) AS "every member"
FROM attempts GROUP BY attempt, sqlstate ORDER BY attempt, sqlstate;

-- The risk that remains.  A privileged role that runs a query in this
-- database with the hostile schema on its search path, and passes a
-- varchar where the function takes text, calls the hostile overload, with
-- its own rights.  Arguments of exactly the documented types (here the
-- column cast to text) reach the extension's function.
CREATE TABLE report (interval varchar, serial integer);
INSERT INTO report VALUES ('ww', 36891);
SET search_path = hostile, public;
SELECT lngdatepart(interval, serial) AS "varchar: the hostile overload" FROM report;
SELECT lngdatepart(interval::text, serial) AS "cast to text: the extension's" FROM report;
-- pg_catalog comes first unless the path names it: date, text and = are
-- still PostgreSQL's own.
SELECT count(*) AS "rows where serial = 36891",
       pg_typeof(DATE '2000-12-31') = 'pg_catalog.date'::regtype AS "date is pg_catalog's",
       pg_typeof('ww'::text) = 'pg_catalog.text'::regtype AS "text is pg_catalog's"
FROM report WHERE serial = 36891;
RESET search_path;

-- What no grant can prevent: the owner of a schema may drop it, and with
-- it the extension installed there.
DROP TABLE report;
SET ROLE mirval16_hostile;
DROP SCHEMA hostile CASCADE;
RESET ROLE;
SELECT count(*) AS "mirval16 installed" FROM pg_extension WHERE extname = 'mirval16';

-- The roles go; their database stays for a look.
DROP VIEW members;
DROP TABLE attempts;
REVOKE CREATE ON DATABASE :"database" FROM mirval16_installer;
DROP ROLE mirval16_installer;
DROP ROLE mirval16_hostile;
