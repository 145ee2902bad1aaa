// checks.mjs - the module's answers against the native library's, run in
// node (sweep.test.mjs) and in headless chromium
// (browser.test.mjs) alike.  Each check is { name, run(m, reference) }:
// m is the package's module after init(), reference(functionName,
// interval, rows) the native answers (tests/support/reference.c) of an Int32Array of
// argument rows; a check throws at the first difference.

const INT32_LEAST = -2147483648;
const INT32_MOST = 2147483647;
const MAXSERIAL = 2958465;
const LASTSERIAL = 9999999;
const CODES = [1, 2, 3, 4, 5, 6, 7]; // Interval.YEAR .. Interval.QUARTER
const LIBRARY_STRINGS = { 1: 'yyyy', 2: 'm', 3: 'd', 4: 'w', 5: 'y', 6: 'ww', 7: 'q' };

// Every serial of the range and far beyond it on both sides (the dates up
// to 29279-01-23 that LONGTODATE converts, negatives), and the serials at
// both ends of int32, in pieces of CHUNK serials (which bounds the memory
// that a check holds at once, in the browser too).
const BEYOND = 70000;
const AT_THE_ENDS = 4096;
const CHUNK = 1 << 20;
const STRETCHES = [
  [INT32_LEAST, INT32_LEAST + AT_THE_ENDS - 1],
  [-BEYOND, LASTSERIAL + BEYOND],
  [INT32_MOST - AT_THE_ENDS + 1, INT32_MOST],
];
function* serialChunks() {
  for (const [first, last] of STRETCHES) {
    for (let start = first; start <= last; start += CHUNK) {
      const count = Math.min(CHUNK, last - start + 1);
      const chunk = new Int32Array(count);
      for (let i = 0; i < count; ++i) chunk[i] = start + i;
      yield chunk;
    }
  }
}

// A pseudo-random int32 of i (a multiplicative hash, Knuth's 2654435761).
function scramble(i) {
  return Math.imul(i ^ 0x5bd1e995, 2654435761) ^ (i >>> 7);
}

// Rows of argument columns, interleaved as the reference program reads them.
function rows(...columns) {
  const width = columns.length;
  const count = columns[0].length;
  const out = new Int32Array(count * width);
  for (let c = 0; c < width; ++c) {
    const column = columns[c];
    for (let i = 0; i < count; ++i) out[i * width + c] = column[i];
  }
  return out;
}

// Column c of rows of the given width.
function column(answers, width, c) {
  const out = new Int32Array(answers.length / width);
  for (let i = 0; i < out.length; ++i) out[i] = answers[i * width + c];
  return out;
}

function describeRow(inputs, i) {
  return inputs.map(([name, values]) => `${name} ${values[i]}`).join(', ');
}

// got[i] === expected[i] for every i, else an error naming the first
// difference and how many there are.
function same(what, got, expected, inputs) {
  if (got.length !== expected.length) throw new Error(`${what}: ${got.length} answers for ${expected.length}`);
  let first = -1;
  let differences = 0;
  for (let i = 0; i < got.length; ++i) {
    if (got[i] !== expected[i]) {
      if (first < 0) first = i;
      ++differences;
    }
  }
  if (differences > 0)
    throw new Error(`${what}: ${differences} differences; the first at ${describeRow(inputs, first)}: ` +
      `${got[first]} where the library answers ${expected[first]}`);
}

// call(i) for every i of count, as an Int32Array.
function each(count, call) {
  const out = new Int32Array(count);
  for (let i = 0; i < count; ++i) out[i] = call(i);
  return out;
}

// The grids of the other hosts' tests (python/tests/test_exports_interval.py):
// serials dense at the edges of the range, numbers that reach just to or
// just past them.
function gridSerials() {
  const values = new Set([INT32_LEAST, INT32_LEAST + 1, -MAXSERIAL, -1, 0, 1, 2, 59, 60, 61, 366, 367, 36525,
    36526, 36585, MAXSERIAL - 365, MAXSERIAL - 31, MAXSERIAL - 1, MAXSERIAL, MAXSERIAL + 1, LASTSERIAL - 1,
    LASTSERIAL, LASTSERIAL + 1, INT32_MOST - 1, INT32_MOST]);
  for (let s = -3; s < 40; ++s) values.add(s);
  for (let s = 1; s <= MAXSERIAL; s += 2017) values.add(s); // every year, a different day of each
  for (let s = MAXSERIAL + 1; s <= LASTSERIAL + 1; s += 104729) values.add(s);
  for (let s = MAXSERIAL - 40; s < MAXSERIAL + 40; ++s) values.add(s);
  for (let s = LASTSERIAL - 5; s < LASTSERIAL + 5; ++s) values.add(s);
  return Int32Array.from([...values].sort((a, b) => a - b));
}

function gridNumbers() {
  const values = new Set([INT32_LEAST, INT32_LEAST + 1, INT32_MOST - 1, INT32_MOST]);
  for (let n = -40; n <= 40; ++n) values.add(n);
  // 97200 months from 1899-12-31 is 9999-12-31, 2958464 days from serial 1 is MAXSERIAL.
  for (const k of [97199, 97200, 97201, 32400, 8100, 8101, 338400, MAXSERIAL - 1, MAXSERIAL, MAXSERIAL + 1,
    LASTSERIAL, 2 ** 30, 422638]) {
    values.add(k);
    values.add(-k);
  }
  return Int32Array.from([...values].sort((a, b) => a - b));
}

// Every pair (a[i], b[j]), as two columns.
function pairs(a, b) {
  const first = new Int32Array(a.length * b.length);
  const second = new Int32Array(a.length * b.length);
  let k = 0;
  for (const x of a) for (const y of b) { first[k] = x; second[k] = y; ++k; }
  return [first, second];
}

// Spellings of interval names, and what the string export makes of the
// library's string each names (null: the text names no interval).
const SPELLINGS = [
  ['yyyy', 'yyyy'], ['YYYY', 'yyyy'], ['YyYy', 'yyyy'], ['q', 'q'], ['Q', 'q'], ['m', 'm'], ['M', 'm'],
  ['d', 'd'], ['D', 'd'], ['w', 'w'], ['W', 'w'], ['y', 'y'], ['Y', 'y'], ['ww', 'ww'], ['wW', 'ww'],
  ['m ', 'm'], ['ww   ', 'ww'], ['m' + ' '.repeat(40), 'm'],
  ['year', 'yyyy'], ['Years', 'yyyy'], ['quarter', 'q'], ['QUARTERS', 'q'], ['month', 'm'], ['months', 'm'],
  ['week', 'ww'], ['weeks', 'ww'], ['day', 'd'], ['days', 'd'], ['weekday', 'w'], ['weekdays', 'w'],
  ['dayofyear', 'y'], ['DaysOfYear', 'y'], ['month ', 'm'],
  ['mm', null], ['', null], [' ', null], ['yy', null], ['yyy', null], ['yyyyy', null], ['www', null],
  ['h', null], ['n', null], ['s', null], ['m\t', null], ['\tm', null], ['é', null], ['ｍ', null],
  ['mon', null], ['day of year', null], ['m\u0000', null], ['daysofyears', null],
];
// Leading spaces count only in an addition.
const LEADING = [[' m', 'm'], ['  yyyy ', 'yyyy'], [' month', 'm']];

// ---- Every column function with each of its arguments a column or one
// value, against the per-call function element by element.  The columns
// hold a different value in every element (and run past three of the
// kernels' blocks of 64), so that a kernel that reads one argument with
// another's step, or one value where a column is due, answers otherwise.
const PATTERN_LENGTH = 200;

// A column of PATTERN_LENGTH values of ArrayType, value(i) each.
function patternColumn(ArrayType, value) {
  return ArrayType.from({ length: PATTERN_LENGTH }, (_, i) => value(i));
}

// Each argument of a column function: [its name, a column of it, one value
// of it, how the per-call function reads element i of either].
function patternArguments(argumentsOf) {
  return argumentsOf.map(([name, column, one]) => ({ name, column, one }));
}

// Every choice of column or one value for each argument, as
// [arguments of the call, element i of each, a label]; all-one-value
// choices are left out (a column function needs a column).
function* patterns(argumentsOf) {
  const count = argumentsOf.length;
  for (let mask = 1; mask < 1 << count; ++mask) {
    const call = [];
    const element = [];
    const label = [];
    for (let k = 0; k < count; ++k) {
      const { name, column, one } = argumentsOf[k];
      const isColumn = (mask >> k) & 1;
      call.push(isColumn ? column : one);
      element.push(isColumn ? (i) => column[i] : () => one);
      label.push(isColumn ? `${name}[]` : `${name} ${one}`);
    }
    yield [call, element, label.join(', ')];
  }
}

const patternSerials = patternColumn(Int32Array, (i) => (i % 50 === 7 ? -i : 36526 + i * 397 - (i % 3) * 5000));
const patternOthers = patternColumn(Int32Array, (i) => (i % 61 === 3 ? MAXSERIAL + i : 40000 + i * 1231));
const patternNumbers = patternColumn(Int32Array, (i) => (i % 40 === 11 ? 2 ** 31 - 1 - i : i * 7 - 600));
// Years, months and days that are each valid on their own but whose
// combinations are often not (day 29 .. 31 of a short month, February 29),
// so that a day read as a month, or a month as a day, shows.
const patternYears = patternColumn(Int16Array, (i) => 1899 + ((i * 37) % 8200));
const patternMonths = patternColumn(Int16Array, (i) => 1 + ((i * 5) % 12));
const patternDays = patternColumn(Int16Array, (i) => 1 + ((i * 11) % 31));

// The type of a column function's answers.
function resultTypeOf(functionName) {
  return /^LNG(YEAR|MONTH|DAY)$/.test(functionName) ? Int16Array : Int32Array;
}

// [function, its per-call twin, its leading interval argument, the column
// arguments]
function patternCases(m) {
  const cases = [];
  for (const code of CODES) {
    cases.push([`LNGDATEADD2(${code})`, (...a) => m.columns.LNGDATEADD2(code, ...a), (...a) => m.LNGDATEADD2(code, ...a),
      patternArguments([['numbers', patternNumbers, 13], ['serials', patternSerials, 36556]])]);
    cases.push([`LNGDATEDIFF2(${code})`, (...a) => m.columns.LNGDATEDIFF2(code, ...a), (...a) => m.LNGDATEDIFF2(code, ...a),
      patternArguments([['serials1', patternSerials, 36526], ['serials2', patternOthers, 45000]])]);
    cases.push([`LNGDATEPART2(${code})`, (...a) => m.columns.LNGDATEPART2(code, ...a), (...a) => m.LNGDATEPART2(code, ...a),
      patternArguments([['serials', patternSerials, null]])]);
    const name = LIBRARY_STRINGS[code];
    cases.push([`LNGDATEADD('${name}')`, (...a) => m.columns.LNGDATEADD(name, ...a), (...a) => m.LNGDATEADD(name, ...a),
      patternArguments([['numbers', patternNumbers, -5], ['serials', patternOthers, 36585]])]);
    cases.push([`LNGDATEDIFF('${name}')`, (...a) => m.columns.LNGDATEDIFF(name, ...a), (...a) => m.LNGDATEDIFF(name, ...a),
      patternArguments([['serials1', patternOthers, 2958465], ['serials2', patternSerials, 1]])]);
    cases.push([`LNGDATEPART('${name}')`, (...a) => m.columns.LNGDATEPART(name, ...a), (...a) => m.LNGDATEPART(name, ...a),
      patternArguments([['serials', patternOthers, null]])]);
  }
  for (const name of ['LNGYEAR', 'LNGMONTH', 'LNGDAY'])
    cases.push([name, m.columns[name], m[name], patternArguments([['serials', patternSerials, null]])]);
  cases.push(['LNGDATESERIAL', m.columns.LNGDATESERIAL, m.LNGDATESERIAL, patternArguments([
    ['years', patternYears, 2000], ['months', patternMonths, 2], ['days', patternDays, 29]])]);
  return cases;
}

// ---- Lengths and offsets: every length up to three blocks of the
// kernels (64 elements) and a few past, at every offset of a view within
// its buffer up to four elements, and lengths at the window's seams (the
// pieces of 16384 elements that mirval16.js runs through the module's
// memory), each element's answer the per-call function's.
const BLOCK = 64;
const WINDOW = 16384;
const SEAM_LENGTHS = [WINDOW - 1, WINDOW, WINDOW + 1, 2 * WINDOW + BLOCK - 1, 3 * WINDOW + 5];

// The column functions of one column of serials (and one number beside
// it), with their per-call twins; each takes an out array after the
// column.
function singleColumnCases(m) {
  return [
    ['LNGYEAR', (s, out) => m.columns.LNGYEAR(s, out), (x) => m.LNGYEAR(x)],
    ['LNGMONTH', (s, out) => m.columns.LNGMONTH(s, out), (x) => m.LNGMONTH(x)],
    ['LNGDAY', (s, out) => m.columns.LNGDAY(s, out), (x) => m.LNGDAY(x)],
    ['LNGDATEPART2(week)', (s, out) => m.columns.LNGDATEPART2(6, s, out), (x) => m.LNGDATEPART2(6, x)],
    ['LNGDATEPART2(day of year)', (s, out) => m.columns.LNGDATEPART2(5, s, out), (x) => m.LNGDATEPART2(5, x)],
    ['LNGDATEADD2(month, 1)', (s, out) => m.columns.LNGDATEADD2(2, 1, s, out), (x) => m.LNGDATEADD2(2, 1, x)],
    ['LNGDATEADD2(year, column)', (s, out) => m.columns.LNGDATEADD2(1, s, s, out), (x) => m.LNGDATEADD2(1, x, x)],
    ['LNGDATEDIFF2(month)', (s, out) => m.columns.LNGDATEDIFF2(2, s, s.map((x) => x ^ 0x5555), out),
      (x) => m.LNGDATEDIFF2(2, x, x ^ 0x5555)],
  ];
}

// Serials of the month-ends and leap days, where each element's answer
// differs from its neighbours'.
function lengthSerials(count) {
  return Int32Array.from({ length: count }, (_, i) => (i % 97 === 5 ? 0 : 36556 + ((i * 1021) % 3000000)));
}

export const checks = [
  {
    name: 'every column function with each argument a column or one value, into a new array, into out and into an input, against the per-call function',
    async run(m) {
      for (const [functionName, byColumn, perCall, argumentsOf] of patternCases(m)) {
        for (const [call, element, label] of patterns(argumentsOf)) {
          if (call.some((argument) => argument === null)) continue; // a column only
          const got = byColumn(...call);
          const expected = each(PATTERN_LENGTH, (i) => perCall(...element.map((at) => at(i))));
          const rowsOf = [['element', each(PATTERN_LENGTH, (i) => i)]];
          same(`columns.${functionName}(${label})`, got, expected, rowsOf);
          // The same into out, which holds something else in every
          // element beforehand, and into an input of the answer's type
          // given as out as well (the answers replace it).
          const ResultType = resultTypeOf(functionName);
          const out = ResultType.from(expected, (answer) => answer ^ 0x2a5);
          const returned = byColumn(...call, out);
          if (returned !== out) throw new Error(`columns.${functionName}(${label}, out) returned another array than out`);
          same(`columns.${functionName}(${label}, out)`, out, expected, rowsOf);
          call.forEach((argument, k) => {
            if (!(argument instanceof ResultType)) return;
            const inPlace = argument.slice();
            const withInPlace = call.map((other, j) => (j === k ? inPlace : other));
            if (byColumn(...withInPlace, inPlace) !== inPlace)
              throw new Error(`columns.${functionName}(${label}) into argument ${k}: another array returned`);
            same(`columns.${functionName}(${label}) into argument ${k}`, inPlace, expected, rowsOf);
          });
        }
      }
    },
  },
  {
    name: 'every length up to three blocks, at every offset, and at the seams of the window, into a new array and into out',
    async run(m) {
      const lengths = [];
      for (let length = 0; length <= 3 * BLOCK + 2; ++length) lengths.push(length);
      const longest = SEAM_LENGTHS[SEAM_LENGTHS.length - 1];
      const OFFSETS = 4;
      const all = lengthSerials(longest + OFFSETS + 2);
      for (const [functionName, byColumn, perCall] of singleColumnCases(m)) {
        for (let offset = 0; offset < OFFSETS; ++offset) {
          for (const length of offset === 0 ? [...lengths, ...SEAM_LENGTHS] : lengths) {
            // A view into the middle of a buffer: the elements around it
            // must not be read (they would change the answers) nor written.
            const buffer = all.slice(0, offset + length + 2);
            const view = new Int32Array(buffer.buffer, offset * 4, length);
            const before = buffer.slice();
            const got = byColumn(view);
            if (got.length !== length) throw new Error(`columns.${functionName}: ${got.length} answers for ${length}`);
            const expected = each(length, (i) => perCall(view[i]));
            same(`columns.${functionName} of ${length} at offset ${offset}`, got, expected, [['serial', view]]);
            same(`columns.${functionName} wrote into its input`, buffer, before, [['serial', buffer]]);
            // Into out, a view at the same offset in a buffer of the
            // answer's type: its neighbours must be left as they were.
            const ResultType = got.constructor;
            const outBuffer = new ResultType(offset + length + 2).fill(-7);
            const out = outBuffer.subarray(offset, offset + length);
            if (byColumn(view, out) !== out) throw new Error(`columns.${functionName} of ${length}: out not returned`);
            same(`columns.${functionName} of ${length} at offset ${offset} into out`, out, expected, [['serial', view]]);
            const around = [...outBuffer.subarray(0, offset), ...outBuffer.subarray(offset + length)];
            if (around.some((value) => value !== -7))
              throw new Error(`columns.${functionName} of ${length} at offset ${offset} wrote beside out: ${around}`);
          }
        }
      }
    },
  },

  {
    name: 'LNGYEAR, LNGMONTH, LNGDAY and LNGDATEPART2 of every serial, per call and by column',
    async run(m, reference) {
      for (const s of serialChunks()) await this.chunk(m, reference, s);
    },
    async chunk(m, reference, s) {
      const inputs = [['serial', s]];
      for (const name of ['LNGYEAR', 'LNGMONTH', 'LNGDAY']) {
        const expected = await reference(name, null, s);
        same(`columns.${name}`, m.columns[name](s), expected, inputs);
        const call = m[name];
        same(name, each(s.length, (i) => call(s[i])), expected, inputs);
      }
      for (const code of CODES) {
        const expected = await reference('LNGDATEPART2', String(code), s);
        same(`columns.LNGDATEPART2(${code})`, m.columns.LNGDATEPART2(code, s), expected, inputs);
        same(`LNGDATEPART2(${code})`, each(s.length, (i) => m.LNGDATEPART2(code, s[i])), expected, inputs);
        // The module's table against the string export's own reading.
        const text = LIBRARY_STRINGS[code].toUpperCase();
        const byString = await reference('LNGDATEPART', text, s);
        same(`columns.LNGDATEPART(${text})`, m.columns.LNGDATEPART(text, s), byString, inputs);
        same(`LNGDATEPART(${text})`, each(s.length, (i) => m.LNGDATEPART(text, s[i])), byString, inputs);
      }
    },
  },
  {
    name: 'LONGTODATE and LNGMDYPARTS of every serial',
    async run(m, reference) {
      for (const s of serialChunks()) await this.chunk(m, reference, s);
    },
    async chunk(m, reference, s) {
      const inputs = [['serial', s]];
      const toDate = await reference('LONGTODATE', null, s);
      const fields = ['year', 'month', 'day', 'weekday'];
      const got = fields.map(() => new Int32Array(s.length));
      for (let i = 0; i < s.length; ++i) {
        const record = m.LONGTODATE(s[i]);
        for (let f = 0; f < 4; ++f) got[f][i] = record[fields[f]];
      }
      for (let f = 0; f < 4; ++f) same(`LONGTODATE().${fields[f]}`, got[f], column(toDate, 5, f + 1), inputs);

      const parts = await reference('LNGMDYPARTS', null, s);
      const names = ['flag', 'month', 'day', 'year'];
      const split = names.map(() => new Int32Array(s.length));
      for (let i = 0; i < s.length; ++i) {
        const answer = m.LNGMDYPARTS(s[i]);
        for (let f = 0; f < 4; ++f) split[f][i] = answer[names[f]];
      }
      for (let f = 0; f < 4; ++f) same(`LNGMDYPARTS().${names[f]}`, split[f], column(parts, 4, f), inputs);
    },
  },
  {
    name: 'LNGDATEADD2 on every serial, per call, by column and with one number for the column',
    async run(m, reference) {
      for (const s of serialChunks()) await this.chunk(m, reference, s);
    },
    async chunk(m, reference, s) {
      // Mostly numbers within a few years, every 16th any int32.
      const numbers = each(s.length, (i) => (i % 16 === 0 ? scramble(s[i]) : (scramble(s[i]) % 2001)));
      const inputs = [['number', numbers], ['serial', s]];
      const ones = new Int32Array(s.length).fill(1);
      for (const code of CODES) {
        const expected = await reference('LNGDATEADD2', String(code), rows(numbers, s));
        same(`columns.LNGDATEADD2(${code})`, m.columns.LNGDATEADD2(code, numbers, s), expected, inputs);
        same(`LNGDATEADD2(${code})`, each(s.length, (i) => m.LNGDATEADD2(code, numbers[i], s[i])), expected, inputs);
        const plusOne = await reference('LNGDATEADD2', String(code), rows(ones, s));
        same(`columns.LNGDATEADD2(${code}, 1)`, m.columns.LNGDATEADD2(code, 1, s), plusOne, [['serial', s]]);
      }
    },
  },
  {
    name: 'LNGDATEDIFF2 from every serial, per call, by column and from one serial for the column',
    async run(m, reference) {
      for (const s of serialChunks()) await this.chunk(m, reference, s);
    },
    async chunk(m, reference, s) {
      // Mostly a partner within a year or so, every 8th any int32.
      const others = each(s.length, (i) => (i % 8 === 0 ? scramble(s[i]) : (s[i] + (scramble(s[i]) % 400)) | 0));
      const inputs = [['serial1', s], ['serial2', others]];
      const firsts = new Int32Array(s.length).fill(36526);
      for (const code of CODES) {
        const expected = await reference('LNGDATEDIFF2', String(code), rows(s, others));
        same(`columns.LNGDATEDIFF2(${code})`, m.columns.LNGDATEDIFF2(code, s, others), expected, inputs);
        same(`LNGDATEDIFF2(${code})`, each(s.length, (i) => m.LNGDATEDIFF2(code, s[i], others[i])), expected, inputs);
        const from2000 = await reference('LNGDATEDIFF2', String(code), rows(firsts, s));
        same(`columns.LNGDATEDIFF2(${code}, 36526)`, m.columns.LNGDATEDIFF2(code, 36526, s), from2000, [['serial2', s]]);
      }
    },
  },
  {
    name: 'DATETOLONG and LNGDATESERIAL over years, months and days, per call and by column',
    async run(m, reference) {
      const years = [-32768, -1, 0, 1, 32767];
      for (let y = 1890; y <= 10010; ++y) years.push(y);
      const months = [-32768, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 32767];
      const days = [-32768, -1, 32767];
      for (let d = 0; d <= 33; ++d) days.push(d);
      const count = years.length * months.length * days.length;
      const y = new Int16Array(count);
      const mo = new Int16Array(count);
      const d = new Int16Array(count);
      let k = 0;
      for (const year of years) for (const month of months) for (const day of days) {
        y[k] = year; mo[k] = month; d[k] = day; ++k;
      }
      const inputs = [['year', y], ['month', mo], ['day', d]];
      const argumentRows = rows(y, mo, d);
      const byRecord = await reference('DATETOLONG', null, argumentRows);
      same('DATETOLONG', each(count, (i) => m.DATETOLONG({ year: y[i], month: mo[i], day: d[i] })), byRecord, inputs);
      const byParts = await reference('LNGDATESERIAL', null, argumentRows);
      same('LNGDATESERIAL', each(count, (i) => m.LNGDATESERIAL(y[i], mo[i], d[i])), byParts, inputs);
      same('columns.LNGDATESERIAL', m.columns.LNGDATESERIAL(y, mo, d), byParts, inputs);
      const february29 = await reference('LNGDATESERIAL', null, rows(y, new Int16Array(count).fill(2), new Int16Array(count).fill(29)));
      same('columns.LNGDATESERIAL(years, 2, 29)', m.columns.LNGDATESERIAL(y, 2, 29), february29, inputs);
    },
  },
  {
    name: 'LNGDATEADD2 over the grid of codes, numbers and serials',
    async run(m, reference) {
      const [numbers, s] = pairs(gridNumbers(), gridSerials().filter((_, i) => i % 3 === 0));
      const inputs = [['number', numbers], ['serial', s]];
      let answered = 0;
      for (const code of CODES) {
        const expected = await reference('LNGDATEADD2', String(code), rows(numbers, s));
        same(`columns.LNGDATEADD2(${code})`, m.columns.LNGDATEADD2(code, numbers, s), expected, inputs);
        same(`LNGDATEADD2(${code})`, each(s.length, (i) => m.LNGDATEADD2(code, numbers[i], s[i])), expected, inputs);
        answered += expected.filter((x) => x !== 0).length;
      }
      if (answered === 0) throw new Error('the grid reached no date');
    },
  },
  {
    name: 'LNGDATEDIFF2 over the grid of codes and pairs of serials',
    async run(m, reference) {
      const edges = gridSerials().filter((_, i) => i % 2 === 0);
      const [first, second] = pairs(edges, edges);
      const inputs = [['serial1', first], ['serial2', second]];
      for (const code of CODES) {
        const expected = await reference('LNGDATEDIFF2', String(code), rows(first, second));
        same(`columns.LNGDATEDIFF2(${code})`, m.columns.LNGDATEDIFF2(code, first, second), expected, inputs);
        same(`LNGDATEDIFF2(${code})`, each(first.length, (i) => m.LNGDATEDIFF2(code, first[i], second[i])), expected, inputs);
      }
    },
  },
  {
    name: 'interval names as the string exports read the library string each names',
    async run(m, reference) {
      const s = gridSerials();
      const reversed = s.slice().reverse();
      const uses = [
        ['LNGDATEADD', (name) => m.columns.LNGDATEADD(name, 1, s), (text) => reference('LNGDATEADD', text, rows(new Int32Array(s.length).fill(1), s))],
        ['LNGDATEDIFF', (name) => m.columns.LNGDATEDIFF(name, s, reversed), (text) => reference('LNGDATEDIFF', text, rows(s, reversed))],
        ['LNGDATEPART', (name) => m.columns.LNGDATEPART(name, s), (text) => reference('LNGDATEPART', text, s)],
      ];
      for (const [functionName, byModule, byExport] of uses) {
        const spellings = functionName === 'LNGDATEADD' ? [...SPELLINGS, ...LEADING] : [...SPELLINGS, ...LEADING.map(([name]) => [name, null])];
        for (const [name, libraryString] of spellings) {
          let got;
          try {
            got = byModule(name);
          } catch (error) {
            if (!(error instanceof RangeError) || libraryString !== null)
              throw new Error(`${functionName}(${JSON.stringify(name)}): ${error}`);
            continue;
          }
          if (libraryString === null) throw new Error(`${functionName}(${JSON.stringify(name)}) named an interval`);
          same(`${functionName}(${JSON.stringify(name)})`, got, await byExport(libraryString), [['serial', s]]);
          if (name.trim().toLowerCase() === libraryString) {
            // The library's own strings: the export reads them the same way.
            same(`${functionName}(${JSON.stringify(name)}) by the export`, got, await byExport(name), [['serial', s]]);
          }
        }
      }
    },
  },
];
