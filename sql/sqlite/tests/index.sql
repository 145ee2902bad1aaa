-- The functions are deterministic and innocuous, so that SQLite takes them
-- into the schema: an expression index that a query uses, a generated
-- column and a CHECK constraint, even with trusted_schema off (which
-- refuses any function not marked SQLITE_INNOCUOUS there).
.nullvalue NULL
.echo on
PRAGMA trusted_schema = OFF;
CREATE TABLE orders(
  id INTEGER PRIMARY KEY,
  placed TEXT NOT NULL CHECK (DATETOLONG(placed) IS NOT NULL),
  placed_serial INTEGER GENERATED ALWAYS AS (DATETOLONG(placed)) STORED);
-- 2000-01-01 .. 2008-03-18, one order a day.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999)
INSERT INTO orders(placed) SELECT LONGTODATE(36526 + i) FROM n;
CREATE INDEX orders_by_week ON orders(LNGDATEPART('ww', placed));
CREATE INDEX orders_by_month ON orders(LNGDATEADD('m', 1, placed_serial));
ANALYZE;
EXPLAIN QUERY PLAN SELECT id, placed FROM orders WHERE LNGDATEPART('ww', placed) = 54;
SELECT id, placed, placed_serial FROM orders WHERE LNGDATEPART('ww', placed) = 54;
EXPLAIN QUERY PLAN SELECT id, placed FROM orders WHERE LNGDATEADD('m', 1, placed_serial) = 36585;
SELECT id, placed FROM orders WHERE LNGDATEADD('m', 1, placed_serial) = 36585;
-- The indexes agree with the table.
PRAGMA integrity_check;
SELECT count(*), min(placed), max(placed) FROM orders;
