// The JavaScript examples of the docs (docs/javascript.md, README.md):
// every fenced block marked <!-- example: js --> runs, each page's blocks
// in order as one module, against the built package.  A line that ends in
// "// → VALUE" is checked: its expression (or the variable that it
// declares) must show as VALUE (util.inspect, on one line); "// → throws
// RangeError: TEXT" wants that error, its message starting with TEXT.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { nodeEntry } from './support.mjs';

const source = fileURLToPath(new URL('../../', import.meta.url));
// Pages and the fewest checked lines each must hold (none: an example lost).
const PAGES = { 'docs/javascript.md': 10 };
const MARKER = /^<!--\s*example:\s*js\s*-->\s*$/;
const CHECKED = /^(\s*)(.*?);?\s*\/\/ → (.*)$/;
const DECLARATION = /^(?:const|let)\s+([A-Za-z_$][\w$]*)\s*=\s*/;

const scratch = mkdtempSync(join(tmpdir(), 'mirval16-docs-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

// The modules of a page's blocks, in order, and how many lines they check.
// Each block is a module of its own (each has its imports); they share the
// package's module, so init() in the first holds for the rest.
function modulesOf(page) {
  const lines = readFileSync(join(source, page), 'utf8').split('\n');
  const modules = [];
  let count = 0;
  for (let i = 0; i < lines.length; ++i) {
    if (!MARKER.test(lines[i])) continue;
    if (!/^```js\s*$/.test(lines[i + 1] ?? '')) throw new Error(`${page}:${i + 1}: a js marker needs a \`\`\`js block right below it`);
    const out = ['const { check, checkThrows } = globalThis.docs;'];
    for (let j = i + 2; j < lines.length && !/^```\s*$/.test(lines[j]); ++j) {
      const where = JSON.stringify(`${page}:${j + 1}`);
      const line = lines[j].replace(/from 'mirval16'/, `from ${JSON.stringify(nodeEntry)}`);
      const checkedLine = CHECKED.exec(line);
      if (checkedLine === null) { out.push(line); continue; }
      const [, indent, code, expected] = checkedLine;
      ++count;
      const declared = DECLARATION.exec(code);
      if (expected.startsWith('throws ')) {
        out.push(`${indent}checkThrows(${where}, () => (${code}), ${JSON.stringify(expected.slice('throws '.length))});`);
      } else if (declared) {
        out.push(`${indent}${code};`, `${indent}check(${where}, ${declared[1]}, ${JSON.stringify(expected)});`);
      } else {
        out.push(`${indent}check(${where}, (${code}), ${JSON.stringify(expected)});`);
      }
    }
    modules.push(out.join('\n'));
  }
  return { modules, count };
}

const DRIVER = `
import { inspect } from 'node:util';
import { pathToFileURL } from 'node:url';
let checked = 0;
const failures = [];
const shown = (value) => inspect(value, { breakLength: Infinity });
globalThis.docs = {
  check(where, value, expected) {
    ++checked;
    if (shown(value) !== expected) failures.push(\`\${where}: \${shown(value)}, not \${expected}\`);
  },
  checkThrows(where, run, expected) {
    ++checked;
    try { run(); failures.push(\`\${where}: no error, not \${expected}\`); }
    catch (error) {
      const text = \`\${error.name}: \${error.message}\`;
      if (!text.startsWith(expected)) failures.push(\`\${where}: \${text}, not \${expected}\`);
    }
  },
};
for (const file of process.argv.slice(2)) await import(pathToFileURL(file).href);
if (failures.length) { console.log(failures.join('\\n')); process.exit(1); }
console.log(\`\${checked} checked\`);
`;

for (const [page, fewest] of Object.entries(PAGES)) {
  test(`the js examples of ${page}`, () => {
    const { modules, count } = modulesOf(page);
    assert.ok(count >= fewest, `${page}: ${count} checked lines in ${modules.length} blocks, fewer than ${fewest}`);
    const stem = join(scratch, page.replace(/\W/g, '_'));
    const files = modules.map((text, i) => {
      writeFileSync(`${stem}.${i}.mjs`, text);
      return `${stem}.${i}.mjs`;
    });
    writeFileSync(`${stem}.driver.mjs`, DRIVER);
    const run = spawnSync(process.execPath, [`${stem}.driver.mjs`, ...files], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stdout + run.stderr);
    assert.equal(run.stdout.trim(), `${count} checked`);
  });
}
