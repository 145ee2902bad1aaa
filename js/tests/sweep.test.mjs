// The whole serial range and the grids of the other hosts, against the
// native library (checks.mjs), in node.
import { test } from 'node:test';

import { checks } from './checks.mjs';
import { loadPackage, reference } from './support.mjs';

const m = await loadPackage();
for (const check of checks) test(check.name, () => check.run(m, reference));
