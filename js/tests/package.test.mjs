// The tarball of npm pack, installed with no network into an empty
// project and used from node there.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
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
  assert.deepEqual(listing, ['package/LICENSE', 'package/README.md', 'package/mirval16.d.ts', 'package/mirval16.js',
    'package/mirval16.wasm', 'package/package.json', 'package/page/index.html', 'package/page/page.css',
    'package/page/page.js', 'package/page/serve.mjs']);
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
