-- The functions in an expression index, which a query uses, and in a
-- generated column: both need IMMUTABLE functions.
CREATE EXTENSION mirval16;
SET datestyle = ISO;
CREATE TABLE events (
  id integer PRIMARY KEY,
  day date NOT NULL,
  serial integer GENERATED ALWAYS AS (DATETOLONG(day)) STORED
);
INSERT INTO events (id, day)
  SELECT i, DATE '1990-01-01' + (i * 7919) % 20000 FROM generate_series(1, 100000) AS i;
CREATE INDEX events_week ON events (LNGDATEPART('ww', day));
CREATE INDEX events_next_month ON events (LNGDATEADD2(2, 1, serial));
ANALYZE events;

SELECT id, day, serial FROM events WHERE id IN (1, 2, 3) ORDER BY id;

SET enable_seqscan = off;
SET enable_bitmapscan = off;
EXPLAIN (COSTS OFF) SELECT day FROM events WHERE LNGDATEPART('ww', day) = 54;
SELECT DISTINCT day FROM events WHERE LNGDATEPART('ww', day) = 54 ORDER BY day;
-- 2000-01-29, 01-30 and 01-31 plus a month are 2000-02-29 (5 rows each).
EXPLAIN (COSTS OFF) SELECT count(*) FROM events WHERE LNGDATEADD2(2, 1, serial) = DATETOLONG(DATE '2000-02-29');
SELECT count(*), min(day), max(day) FROM events WHERE LNGDATEADD2(2, 1, serial) = DATETOLONG(DATE '2000-02-29');

-- The same answers without the indexes.
RESET enable_seqscan;
RESET enable_bitmapscan;
SET enable_indexscan = off;
SET enable_bitmapscan = off;
SELECT DISTINCT day FROM events WHERE LNGDATEPART('ww', day) = 54 ORDER BY day;
SELECT count(*), min(day), max(day) FROM events WHERE LNGDATEADD2(2, 1, serial) = DATETOLONG(DATE '2000-02-29');
