// The checks of checks.mjs (the whole serial range and the other hosts'
// grids against the native library) in headless chromium, on the package
// as served over http; one test per check, read from the page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { checks } from './checks.mjs';
import { listen, openBrowser, reference } from './support.mjs';

const { browser, packageServer, close } = await openBrowser();
const TESTS = new Set(['/tests/browser.html', '/tests/checks.mjs', '/tests/rejected.mjs']);
const FUNCTION_NAME = /^[A-Z0-9]+$/;

// The whole of a request's body.
async function bodyOf(request) {
  const chunks = [];
  for await (const chunk of request) chunks.push(chunk);
  return Buffer.concat(chunks);
}

// Beside the package: this folder's page and checks, and /reference/,
// which runs the reference program on the posted rows.  The body is read whole
// before the program starts and its answers are sent when it has ended:
// a browser may not read a response before it has sent all of its
// request, and a program whose answers nobody reads stops reading.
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
  const rows = await bodyOf(request);
  const answers = await reference(functionName, interval ?? null, rows);
  response.writeHead(200, { 'content-type': 'application/octet-stream' });
  response.end(Buffer.from(answers.buffer, answers.byteOffset, answers.byteLength));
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
  await close();
  server.close();
});

test('in chromium: every wrong argument gets the package\'s own message (rejected.mjs)', () => {
  const result = results.find((r) => r.name === 'rejected') ?? results.find((r) => r.name === 'init');
  assert.ok(result, 'the page reported nothing');
  assert.ok(result.passed, result.message);
});

for (const check of checks) {
  test(`in chromium: ${check.name}`, () => {
    const result = results.find((r) => r.name === check.name) ?? results.find((r) => r.name === 'init');
    assert.ok(result, 'the page reported nothing');
    assert.ok(result.passed, result.message);
  });
}
