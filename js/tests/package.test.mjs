// The tarball of npm pack, installed with no network into an empty
// project and used from node there.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { skipAll } from './support.mjs';

const tarball = process.env.MIRVAL16_TARBALL;
const npm = process.env.MIRVAL16_NPM;
if (!npm) skipAll('npm not found');

const project = mkdtempSync(join(tmpdir(), 'mirval16-consumer-'));
after(() => rmSync(project, { recursive: true, force: true }));

test('the tarball holds the package and nothing else', () => {
  const listing = execFileSync('tar', ['-tzf', tarball], { encoding: 'utf8' }).split('\n').filter(Boolean).sort();
  assert.deepEqual(listing, ['package/LICENSE', 'package/README.md', 'package/mirval16.constants.js', 'package/mirval16.d.ts',
    'package/mirval16.js', 'package/mirval16.node.js', 'package/mirval16.wasm', 'package/package.json',
    'package/page/calendar.js', 'package/page/favicon.svg', 'package/page/index.html', 'package/page/page.css',
    'package/page/page.js', 'package/page/reading.js', 'package/page/serve.mjs']);
});

test('installs offline into an empty project and works there from node', () => {
  writeFileSync(join(project, 'package.json'), JSON.stringify({ name: 'consumer', private: true, type: 'module' }));
  // A cache of its own, empty: nothing can come from an earlier install,
  // and --offline lets npm reach no registry.
  execFileSync(npm, ['install', '--offline', '--no-audit', '--no-fund', '--cache', join(project, '.npm-cache'), tarball],
    { cwd: project, stdio: ['ignore', 'pipe', 'inherit'] });
  writeFileSync(join(project, 'consumer.mjs'), `
    import { init, LNGDATEADD, LNGDATEPART, columns, serialOfText, textOfSerial, libraryVersion } from 'mirval16';
    await init();
    const end = serialOfText('2000-01-31');
    console.log(JSON.stringify([libraryVersion(), textOfSerial(LNGDATEADD('month', 1, end)),
      LNGDATEPART('week', serialOfText('2000-12-31')), Array.from(columns.LNGYEAR(Int32Array.of(1, 36526)))]));
  `);
  const output = execFileSync(process.execPath, ['consumer.mjs'], { cwd: project, encoding: 'utf8' });
  assert.deepEqual(JSON.parse(output), [process.env.MIRVAL16_VERSION, '2000-02-29', 54, [1899, 2000]]);
});

// The package is ES modules only; from Node 20.19 on, Node's own require()
// loads an ES module without top-level await, as the package's are.
test('require() from CommonJS works on the Node that engines names, with no warning', () => {
  const engines = JSON.parse(readFileSync(join(project, 'node_modules', 'mirval16', 'package.json'), 'utf8')).engines;
  assert.deepEqual(engines, { node: '^20.19.0' });
  const [major, minor] = process.versions.node.split('.').map(Number);
  assert.ok(major === 20 && minor >= 19, `Node ${process.versions.node} is not one that engines names`);
  writeFileSync(join(project, 'consumer.cjs'), `
    const m = require('mirval16');
    m.init().then(() => console.log(JSON.stringify([m.LNGDATEADD('month', 1, 36556), m.columns.LNGYEAR(Int32Array.of(1))[0]])));
  `);
  const run = spawnSync(process.execPath, ['consumer.cjs'], { cwd: project, encoding: 'utf8' });
  assert.equal(run.stderr, '');
  assert.deepEqual(JSON.parse(run.stdout), [36585, 1899]);
});
