// The page (page/index.html) in headless chromium: filled in as a user
// would, key by key, and read back; the calendars' week numbers read off
// the rendered page against the library.  Leaves a screenshot in the build
// folder (js/page.png), the one in the docs: with MIRVAL16_UPDATE_DOCS=1
// it is written to docs/javascript-page.png too.
import assert from 'node:assert/strict';
import { copyFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { listen, loadPackage, openBrowser, packageFolder } from './support.mjs';

const m = await loadPackage();
const { browser, packageServer, close } = await openBrowser();
const server = packageServer();
let page;
let base;
// Every request of the page, and of the browser for it, that got no answer
// of 2xx (a favicon.ico that is not there, say).
const unanswered = [];
const pageErrors = [];

before(async () => {
  base = await listen(server);
  page = await browser.newPage();
  await page.setViewport({ width: 820, height: 1000 });
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  page.on('requestfailed', (request) => unanswered.push(`failed: ${request.url()}`));
  page.on('response', (response) => { if (!response.ok()) unanswered.push(`${response.status()}: ${response.url()}`); });
  await page.goto(`${base}/page/`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 }).catch((error) => {
    throw new Error(`the page did not start: ${pageErrors.join('; ') || error}`);
  });
});

after(async () => {
  await close();
  server.close();
});

const RESULTS = ['serial', 'date', 'weekday', 'week', 'quarter', 'added', 'counted', 'cut-note'];
const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
async function type(id, value) {
  await page.$eval(`#${id}`, (element) => { element.value = ''; element.dispatchEvent(new Event('input')); });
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
// Every result as the page shows it, and its calendars: for each, its
// year and month, and its rows as [week, [day, marks]...] read off the
// cells' text.
function state() {
  return page.evaluate((ids) => ({
    results: Object.fromEntries(ids.map((id) => [id, document.getElementById(id).textContent])),
    reading: document.getElementById('reading').textContent,
    why: document.getElementById('reading').classList.contains('why'),
    calendars: [...document.querySelectorAll('#calendars table.month')].map((table) => ({
      year: Number(table.dataset.year),
      month: Number(table.dataset.month),
      caption: table.caption.textContent,
      rows: [...table.tBodies[0].rows].map((row) => [row.cells[0].textContent,
        [...row.cells].slice(1).filter((cell) => cell.textContent !== '')
          .map((cell) => [Number(cell.textContent), [...cell.classList].sort().join(' ')])]),
    })),
  }), RESULTS);
}

test('on opening: 2000-12-31, in week 54 of 2000, and the two rules worked out', async () => {
  await shows({
    reading: 'Read as the date 2000-12-31.', serial: '36891', date: '2000-12-31', weekday: 'Sunday',
    week: 'week 54 of 2000', quarter: 'Q4', added: '2001-01-31 (serial 36922)', counted: '1 year(s)',
  });
  assert.match(await text('week-rule'), /2000-12-31, a Sunday, is in week 54 of 2000\./);
  assert.match(await text('month-rule'), /2000-01-31 \+ 1 month is 2000-02-29, \+ 1 more is 2000-03-29, but \+ 2 months at once is 2000-03-31\./);
});

// 2000-01-01 is a Saturday, alone in week 1: 2000-01-31 is in week 6.
test('a serial typed in as #N: its date, and months added cut back to the month\'s end', async () => {
  await type('day', '#36556');
  await shows({ reading: 'Read as the serial 36556.', serial: '36556', date: '2000-01-31', weekday: 'Monday',
    week: 'week 6 of 2000', quarter: 'Q1', added: '2000-02-29 (serial 36585)' });
  await type('add-number', '2');
  await shows({ added: '2000-03-31 (serial 36616)' });
  await choose('add-interval', 'year');
  await type('add-number', '-1');
  await shows({ added: '1999-01-31 (serial 36191)' });
  await choose('add-interval', 'month');
  await type('add-number', '1');
});

test('intervals counted between two days, as boundaries crossed', async () => {
  await type('day', '2000-01-31');
  await type('until', '2000-03-01');
  await choose('count-interval', 'month');
  await shows({ counted: '2 month(s)' });
  await choose('count-interval', 'week');
  await shows({ counted: '4 week(s)' });
  await choose('count-interval', 'year');
  await type('until', '2001-01-01');
});

// Key by key, the field passes through texts that name no day: each must
// clear every result, never show one of another text (2001 as serial 2001).
test('typing a date key by key: every text on the way shows nothing but why', async () => {
  await type('day', '2000-01-31');
  const target = '2001-02-29';
  await page.$eval('#day', (element) => { element.value = ''; });
  for (let i = 1; i <= target.length; ++i) {
    await page.type('#day', target[i - 1]);
    const now = await state();
    const typed = target.slice(0, i);
    assert.ok(now.why, `${typed}: the reading says why`);
    assert.deepEqual(now.calendars, [], `${typed}: no calendar`);
    assert.deepEqual(Object.values(now.results).filter((value) => value !== ''), [], `${typed}: every result cleared`);
    assert.ok(now.reading.startsWith(`${typed} `), `${typed}: ${now.reading}`);
  }
  assert.equal((await state()).reading, '2001-02-29 is no date: 2001 is not a leap year.');
});

test('a text that names no day is said so in words, and every result cleared', async () => {
  // [text, what the page says, why the row]
  const cases = [
    ['2001-02-29', '2001-02-29 is no date: 2001 is not a leap year.', 'no 29 February in a common year'],
    ['1900-02-29', '1900-02-29 is no date: 1900 is not a leap year (a year of a new century is one only when 400 divides it).', 'the century rule'],
    ['2000-13-01', '2000-13-01 is no date: there is no month 13.', 'a month past 12'],
    ['2000-04-31', '2000-04-31 is no date: April has 30 days.', 'a day past the month\'s end'],
    ['2000-02-00', '2000-02-00 is no date: there is no day 0.', 'day 0'],
    ['abc', 'abc is neither a date (YYYY-MM-DD) nor a serial (#36556).', 'no form at all'],
    ['2001', '2001 is no date yet: a date is YYYY-MM-DD; for the serial 2001, type #2001.', 'a bare number is no serial'],
    ['2001-02', '2001-02 is not complete: a date is YYYY-MM-DD.', 'a date on its way'],
    ['#', '# is not complete: a serial is # and its digits (#36556).', 'a serial on its way'],
    ['#99999999999', '#99999999999 is no serial: a serial is a whole number from -2147483648 to 2147483647.', 'past int32'],
    ['#36e3', '#36e3 is neither a date (YYYY-MM-DD) nor a serial (#36556).', 'a serial is digits only'],
    ['1899-12-30', '1899-12-30 has no serial: serial 1 is 1899-12-31, and the last is 29279-01-23.', 'before serial 1'],
    ['', 'Type a date (YYYY-MM-DD) or a serial (#36556).', 'nothing'],
  ];
  for (const [typed, says, why] of cases) {
    await type('day', '2000-01-31'); // a day first: its results must go
    await type('day', typed);
    const now = await state();
    assert.equal(now.reading, says, why);
    assert.ok(now.why, why);
    assert.deepEqual([Object.values(now.results).filter((value) => value !== ''), now.calendars], [[], []], why);
    assert.equal(await page.$eval('#day', (element) => element.classList.contains('error')), true, why);
  }
});

test('a serial of no date of the range is read as that serial, and nothing more', async () => {
  await type('day', '#0');
  await shows({ reading: 'Read as the serial 0.', serial: '0', date: 'no date of the range (serials 1 .. 2958465)', weekday: '',
    week: '', quarter: '', added: '0 (no date)' });
  assert.deepEqual((await state()).calendars, []);
});

test('a number that is no whole number clears the sum and says why', async () => {
  await type('day', '2000-01-31');
  await type('add-number', '1.5');
  await shows({ added: '1.5 is no whole number.', serial: '36556' });
  assert.equal((await state()).calendars.length, 1, 'the day\'s month alone');
  await type('until', '2000-02-3');
  await shows({ counted: '2000-02-3 is not complete: a date is YYYY-MM-DD.' });
  await type('add-number', '1');
  await type('until', '2001-01-01');
});

// The week of year of every day of every row, from the package in node:
// the row's number must be theirs (none where no day has a serial).
function checkWeeks(calendar) {
  for (const [week, days] of calendar.rows) {
    const weeks = new Set(days.map(([day]) => m.LNGDATEPART('ww', m.LNGDATESERIAL(calendar.year, calendar.month, day))));
    weeks.delete(0);
    assert.ok(weeks.size <= 1, `${calendar.caption}: one week of year a row`);
    assert.equal(week, weeks.size === 0 ? '' : String([...weeks][0]), `${calendar.caption}: the row of ${days[0][0]}`);
  }
  const days = calendar.rows.flatMap(([, row]) => row.map(([day]) => day));
  assert.deepEqual(days, Array.from({ length: days.length }, (_, i) => i + 1), `${calendar.caption}: every day once, in order`);
  // Each row starts on a Sunday (but the first): the library's weekday 1.
  for (const [, row] of calendar.rows.slice(1)) {
    const serial = m.LNGDATESERIAL(calendar.year, calendar.month, row[0][0]);
    if (serial !== 0) assert.equal(m.LNGDATEPART('w', serial), 1, `${calendar.caption}: ${row[0][0]} starts a row`);
  }
}

test('the calendar: the library\'s week numbers down the side, read off the page', async () => {
  // [day, the last row's week, why]
  const cases = [
    ['2000-12-31', '54', '2000 starts on a Saturday and is a leap year: its last Sunday opens week 54'],
    ['2001-12-15', '53', '2001 starts on a Monday: week 53 holds its last day'],
    ['2001-01-10', '5', 'January: the first row is week 1'],
    ['2004-02-29', '10', 'a leap day, a Sunday: a row of its own'],
    ['1899-12-31', '53', 'the first serial, a Sunday in week 53 of 1899: the days before it have none'],
    ['9999-12-31', '53', 'the last serial'],
  ];
  for (const [day, lastWeek, why] of cases) {
    await type('day', day);
    await type('add-number', '1');
    const now = await state();
    assert.ok(now.calendars.length >= 1, why);
    for (const calendar of now.calendars) checkWeeks(calendar);
    const [chosen] = now.calendars;
    assert.equal(chosen.rows.at(-1)[0], lastWeek, why);
    const marked = chosen.rows.flatMap(([, row]) => row).filter(([, marks]) => marks.split(' ').includes('chosen'));
    assert.deepEqual(marked.map(([d]) => d), [Number(day.slice(-2))], `${why}: the chosen day marked`);
  }
  assert.equal((await state()).calendars.length, 1, '9999-12-31 + 1 month has no date: one calendar');
});

test('the sum of months in its calendar, the days cut back to the month\'s end marked', async () => {
  // [day, number, interval, cut days of the day's month, the sum's month's day they end on, why]
  const cases = [
    ['2000-01-31', '1', 'month', [30, 31], 29, 'a leap February keeps 29 and cuts 30 and 31'],
    ['2000-12-31', '2', 'month', [29, 30, 31], 28, 'across a year, into a common February'],
    ['2000-03-31', '-1', 'month', [30, 31], 29, 'backwards'],
    ['2000-11-30', '1', 'quarter', [29, 30], 28, 'a quarter is three months: into February 2001'],
    ['2000-05-31', '1', 'quarter', [], null, 'August has every day of May'],
    ['2000-01-15', '1', 'day', [], null, 'days cut nothing'],
  ];
  for (const [day, number, interval, cut, cutTo, why] of cases) {
    await type('day', day);
    await choose('add-interval', interval);
    await type('add-number', number);
    const now = await state();
    const serial = m.serialOfText(day);
    const sum = m.LNGDATEADD(interval, Number(number), serial);
    // Independently, from the package in node: the days of the month
    // whose sum has a smaller day of the month.
    const first = serial - m.LNGDAY(serial) + 1;
    const expectedCut = [];
    if (interval !== 'day')
      for (let s = first; m.LNGMONTH(s) === m.LNGMONTH(serial); ++s)
        if (m.LNGDAY(m.LNGDATEADD(interval, Number(number), s)) < m.LNGDAY(s)) expectedCut.push(m.LNGDAY(s));
    assert.deepEqual(expectedCut, cut, `${why}: the table's row`);
    const marks = (calendar, mark) => calendar.rows.flatMap(([, row]) => row)
      .filter(([, classes]) => classes.split(' ').includes(mark)).map(([d]) => d);
    const [chosen, summed = chosen] = now.calendars;
    assert.deepEqual(marks(chosen, 'cut'), expectedCut, why);
    assert.deepEqual([summed.year, summed.month], [m.LNGYEAR(sum), m.LNGMONTH(sum)], why);
    assert.deepEqual(marks(summed, 'result'), [m.LNGDAY(sum)], why);
    assert.deepEqual(marks(summed, 'cut-to'), cutTo === null ? [] : [cutTo], why);
    if (cutTo !== null) assert.equal(m.LNGDAY(m.LNGDATEADD(interval, Number(number), first + cut[0] - 1)), cutTo, why);
  }
  await choose('add-interval', 'month');
  await type('add-number', '1');
});

test('its server gives the package\'s files and nothing outside its folder', async () => {
  // [path, status, why]
  const requests = [
    ['/page/', 200, 'the page'],
    ['/mirval16.wasm', 200, 'the module'],
    ['/favicon.ico', 200, 'the icon a browser asks for on its own'],
    ['/page/favicon.svg', 200, 'the page\'s icon'],
    ['/..%2f..%2fpackage.json', 404, 'an encoded step out of the folder'],
    ['/page/..%2f..%2f..%2fCMakeCache.txt', 404, 'the build folder above it'],
    ['/nothing.js', 404, 'a file that is not there'],
  ];
  for (const [path, status, why] of requests) assert.equal((await fetch(base + path)).status, status, why);
  assert.equal((await fetch(`${base}/mirval16.wasm`)).headers.get('content-type'), 'application/wasm');
});

test('the screenshot of the docs; nothing that the page or the browser asked for went unanswered', async () => {
  await type('day', '2000-12-31');
  await choose('add-interval', 'month');
  await type('add-number', '2');
  await type('until', '2001-01-01');
  await choose('count-interval', 'year');
  await shows({ week: 'week 54 of 2000', counted: '1 year(s)', added: '2001-02-28 (serial 36950)' });
  const file = join(dirname(packageFolder), 'page.png');
  await page.screenshot({ path: file, fullPage: true });
  if (process.env.MIRVAL16_UPDATE_DOCS === '1')
    copyFileSync(file, fileURLToPath(new URL('../../docs/javascript-page.png', import.meta.url)));
  assert.deepEqual(unanswered, []);
  assert.deepEqual(pageErrors, []);
});
