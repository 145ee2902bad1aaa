// rejected.mjs - the calls that must throw, each with the package's own
// message (naming the function, the argument and what it got), checked
// in node (arguments.test.mjs) and in headless chromium
// (browser.test.mjs) alike: an engine's own error, or one that a browser's
// conversions let through, fails a row.

// The texts of hosts/interval_names.h that the messages end with.
const NAMES = 'year, quarter, month, week, day, weekday, dayofyear (or their plurals), or the library\'s yyyy, q, ' +
  'm, ww, d, w, y (y is the day of year, w the weekday), in either case';
const CODES = 'use 1 (year), 2 (month), 3 (day), 4 (weekday), 5 (day of year), 6 (week) or 7 (quarter) (Interval), ' +
  'or in LNGDATEADD a name: ';
const INT32 = '-2147483648 .. 2147483647';
const INT16 = '-32768 .. 32767';

/** [call, 'ErrorName: message', what the row guards against] for the package's module m. */
export function rejectedCalls(m) {
  const I = m.Interval;
  const column = Int32Array.of(36526, 36556);
  // A column whose buffer was transferred away: it reads as length 0.
  const gone = Int32Array.of(36526, 36556);
  structuredClone(gone.buffer, { transfer: [gone.buffer] });
  const goneShort = new Int16Array(2);
  structuredClone(goneShort.buffer, { transfer: [goneShort.buffer] });
  const overlapping = Int32Array.of(36526, 36527, 36528);
  return [
    [() => m.LNGYEAR(2 ** 32 + 5), `RangeError: LNGYEAR: serial 4294967301 is outside ${INT32}`, 'x | 0 would take 2 ** 32 + 5 for 5'],
    [() => m.LNGYEAR(2 ** 31), `RangeError: LNGYEAR: serial 2147483648 is outside ${INT32}`, 'one past int32'],
    [() => m.LNGYEAR(-(2 ** 31) - 1), `RangeError: LNGYEAR: serial -2147483649 is outside ${INT32}`, 'one below int32'],
    [() => m.LNGYEAR(Infinity), `RangeError: LNGYEAR: serial Infinity is outside ${INT32}`, 'infinity is too wide'],
    [() => m.LNGYEAR(36526.5), 'TypeError: LNGYEAR: serial must be an integer, not a number 36526.5', 'a fraction would be truncated'],
    [() => m.LNGYEAR(NaN), 'TypeError: LNGYEAR: serial must be an integer, not a number NaN', 'NaN would be 0'],
    [() => m.LNGYEAR('36526'), 'TypeError: LNGYEAR: serial must be an integer, not a string "36526"', 'a string would be converted'],
    [() => m.LNGYEAR(36526n), 'TypeError: LNGYEAR: serial must be an integer, not a bigint 36526n', 'a bigint: the engine\'s "Cannot mix BigInt"'],
    [() => m.LNGDATESERIAL(2000n, 1, 1), 'TypeError: LNGDATESERIAL: year must be an integer, not a bigint 2000n', 'a bigint for an int16'],
    [() => m.LNGYEAR(null), 'TypeError: LNGYEAR: serial must be an integer, not null', 'null would be 0'],
    [() => m.LNGYEAR(undefined), 'TypeError: LNGYEAR: serial must be an integer, not nothing', 'a missing argument would be 0'],
    [() => m.LNGYEAR(), 'TypeError: LNGYEAR: serial must be an integer, not nothing', 'no argument at all'],
    [() => m.LNGYEAR(true), 'TypeError: LNGYEAR: serial must be an integer, not a boolean true', 'true would be 1'],
    [() => m.LNGYEAR(new Number(36526)), 'TypeError: LNGYEAR: serial must be an integer, not a Number object', 'a Number object'],
    [() => m.LNGYEAR(Symbol('s')), 'TypeError: LNGYEAR: serial must be an integer, not a symbol Symbol(s)', 'a symbol cannot be shown as text'],
    [() => m.LNGYEAR(() => 36526), 'TypeError: LNGYEAR: serial must be an integer, not a function', 'a function, not its source'],
    [() => m.LNGYEAR(Object.create(null)), 'TypeError: LNGYEAR: serial must be an integer, not an object', 'an object of no class'],
    [() => m.LNGDATESERIAL(32768, 1, 1), `RangeError: LNGDATESERIAL: year 32768 is outside ${INT16}`, 'a year past int16 would wrap to -32768'],
    [() => m.LNGDATESERIAL(2000, 65538, 1), `RangeError: LNGDATESERIAL: month 65538 is outside ${INT16}`, 'month 65538 would wrap to 2'],
    [() => m.LNGDATESERIAL(2000, 2, -32769), `RangeError: LNGDATESERIAL: day -32769 is outside ${INT16}`, 'a day below int16'],
    [() => m.LNGDATESERIAL(2000, 2.5, 1), 'TypeError: LNGDATESERIAL: month must be an integer, not a number 2.5', 'a fractional month'],
    [() => m.DATETOLONG({ year: 2000, month: 1 }), 'TypeError: DATETOLONG: day must be an integer, not nothing', 'a record without its day'],
    [() => m.DATETOLONG({ year: 2000, month: 1, day: 65567 }), `RangeError: DATETOLONG: day 65567 is outside ${INT16}`, 'a day that would wrap to 31'],
    [() => m.DATETOLONG(null), 'TypeError: DATETOLONG: the record must be an object { year, month, day }, not null', 'no record'],
    [() => m.DATETOLONG(36526), 'TypeError: DATETOLONG: the record must be an object { year, month, day }, not a number 36526', 'a serial for a record'],
    [() => m.LNGDATEADD2(0, 1, 36526), `RangeError: LNGDATEADD2: the interval code 0 names no interval; ${CODES}${NAMES}`, 'IV_NONE is no interval'],
    [() => m.LNGDATEADD2(8, 1, 36526), `RangeError: LNGDATEADD2: the interval code 8 names no interval; ${CODES}${NAMES}`, 'one past IV_QUARTER'],
    [() => m.LNGDATEADD2(65537, 1, 36526), `RangeError: LNGDATEADD2: code 65537 is outside ${INT16}`, 'a code that would wrap to IV_YEAR'],
    [() => m.LNGDATEDIFF2(-1, 1, 2), `RangeError: LNGDATEDIFF2: the interval code -1 names no interval; ${CODES.replace('LNGDATEADD', 'LNGDATEDIFF')}${NAMES}`, 'a negative code'],
    [() => m.LNGDATEPART2(1.5, 1), 'TypeError: LNGDATEPART2: code must be an integer, not a number 1.5', 'a fractional code'],
    [() => m.LNGDATEADD2(I.MONTH, 2 ** 31, 36526), `RangeError: LNGDATEADD2: number 2147483648 is outside ${INT32}`, 'a number past int32'],
    [() => m.LNGDATEDIFF2(I.DAY, 1, 2 ** 32 + 1), `RangeError: LNGDATEDIFF2: serial2 4294967297 is outside ${INT32}`, 'serial2 past int32'],
    [() => m.LNGDATEADD('mm', 1, 36526), `RangeError: LNGDATEADD: 'mm' names no interval; use ${NAMES}`, 'a name of no interval'],
    [() => m.LNGDATEDIFF(' m', 1, 2), `RangeError: LNGDATEDIFF: ' m' names no interval; use ${NAMES}`, 'a leading space counts outside an addition'],
    [() => m.LNGDATEPART('', 1), `RangeError: LNGDATEPART: '' names no interval; use ${NAMES}`, 'the empty name'],
    [() => m.LNGDATEPART('m\u0000', 1), `RangeError: LNGDATEPART: 'm\\x00' names no interval; use ${NAMES}`, 'a NUL inside the text'],
    [() => m.LNGDATEPART('m' + ' '.repeat(40000), 1), `RangeError: LNGDATEPART: 'm${' '.repeat(63)}...' names no interval; use ${NAMES}`, 'more bytes than the export reads'],
    // A browser's TextEncoder.encodeInto() converts what it is given to a
    // string: without the package's own check, ['m'] would be read as 'm'.
    [() => m.LNGDATEADD(['m'], 1, 36526), 'TypeError: LNGDATEADD: the interval must be a string, not an Array', 'an Array of one name'],
    [() => m.LNGDATEADD(new String('m'), 1, 36526), 'TypeError: LNGDATEADD: the interval must be a string, not a String object', 'a String object'],
    [() => m.LNGDATEDIFF(['d'], 1, 2), 'TypeError: LNGDATEDIFF: the interval must be a string, not an Array', 'an Array in a difference'],
    [() => m.LNGDATEPART({ toString: () => 'm' }, 1), 'TypeError: LNGDATEPART: the interval must be a string, not an Object', 'an object that converts to a name'],
    [() => m.columns.LNGDATEADD(['m'], 1, column), 'TypeError: LNGDATEADD: the interval must be a string, not an Array', 'an Array in a column function'],
    [() => m.columns.LNGDATEPART(new String('yyyy'), column), 'TypeError: LNGDATEPART: the interval must be a string, not a String object', 'a String object in a column function'],
    [() => m.LNGDATEADD(2, 1, 36526), 'TypeError: LNGDATEADD: the interval must be a string, not a number 2', 'a code for a name'],
    [() => m.LNGDATEADD(null, 1, 36526), 'TypeError: LNGDATEADD: the interval must be a string, not null', 'no name'],
    [() => m.LNGDATEADD(undefined, 1, 36526), 'TypeError: LNGDATEADD: the interval must be a string, not nothing', 'a name left out'],
    [() => m.columns.LNGYEAR([36526]), 'TypeError: LNGYEAR: serials must be an Int32Array, not an Array', 'a plain array is no Int32Array'],
    [() => m.columns.LNGYEAR(new Float64Array(1)), 'TypeError: LNGYEAR: serials must be an Int32Array, not a Float64Array', 'a Float64Array'],
    [() => m.columns.LNGYEAR(new Uint32Array(1)), 'TypeError: LNGYEAR: serials must be an Int32Array, not a Uint32Array', 'a Uint32Array would reach past int32'],
    [() => m.columns.LNGYEAR(), 'TypeError: LNGYEAR: serials must be an Int32Array, not nothing', 'no column'],
    [() => m.columns.LNGDATEPART('yyyy', 36526), 'TypeError: LNGDATEPART: serials must be an Int32Array, not a number 36526', 'one serial for a column'],
    [() => m.columns.LNGDATEADD('m', Int32Array.of(1, 2, 3), column), 'RangeError: LNGDATEADD: the columns differ in length (3 and 2)', 'columns of different lengths'],
    [() => m.columns.LNGDATEADD('m', 1, 36526), 'TypeError: LNGDATEADD: give at least one column (an Int32Array or Int16Array)', 'no column at all'],
    [() => m.columns.LNGDATEADD('m', 2 ** 31, column), `RangeError: LNGDATEADD: numbers 2147483648 is outside ${INT32}`, 'one number past int32'],
    [() => m.columns.LNGDATEADD('m', 1.5, column), 'TypeError: LNGDATEADD: numbers must be an integer, not a number 1.5', 'one fractional number'],
    [() => m.columns.LNGDATEADD('m', 36526n, column), 'TypeError: LNGDATEADD: numbers must be an Int32Array or an integer, not a bigint 36526n', 'one bigint number'],
    [() => m.columns.LNGDATEADD('mm', 1, column), `RangeError: LNGDATEADD: 'mm' names no interval; use ${NAMES}`, 'a name of no interval'],
    [() => m.columns.LNGDATEADD2(9, 1, column), `RangeError: LNGDATEADD2: the interval code 9 names no interval; ${CODES}${NAMES}`, 'an unknown code'],
    [() => m.columns.LNGDATEDIFF('d', column, [1, 2]), 'TypeError: LNGDATEDIFF: serials2 must be an Int32Array or an integer, not an Array', 'a plain array as serials2'],
    [() => m.columns.LNGDATEDIFF('d', gone, column), 'TypeError: LNGDATEDIFF: serials1 is a view of a detached ArrayBuffer (transferred away)', 'a detached column is gone, not of length 0'],
    [() => m.columns.LNGDATEADD('d', 1, gone), 'TypeError: LNGDATEADD: serials is a view of a detached ArrayBuffer (transferred away)', 'a detached column beside one number'],
    [() => m.columns.LNGYEAR(column, new Int32Array(2)), 'TypeError: LNGYEAR: out must be an Int16Array (or left out, for a new array), not an Int32Array', 'years are 16 bits: an Int32Array out would be half written'],
    [() => m.columns.LNGDATEADD('m', 1, column, new Uint32Array(2)), 'TypeError: LNGDATEADD: out must be an Int32Array (or left out, for a new array), not a Uint32Array', 'a Uint32Array out of another type'],
    [() => m.columns.LNGDATEPART('q', column, [0, 0]), 'TypeError: LNGDATEPART: out must be an Int32Array (or left out, for a new array), not an Array', 'a plain array is no out'],
    [() => m.columns.LNGDAY(column, null), 'TypeError: LNGDAY: out must be an Int16Array (or left out, for a new array), not null', 'null is no out, nor a call for a new array'],
    [() => m.columns.LNGMONTH(column, Object.create(Int16Array.prototype)), 'TypeError: LNGMONTH: out must be an Int16Array (or left out, for a new array), not an Int16Array', 'an object that only pretends to be an Int16Array'],
    [() => m.columns.LNGDATEDIFF2(I.DAY, column, 1, new Int32Array(3)), 'RangeError: LNGDATEDIFF2: out holds 3 elements, the columns 2', 'an out longer than the columns'],
    [() => m.columns.LNGDATESERIAL(Int16Array.of(2000, 2001), 2, 29, new Int32Array(1)), 'RangeError: LNGDATESERIAL: out holds 1 elements, the columns 2', 'an out shorter than the columns would be written past'],
    [() => m.columns.LNGDATEADD2(I.DAY, Int32Array.of(), Int32Array.of(), new Int32Array(1)), 'RangeError: LNGDATEADD2: out holds 1 elements, the columns 0', 'empty columns and an out of one'],
    [() => m.columns.LNGYEAR(column, goneShort), 'TypeError: LNGYEAR: out is a view of a detached ArrayBuffer (transferred away)', 'a detached out reads as length 0'],
    [() => m.columns.LNGDATEADD('d', 1, overlapping.subarray(0, 2), overlapping.subarray(1, 3)), 'RangeError: LNGDATEADD: out overlaps serials (bytes 4 .. 12 and 0 .. 8 of one buffer); give the same array, or one that shares no byte with it', 'out past an input in its buffer: later pieces would read answers'],
    [() => m.columns.LNGDATEADD2(I.DAY, overlapping.subarray(1, 3), overlapping.subarray(0, 2), overlapping.subarray(0, 2)), 'RangeError: LNGDATEADD2: out overlaps numbers (bytes 0 .. 8 and 4 .. 12 of one buffer); give the same array, or one that shares no byte with it', 'out the same as serials but overlapping numbers'],
    [() => m.columns.LNGYEAR(column, new Int16Array(column.buffer, 0, 2)), 'RangeError: LNGYEAR: out overlaps serials (bytes 0 .. 4 and 0 .. 8 of one buffer); give the same array, or one that shares no byte with it', 'years written over the serials of the same bytes'],
    [() => m.columns.LNGDATESERIAL(column, 1, 1), 'TypeError: LNGDATESERIAL: years must be an Int16Array or an integer, not an Int32Array', 'years are an Int16Array'],
    [() => m.columns.LNGDATESERIAL(Int16Array.of(2000), 40000, 1), `RangeError: LNGDATESERIAL: months 40000 is outside ${INT16}`, 'one month past int16'],
    [() => m.serialOfDate('2000-01-01'), 'TypeError: serialOfDate: date must be a Date, not a string "2000-01-01"', 'a text for a Date'],
    [() => m.serialOfDate(), 'TypeError: serialOfDate: date must be a Date, not nothing', 'no Date'],
    [() => m.serialOfDate(new Date('x')), 'RangeError: serialOfDate: date is an invalid Date (its time is NaN), which names no day', 'an invalid Date is no day, not serial 0'],
    [() => m.serialOfText(36526), 'TypeError: serialOfText: text must be a string, not a number 36526', 'a serial for a text'],
    [() => m.dateOfSerial(2 ** 31), `RangeError: dateOfSerial: serial 2147483648 is outside ${INT32}`, 'a serial past int32'],
    [() => m.textOfSerial(0.5), 'TypeError: textOfSerial: serial must be an integer, not a number 0.5', 'a fractional serial'],
    [() => m.textOfSerial('1'.repeat(50)), `TypeError: textOfSerial: serial must be an integer, not a string "${'1'.repeat(40)}"... of 50 characters`, 'a long text is cut'],
  ];
}

/** The rows of rejectedCalls(m) that do not throw their message: a text for each, none when all do. */
export function wrongRejections(m) {
  const wrong = [];
  for (const [call, expected, why] of rejectedCalls(m)) {
    let shown;
    try {
      shown = `no error, the answer ${String(call())}`;
    } catch (error) {
      shown = `${error?.name}: ${error?.message}`;
    }
    if (shown !== expected) wrong.push(`${why}:\n  got    ${shown}\n  wanted ${expected}`);
  }
  return wrong;
}
