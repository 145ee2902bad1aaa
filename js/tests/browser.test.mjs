// The checks of checks.mjs (the whole serial range and the other hosts'
// grids against the native library) in headless chromium, on the package
// as served over http; one test per check, read from the page.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { checks } from './checks.mjs';
import { launchBrowser, listen, packageFolder, skipAll } from './support.mjs';

const profile = mkdtempSync(join(tmpdir(), 'mirval16-chromium-'));
const { browser, skipReason } = await launchBrowser(profile);
if (!browser) {
  rmSync(profile, { recursive: true, force: true });
  skipAll(skipReason);
}

const { packageServer } = await import(pathToFileURL(join(packageFolder, 'page', 'serve.mjs')).href);
const TESTS = new Set(['/tests/browser.html', '/tests/checks.mjs']);
const FUNCTION_NAME = /^[A-Z0-9]+$/;

// Beside the package: this folder's page and checks, and /reference/,
// which pipes the posted rows through reference.c.
const server = packageServer(async (request, response) => {
  const path = new URL(request.url, 'http://localhost').pathname;
  if (TESTS.has(path)) {
    const file = new URL(`.${path.slice('/tests'.length)}`, import.meta.url);
    response.writeHead(200, { 'content-type': path.endsWith('.html') ? 'text/html' : 'text/javascript' });
    response.end(readFileSync(file));
    return true;
  }
  if (!path.startsWith('/reference/') || request.method !== 'POST') return false;
  const [functionName, interval] = path.slice('/reference/'.length).split('/').map(decodeURIComponent);
  if (!FUNCTION_NAME.test(functionName)) {
    response.writeHead(400);
    response.end();
    return true;
  }
  const child = spawn(process.env.MIRVAL16_REFERENCE, interval === undefined ? [functionName] : [functionName, interval],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  response.writeHead(200, { 'content-type': 'application/octet-stream' });
  request.pipe(child.stdin);
  child.stdout.pipe(response);
  return true;
});

let results;
before(async () => {
  const base = await listen(server);
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error}`));
  page.on('error', (error) => console.log(`page crashed: ${error}`));
  page.on('console', (message) => console.log(`page: ${message.text()}`));
  await page.goto(`${base}/tests/browser.html`);
  // The checks run for minutes; ask now and then whether they are done
  // (each question waits for the page's current piece of work).
  while (!(await page.evaluate(() => window.done === true))) await new Promise((resolve) => setTimeout(resolve, 1000));
  results = await page.evaluate(() => window.results);
});

after(async () => {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
});

for (const check of checks) {
  test(`in chromium: ${check.name}`, () => {
    const result = results.find((r) => r.name === check.name) ?? results.find((r) => r.name === 'init');
    assert.ok(result, 'the page reported nothing');
    assert.ok(result.passed, result.message);
  });
}
