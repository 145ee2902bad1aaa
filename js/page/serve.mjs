// serve.mjs - serves the package's folder on the loopback address, so
// that a browser can open the page (a module and its .wasm need http):
//     node page/serve.mjs [port]     then open http://127.0.0.1:<port>/page/
// Only files under the package's folder are served, only to this machine.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('..', import.meta.url));
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
};
// A browser asks for /favicon.ico of any page that names no icon (the
// module's own URL opened, say): the package's icon answers it.
const ICON = '/page/favicon.svg';

/**
 * A server of folder's files (by default the package's);
 * extra(request, response) may answer first (tests).
 */
export function packageServer(extra = async () => false, folder = root) {
  const top = folder.endsWith(sep) ? folder : folder + sep;
  return createServer(async (request, response) => {
    try {
      if (await extra(request, response)) return;
      let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      if (path.endsWith('/')) path += 'index.html';
      if (path === '/favicon.ico' && folder === root) path = ICON;
      const file = normalize(join(top, path));
      if (!file.startsWith(top)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' || error.code === 'EISDIR' ? 404 : 500);
      response.end();
    }
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const port = Number(process.argv[2] ?? 8016);
  packageServer().listen(port, '127.0.0.1', () => console.log(`http://127.0.0.1:${port}/page/`));
}
