// The module itself: what mirval16.wasm imports and exports, the one
// version, loading, the worked examples of mirval16.h, and columns that
// lie anywhere in their buffers.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { loadPackage, nodeEntry, packageFolder, reference, sharedIntervalNames } from './support.mjs';

const m = await loadPackage();
const wasmFile = join(packageFolder, 'mirval16.wasm');
const bytes = await readFile(wasmFile);
const compiled = await WebAssembly.compile(bytes);
const BRIDGE = ['interval_code', 'interval_code_known', 'interval_names_accepted', 'interval_codes_accepted',
  'quote_size', 'quote_shown', 'quote_user_text', 'interval_name_count', 'interval_name_at', 'interval_name_code',
  'interval_text_limit', 'library_version', 'date_text_read_serial', 'date_text_fault_reason', 'date_text_of_serial',
  'column_years', 'column_months', 'column_days', 'column_parts', 'column_serials', 'column_add', 'column_add_each',
  'column_differences', 'column_differences_from', 'column_differences_to'];

// A fresh copy of the module, not yet initialised.
async function freshModule(tag) {
  return import(`${pathToFileURL(join(packageFolder, 'mirval16.js')).href}?${tag}`);
}

describe('mirval16.wasm', () => {
  test('imports nothing and exports the 14 functions of MIRVAL16.def, the bridge, its memory and __heap_base', async () => {
    const module = await WebAssembly.compile(await readFile(wasmFile));
    assert.deepEqual(WebAssembly.Module.imports(module), []);
    const def = await readFile(new URL('../../MIRVAL16.def', import.meta.url), 'utf8');
    const names = [...def.matchAll(/^\s+([A-Z0-9_]+)\s+@\d+/gm)].map((match) => match[1]);
    assert.equal(names.length, 14);
    const exported = WebAssembly.Module.exports(module).map(({ name, kind }) => `${name}:${kind}`).sort();
    const expected = [...names.map((name) => `${name}:function`), ...BRIDGE.map((name) => `${name}:function`),
      'memory:memory', '__heap_base:global'].sort();
    assert.deepEqual(exported, expected);
  });

  // The column kernels compiled for SIMD128: a build that lost -msimd128
  // (or a kernel that no longer vectorises) still answers right, only
  // slower, so this looks at the code itself (wasm-objdump -d).
  const objdump = process.env.MIRVAL16_WASM_OBJDUMP;
  test('the column kernels are SIMD128 code, the hand-written ones included',
    { skip: !objdump && 'wasm-objdump not found (Debian: wabt)' }, () => {
      const listing = execFileSync(objdump, ['-d', wasmFile], { encoding: 'utf8', maxBuffer: 1 << 28 });
      // The instructions of each function of the kernels, by its name.
      const bodies = new Map();
      let name = null;
      for (const line of listing.split('\n')) {
        const header = /^[0-9a-f]+ func\[\d+\] <(.*)>:$/.exec(line);
        if (header) name = header[1];
        else if (name !== null) bodies.set(name, (bodies.get(name) ?? '') + line + '\n');
      }
      // [a piece of the function's name, why it must hold vector code]
      const kernels = [
        ['yearsBySimd128', 'the year, written with wasm_simd128.h'],
        ['monthsBySimd128', 'the month, by hand'],
        ['daysBySimd128', 'the day, by hand'],
        ['::parts(', 'the parts: the week of year by hand (inlined here), the others compiled from the rules'],
        ['::add(', 'adding one number'],
        ['::addEach(', 'adding a number each'],
        ['::differences(', 'differences of two columns'],
        ['::serialsOfDates(', 'serials of dates'],
      ];
      for (const [piece, why] of kernels) {
        const body = [...bodies].find(([functionName]) => functionName.includes(piece))?.[1];
        assert.ok(body, `no function ${piece} in mirval16.wasm`);
        assert.match(body, /\b(v128|i32x4)\.load/, why); // a vector load, or a widening one (int16 in)
        assert.match(body, /\bi32x4\.(mul|add|sub)\b/, why);
      }
    });

  test('one version: the library, package.json and project(VERSION)', async () => {
    const packageJson = JSON.parse(await readFile(join(packageFolder, 'package.json'), 'utf8'));
    assert.equal(m.libraryVersion(), packageJson.version);
    assert.equal(m.libraryVersion(), process.env.MIRVAL16_VERSION);
  });
});

describe('init', () => {
  test('nothing works before it', async () => {
    const fresh = await freshModule('before');
    for (const call of [() => fresh.LNGYEAR(1), () => fresh.LNGDATEADD('m', 1, 1), () => fresh.columns.LNGYEAR(new Int32Array(1)),
      () => fresh.textOfSerial(1), () => fresh.libraryVersion()])
      assert.throws(call, { name: 'Error', message: /init\(\)/ });
  });

  test('calls made while it loads share the one load; a failed load may be tried again', async () => {
    const fresh = await freshModule('concurrent');
    const [first, second] = [fresh.init(bytes), fresh.init(bytes)];
    assert.equal(first, second);
    await first;
    const failing = await freshModule('failing');
    await assert.rejects(failing.init(new Response('', { status: 404, statusText: 'Not Found' })), /404 Not Found/);
    await failing.init(bytes);
    assert.equal(failing.LNGYEAR(36526), 2000);
  });

  // The browsers' entry, mirval16.js, run in Node.
  const sources = [
    ['the bytes', bytes],
    ['a compiled module', compiled],
    ['a Response', new Response(bytes)],
    ['a function that gives the bytes', async () => bytes],
    // A URL that is no file, as a page gives one: fetched (data: needs no server).
    ['a URL that fetch() reads', new URL(`data:application/wasm;base64,${bytes.toString('base64')}`)],
  ];
  for (const [what, source] of sources) {
    test(`loads from ${what}`, async () => {
      const fresh = await freshModule(what.replace(/\W/g, ''));
      await fresh.init(source);
      await fresh.init(); // a second call does nothing
      assert.equal(fresh.LNGDATEADD('m', 1, 36556), 36585);
    });
  }

  test('the browsers\' entry says what to do with a file: URL, which fetch() cannot read in Node', async () => {
    const fresh = await freshModule('file');
    await assert.rejects(fresh.init(), {
      message: `mirval16: cannot fetch ${pathToFileURL(wasmFile).href}: in Node, import the package by its name ` +
        '(its Node entry reads the file), or give init() the module\'s bytes',
    });
  });

  // Node's entry, mirval16.node.js, in a process of its own each (it shares
  // one mirval16.js, and so one loaded module, within a process).
  const diskSources = [
    ['the default, the file beside it', ''],
    ['a file: URL', `new URL(${JSON.stringify(pathToFileURL(wasmFile).href)})`],
    ['the text of a path', JSON.stringify(wasmFile)],
    ['a text relative to the package', "'./mirval16.wasm'"],
    ['a URL that is no file, which it fetches', `new URL(${JSON.stringify(`data:application/wasm;base64,${bytes.toString('base64')}`)})`],
  ];
  for (const [what, source] of diskSources) {
    test(`Node's entry loads from ${what}`, () => {
      const program = `import { init, LNGDATEADD } from ${JSON.stringify(nodeEntry)};
        await init(${source}); await init(); console.log(LNGDATEADD('m', 1, 36556));`;
      const run = spawnSync(process.execPath, ['--input-type=module', '-e', program], { encoding: 'utf8' });
      assert.equal(run.stderr, '');
      assert.equal(run.stdout, '36585\n');
    });
  }

  test('the browsers\' entry asks for no module of Node', async () => {
    assert.doesNotMatch(await readFile(join(packageFolder, 'mirval16.js'), 'utf8'), /\bimport\b[^;]*['"]node:/);
  });

  test('Node\'s entry gives every export of the browsers\' entry', async () => {
    const browsers = await freshModule('exports');
    assert.deepEqual(Object.keys(m).sort(), Object.keys(browsers).sort());
    assert.notEqual(m.init, browsers.init);
    assert.equal(m.LNGDATEADD, (await import(pathToFileURL(join(packageFolder, 'mirval16.js')).href)).LNGDATEADD);
  });
});

test('the worked examples of mirval16.h', () => {
  const cases = [
    // [call, answer, what it shows]
    [() => m.DATETOLONG({ year: 2000, month: 1, day: 31 }), 36556, 'a record to its serial'],
    [() => m.LNGDATEADD('m', 1, 36556), 36585, 'months clamp the day: 2000-01-31 -> 2000-02-29'],
    [() => m.LONGTODATE(36585), { year: 2000, month: 2, day: 29, weekday: 3 }, 'a serial to its record'],
    [() => m.LNGDATEPART('ww', 36891), 54, 'weeks never wrap: 2000-12-31 is in week 54'],
    [() => m.DATETOLONG({ year: 2079, month: 6, day: 6 }), 65537, 'past 16 bits'],
    [() => m.LONGTODATE(9999999), { year: 29279, month: 1, day: 23, weekday: 2 }, 'the last serial LONGTODATE converts'],
    [() => m.LNGDATEADD2(m.Interval.MONTH, 1, 36556), 36585, 'the code form'],
    [() => m.LNGDATEDIFF2(m.Interval.YEAR, 36891, 36892), 1, 'years are boundaries crossed'],
    [() => m.LNGDATEPART2(m.Interval.WEEK, 36891), 54, 'the code form of a part'],
    [() => m.LNGDATESERIAL(1900, 2, 29), 0, '1900 has no 29 February'],
    [() => m.LNGMDYPARTS(36526), { month: 1, day: 1, year: 2000, flag: 0 }, 'split: the flag is FALSE'],
    [() => m.LNGMDYPARTS(0), { month: 0, day: 0, year: 0, flag: -1 }, 'not split: the flag is TRUE'],
    [() => m.LNGYEAR(2958466), 10000, 'years after 9999'],
    [() => m.LONGTODATE(0), { year: 0, month: 0, day: 0, weekday: 7 }, 'rejected: a zeroed record, 0 being a Saturday'],
    [() => m.LNGDATEADD('y', 1, 45306), 45307, '"y" is the day of year: one day'],
    [() => m.LNGDATEADD('year', 1, 45306), 45672, '"year" is the year'],
    [() => m.LIBMAIN(), 1, 'the start-up entry'],
  ];
  for (const [call, answer, what] of cases) assert.deepEqual(call(), answer, what);
});

test('intervalNames: the shared table, each name naming its code in every function', async () => {
  // The table as the reference program prints it from the header, each
  // name's code the one whose part of 2000-12-31 (a date whose seven parts
  // differ) the string export gives for the name's library string.
  const shared = sharedIntervalNames();
  assert.ok(shared.length > 0);
  assert.deepEqual(Object.keys(m.intervalNames()), shared.map(([name]) => name));
  const day = Int32Array.of(36891);
  for (const [name, libraryString] of shared) {
    const [part] = await reference('LNGDATEPART', libraryString, day);
    assert.equal(m.LNGDATEPART2(m.intervalNames()[name], 36891), part, name);
  }
  for (const [name, code] of Object.entries(m.intervalNames())) {
    assert.equal(m.LNGDATEADD(name.toUpperCase(), 40, 36556), m.LNGDATEADD2(code, 40, 36556), name);
    assert.equal(m.LNGDATEDIFF(name, 1, 36556), m.LNGDATEDIFF2(code, 1, 36556), name);
    assert.equal(m.LNGDATEPART(name, 36556), m.LNGDATEPART2(code, 36556), name);
  }
});

describe('columns', () => {
  test('a view into a larger buffer, at any offset, and an empty column', () => {
    const buffer = new Int32Array([99, 36556, 36585, 99]);
    assert.deepEqual(m.columns.LNGDATEADD('m', 1, buffer.subarray(1, 3)), Int32Array.of(36585, 36614));
    const shorts = new Int16Array([7, 2000, 2, 29]);
    assert.deepEqual(m.columns.LNGDATESERIAL(shorts.subarray(1, 2), shorts.subarray(2, 3), shorts.subarray(3)), Int32Array.of(36585));
    assert.deepEqual(m.columns.LNGYEAR(new Int32Array(0)), new Int16Array(0));
  });

  test('a result is a copy, not a view of the module memory that the next call reuses', () => {
    const first = m.columns.LNGYEAR(Int32Array.of(36526));
    m.columns.LNGYEAR(Int32Array.of(1));
    assert.deepEqual(first, Int16Array.of(2000));
    assert.notEqual(first.buffer.byteLength, 0);
  });

  test('a column runs through a window of the module\'s memory, which no column length makes grow', () => {
    const before = m.memoryBytes();
    const count = 3_000_001; // 12 MB in, many times the window
    assert.ok(before < count * 4);
    const big = new Int32Array(count).fill(36526);
    big[count - 1] = m.MAXSERIAL;
    const moved = m.columns.LNGDATEADD2(m.Interval.DAY, 1, big);
    assert.equal(moved.length, count);
    assert.ok(moved.subarray(0, count - 1).every((s) => s === 36527));
    assert.equal(moved[count - 1], 0);
    assert.deepEqual(m.columns.LNGDATESERIAL(new Int16Array(count).fill(2000), 2, 29).subarray(count - 2), Int32Array.of(36585, 36585));
    assert.equal(m.memoryBytes(), before);
    assert.deepEqual(m.columns.LNGDATEPART('yyyy', Int32Array.of(36526)), Int32Array.of(2000));
  });

  test('what is no live typed array is refused, however it looks', () => {
    const rab = new ArrayBuffer(16, { maxByteLength: 64 });
    const fixed = new Int32Array(rab, 0, 4);
    const tracking = new Int32Array(rab, 12);
    rab.resize(8); // both views now reach past the buffer's end, and read as empty
    const real = Int32Array.of(36526, 36556);
    // Its prototype, its tag, its length and its buffer, but no typed array.
    const madeUp = Object.create(Int32Array.prototype, { length: { value: 2 } });
    const lookAlike = { [Symbol.toStringTag]: 'Int32Array', length: 2, buffer: real.buffer, byteOffset: 0, byteLength: 8 };
    // [call, message, why]
    const cases = [
      [() => m.columns.LNGYEAR(fixed), 'LNGYEAR: serials is a view beyond the end of its ArrayBuffer (resized to 8 bytes)',
        'a view of a resizable buffer shrunk below it'],
      [() => m.columns.LNGDATEADD('m', 1, tracking), 'LNGDATEADD: serials is a view beyond the end of its ArrayBuffer (resized to 8 bytes)',
        'a length-tracking view whose start is past the end'],
      [() => m.columns.LNGDATEDIFF2(1, real, fixed), 'LNGDATEDIFF2: serials2 is a view beyond the end of its ArrayBuffer (resized to 8 bytes)',
        'the second column'],
      [() => m.columns.LNGYEAR(madeUp), /^LNGYEAR: serials must be an Int32Array/, 'Object.create(Int32Array.prototype)'],
      [() => m.columns.LNGDATEADD2(2, lookAlike, real), /^LNGDATEADD2: numbers must be an Int32Array or an integer/,
        'an object with the tag and fields of one'],
    ];
    for (const [call, message, why] of cases) assert.throws(call, { name: 'TypeError', message }, why);
    // A typed array that says it is longer than it is answers for what it holds.
    class Boastful extends Int32Array {
      get length() { return 1000; }
    }
    assert.deepEqual(m.columns.LNGYEAR(Boastful.of(36526, 1)), Int16Array.of(2000, 1899));
    // A view of a resizable buffer that still holds it is a column like any other.
    assert.deepEqual(m.columns.LNGYEAR(new Int32Array(rab, 0, 2).fill(36526)), Int16Array.of(2000, 2000));
  });

  test('an empty column beside a longer one is a length mismatch, wherever it stands', () => {
    const empty = new Int32Array(0);
    const two = Int32Array.of(36526, 36527);
    const noShorts = new Int16Array(0);
    const twoShorts = Int16Array.of(2000, 2000);
    // [call, the lengths the message names]
    const cases = [
      [() => m.columns.LNGDATEADD2(1, empty, two), '0 and 2'],
      [() => m.columns.LNGDATEADD2(1, two, empty), '2 and 0'],
      [() => m.columns.LNGDATEADD('m', empty, two), '0 and 2'],
      [() => m.columns.LNGDATEDIFF2(3, empty, two), '0 and 2'],
      [() => m.columns.LNGDATEDIFF('d', two, empty), '2 and 0'],
      [() => m.columns.LNGDATESERIAL(noShorts, twoShorts, twoShorts), '0 and 2'],
      [() => m.columns.LNGDATESERIAL(twoShorts, 1, noShorts), '2 and 0'],
      [() => m.columns.LNGDATESERIAL(noShorts, 1, twoShorts), '0 and 2'],
    ];
    for (const [call, lengths] of cases)
      assert.throws(call, { name: 'RangeError', message: new RegExp(`: the columns differ in length \\(${lengths}\\)$`) }, lengths);
    assert.deepEqual(m.columns.LNGDATEADD2(1, empty, empty), new Int32Array(0));
  });

  // 2 GiB in, 3 GiB of module memory, 1 GiB out: too much for every run.
  const huge = process.env.MIRVAL16_JS_HUGE === '1';
  test('a column of 2 GiB: its byte count is no int32', { skip: !huge && 'set MIRVAL16_JS_HUGE=1 (needs 7 GB)' }, () => {
    const count = 2 ** 29 + 8; // 2 GiB + 32 bytes of int32
    const serials = new Int32Array(count).fill(36526);
    serials[count - 1] = m.MAXSERIAL;
    const years = m.columns.LNGYEAR(serials);
    assert.equal(years.length, count);
    assert.deepEqual([years[0], years[count - 1]], [2000, 9999]);
  });
});
