// The page (page/index.html) in headless chromium: filled in as a user
// would, and read back.  Leaves a screenshot in the build folder
// (js/page.png), the one in the docs.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';

import { listen, openBrowser, packageFolder } from './support.mjs';

const { browser, packageServer, close } = await openBrowser();
const server = packageServer();
let page;
let base;

before(async () => {
  base = await listen(server);
  page = await browser.newPage();
  await page.setViewport({ width: 820, height: 1000 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(`${base}/page/`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 }).catch((error) => {
    throw new Error(`the page did not start: ${errors.join('; ') || error}`);
  });
});

after(async () => {
  await close();
  server.close();
});

const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
async function type(id, value) {
  await page.$eval(`#${id}`, (element) => { element.value = ''; });
  await page.type(`#${id}`, value);
}
const choose = (id, value) => page.select(`#${id}`, value);
// The page answers each input event at once; under load the last key's
// answer may still be on its way, so wait for it (at most 5 s), then
// compare.
async function shows(expected) {
  await page.waitForFunction((pairs) => pairs.every(([id, value]) => document.getElementById(id).textContent === value),
    { timeout: 5000, polling: 50 }, Object.entries(expected)).catch(() => {});
  for (const [id, value] of Object.entries(expected)) assert.equal(await text(id), value, id);
}

test('on opening: 2000-12-31, in week 54 of 2000, and the two rules worked out', async () => {
  await shows({
    serial: '36891', date: '2000-12-31', weekday: 'Sunday', week: 'week 54 of 2000', quarter: 'Q4',
    added: '2001-01-31 (serial 36922)', counted: '1 year(s)',
  });
  assert.match(await text('week-rule'), /2000-12-31, a Sunday, is in week 54 of 2000\./);
  assert.match(await text('month-rule'), /2000-01-31 \+ 1 month is 2000-02-29, \+ 1 more is 2000-03-29, but \+ 2 months at once is 2000-03-31\./);
});

// 2000-01-01 is a Saturday, alone in week 1: 2000-01-31 is in week 6.
test('a serial typed in: its date, and months added cut back to the month\'s end', async () => {
  await type('day', '36556');
  await shows({ serial: '36556', date: '2000-01-31', weekday: 'Monday', week: 'week 6 of 2000', quarter: 'Q1',
    added: '2000-02-29 (serial 36585)' });
  await type('add-number', '2');
  await shows({ added: '2000-03-31 (serial 36616)' });
  await choose('add-interval', 'year');
  await type('add-number', '-1');
  await shows({ added: '1999-01-31 (serial 36191)' });
});

test('intervals counted between two days, as boundaries crossed', async () => {
  await type('day', '2000-01-31');
  await type('until', '2000-03-01');
  await choose('count-interval', 'month');
  await shows({ counted: '2 month(s)' });
  await choose('count-interval', 'week');
  await shows({ counted: '4 week(s)' });
});

test('what is no day of the range is said so', async () => {
  await type('day', '0');
  await shows({ serial: '0', date: 'no date of the range (1 .. 2958465)', weekday: '', added: '0 (no date)' });
  await type('day', '2000-02-30');
  assert.match(await text('status'), /"2000-02-30" is no date of the form YYYY-MM-DD/);
  assert.equal(await page.$eval('#day', (element) => element.classList.contains('error')), true);
});

test('its server gives the package\'s files and nothing outside its folder', async () => {
  // [path, status, why]
  const requests = [
    ['/page/', 200, 'the page'],
    ['/mirval16.wasm', 200, 'the module'],
    ['/..%2f..%2fpackage.json', 404, 'an encoded step out of the folder'],
    ['/page/..%2f..%2f..%2fCMakeCache.txt', 404, 'the build folder above it'],
    ['/nothing.js', 404, 'a file that is not there'],
  ];
  for (const [path, status, why] of requests) assert.equal((await fetch(base + path)).status, status, why);
  assert.equal((await fetch(`${base}/mirval16.wasm`)).headers.get('content-type'), 'application/wasm');
});

test('the screenshot of the docs', async () => {
  await type('day', '2000-12-31');
  await type('add-number', '1');
  await choose('add-interval', 'month');
  await type('until', '2001-01-01');
  await choose('count-interval', 'year');
  await shows({ week: 'week 54 of 2000', counted: '1 year(s)' });
  await page.screenshot({ path: join(dirname(packageFolder), 'page.png'), fullPage: true });
});
