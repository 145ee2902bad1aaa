// support.mjs - what the node tests share: the built package, the native
// reference program of every host (tests/support/reference.c) and the development packages.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the tests through ctest (preset wasm)`);
  return value;
}

export const packageFolder = required('MIRVAL16_PACKAGE');

/** The URL of the package's entry in Node (mirval16.node.js). */
export const nodeEntry = pathToFileURL(join(packageFolder, 'mirval16.node.js')).href;

/** The package's module, as Node loads it, initialised. */
export async function loadPackage() {
  const m = await import(nodeEntry);
  await m.init();
  return m;
}

/** The native answers of the reference program for rows of int32 arguments (any view of their bytes). */
export function reference(functionName, interval, rows) {
  const argv = interval === null ? [functionName] : [functionName, interval];
  return new Promise((resolve, reject) => {
    const child = spawn(required('MIRVAL16_REFERENCE'), argv, { stdio: ['pipe', 'pipe', 'inherit'] });
    const chunks = [];
    child.stdout.on('data', (chunk) => chunks.push(chunk));
    child.on('error', reject);
    child.on('close', (status) => {
      if (status !== 0) return reject(new Error(`reference ${argv.join(' ')} exited with ${status}`));
      const bytes = Buffer.concat(chunks);
      const answers = new Int32Array(bytes.byteLength / 4);
      new Uint8Array(answers.buffer).set(bytes);
      resolve(answers);
    });
    child.stdin.end(Buffer.from(rows.buffer, rows.byteOffset, rows.byteLength));
  });
}

/**
 * The table of interval names that every host shares (hosts/interval_names.h),
 * as the reference program prints it: [name, the library string of its
 * interval] in the table's order.
 */
export function sharedIntervalNames() {
  const listing = execFileSync(required('MIRVAL16_REFERENCE'), ['--interval-names'], { encoding: 'utf8' });
  return listing.split('\n').filter(Boolean).map((line) => line.split('\t'));
}

/** A development package of js/package-lock.json, or null (npm ci in js/ installs them). */
export async function developmentPackage(name) {
  const nodeModules = required('MIRVAL16_NODE_MODULES');
  if (!existsSync(join(nodeModules, name))) return null;
  return import(pathToFileURL(createRequire(join(nodeModules, 'resolver.js')).resolve(name)).href);
}

/** The folder of the development packages' programs (tsc). */
export function developmentBin(name) {
  const file = join(required('MIRVAL16_NODE_MODULES'), '.bin', name);
  return existsSync(file) ? file : null;
}

/** Skips the whole file: ctest reports a test that prints this as skipped. */
export function skipAll(reason) {
  console.log(`SKIPPED: ${reason}`);
  process.exit(0);
}

/**
 * Headless chromium through puppeteer-core, with a new profile of its own,
 * and the package's page server (page/serve.mjs); skips the whole file
 * where chromium or puppeteer-core is missing.  The browser is the one that
 * cmake found (MIRVAL16_CHROMIUM), and the sandbox is turned off only for
 * root, whom chromium refuses to sandbox.  close() closes the browser and
 * removes its profile.
 */
export async function openBrowser() {
  const executablePath = process.env.MIRVAL16_CHROMIUM;
  if (!executablePath || !existsSync(executablePath)) skipAll('chromium not found');
  const puppeteer = await developmentPackage('puppeteer-core');
  if (puppeteer === null) skipAll('puppeteer-core missing: run npm ci in js/');
  const profile = mkdtempSync(join(tmpdir(), 'mirval16-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.default.launch({ executablePath, args, headless: true, pipe: true,
    protocolTimeout: 600000 });
  const { packageServer } = await import(pathToFileURL(join(packageFolder, 'page', 'serve.mjs')).href);
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, packageServer, close };
}

/** Listens on a free port of the loopback address; resolves to the base URL. */
export function listen(server) {
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}`)));
}
