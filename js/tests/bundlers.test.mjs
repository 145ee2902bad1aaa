// The bundlers' recipes of docs/javascript.md ("Bundlers"), run as they
// stand there: each in a new project with the package's tarball installed
// offline, the bundler from the development packages (js/node_modules),
// and the page it builds opened in headless chromium, or the Node program
// it builds run.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { listen, openBrowser, skipAll } from './support.mjs';

const npm = process.env.MIRVAL16_NPM;
if (!npm) skipAll('npm not found');
const nodeModules = process.env.MIRVAL16_NODE_MODULES;
const BUNDLERS = { esbuild: ['esbuild'], vite: ['vite'], webpack: ['webpack', 'webpack-cli'], rollup: ['rollup'] };
const PLUGINS = ['@rollup/plugin-node-resolve'];
for (const name of [...Object.values(BUNDLERS).flat(), ...PLUGINS])
  if (!existsSync(join(nodeModules, name))) skipAll(`${name} missing: run npm ci in js/`);

// The recipe's blocks: <!-- example: bundle; file NAME | shows | build NAME | prints NAME -->
// right above a fenced block.
const page = fileURLToPath(new URL('../../docs/javascript.md', import.meta.url));
function recipes() {
  const lines = readFileSync(page, 'utf8').split('\n');
  const found = { files: {}, builds: {}, prints: {}, shows: null };
  for (let i = 0; i < lines.length; ++i) {
    const marker = /^<!--\s*example:\s*bundle;\s*(\w+)\s*(\S*)\s*-->$/.exec(lines[i]);
    if (marker === null) continue;
    assert.match(lines[i + 1], /^```\w+$/, `docs/javascript.md:${i + 2}: a fenced block below the marker`);
    const end = lines.indexOf('```', i + 2);
    const text = lines.slice(i + 2, end).join('\n') + '\n';
    const [, what, name] = marker;
    if (what === 'file') found.files[name] = text;
    else if (what === 'build') found.builds[name] = text;
    else if (what === 'prints') found.prints[name] = text;
    else if (what === 'shows') found.shows = text.trim();
    else assert.fail(`docs/javascript.md:${i + 1}: no recipe block is "${what}"`);
  }
  return found;
}
const { files, builds, prints, shows } = recipes();

const tarball = process.env.MIRVAL16_TARBALL;
const scratch = mkdtempSync(join(tmpdir(), 'mirval16-bundlers-'));
let browser;
before(async () => { browser = await openBrowser(); });
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A new project: the tarball installed with no network and an empty cache,
// then the bundlers linked in (npm install would remove what it did not
// install itself), their programs in node_modules/.bin for npx.
function project(name) {
  const folder = join(scratch, name);
  mkdirSync(folder);
  writeFileSync(join(folder, 'package.json'), JSON.stringify({ name: `app-${name}`, private: true, type: 'module' }));
  execFileSync(npm, ['install', '--offline', '--no-audit', '--no-fund', '--cache', join(folder, '.npm-cache'), tarball],
    { cwd: folder, stdio: ['ignore', 'pipe', 'inherit'] });
  mkdirSync(join(folder, 'node_modules', '.bin'));
  for (const linked of [...Object.values(BUNDLERS).flat(), ...PLUGINS]) {
    mkdirSync(dirname(join(folder, 'node_modules', linked)), { recursive: true });
    symlinkSync(join(nodeModules, linked), join(folder, 'node_modules', linked), 'dir');
  }
  for (const bin of Object.values(BUNDLERS).flat())
    symlinkSync(join(nodeModules, '.bin', bin), join(folder, 'node_modules', '.bin', bin));
  for (const [file, text] of Object.entries(files)) writeFileSync(join(folder, file), text);
  return folder;
}

// Runs a recipe's commands; its output must hold no warning.
function build(name) {
  const folder = project(name);
  const run = spawnSync('bash', ['-euo', 'pipefail', '-c', builds[name]], { cwd: folder, encoding: 'utf8', timeout: 120000 });
  const output = run.stdout + run.stderr;
  assert.equal(run.status, 0, `the ${name} recipe failed:\n${output}`);
  assert.doesNotMatch(output, /warn|\(!\)/i, `the ${name} recipe warns:\n${output}`);
  return { folder, stdout: run.stdout };
}

// Every file of a folder, recursively.
function filesOf(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true }).filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

test('the page has a recipe for each bundler and the Node bundle', () => {
  assert.deepEqual(Object.keys(builds).sort(), [...Object.keys(BUNDLERS), 'node'].sort());
  assert.deepEqual(Object.keys(files).sort(), ['app.js', 'index.html', 'main.js']);
  assert.ok(shows, 'what the page shows');
});

for (const name of Object.keys(BUNDLERS)) {
  test(`${name}: the page it builds works in chromium, from its dist/ alone`, async () => {
    const { folder } = build(name);
    const dist = join(folder, 'dist');
    for (const file of filesOf(dist)) {
      if (/\.(js|html)$/.test(file)) assert.doesNotMatch(readFileSync(file, 'utf8'), /["']node:/, `${file} asks for a module of Node`);
    }
    assert.ok(filesOf(dist).some((file) => file.endsWith('.wasm')), 'the .wasm is in dist/');
    const server = browser.packageServer(undefined, dist);
    const base = await listen(server);
    const tab = await browser.browser.newPage();
    const problems = [];
    tab.on('pageerror', (error) => problems.push(`error: ${error}`));
    tab.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
    tab.on('response', (response) => { if (!response.ok()) problems.push(`${response.status()}: ${response.url()}`); });
    try {
      await tab.goto(`${base}/`);
      await tab.waitForFunction(() => document.querySelector('output').textContent !== '', { timeout: 15000 })
        .catch(() => {});
      assert.equal(await tab.$eval('output', (element) => element.textContent), shows, problems.join('; '));
      assert.deepEqual(problems, []);
    } finally {
      await tab.close();
      server.close();
    }
  });
}

test('node: the program bundled with esbuild runs, its .wasm beside it', () => {
  const { stdout } = build('node');
  assert.equal(stdout, prints.node);
});
