#!/usr/bin/env node
// A static server for the built site, on this machine only unless told otherwise.
//
//   node tools/web/serve.mjs [--dir DIR] [--host 127.0.0.1] [--port 8080]
//
// Port 0 takes a free port; the line "serving DIR at http://HOST:PORT/" names the real one.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createGzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.woff2': 'font/woff2',
};
// Already packed; gzip would only cost time.
const PACKED = new Set(['.png', '.woff2', '.ico']);

function parseArguments(argv) {
  const here = fileURLToPath(new URL('.', import.meta.url));
  const options = { dir: resolve(here, '../../build-web/site'), host: '127.0.0.1', port: 8080 };
  for (let i = 0; i < argv.length; ++i) {
    const value = argv[i + 1];
    if (argv[i] === '--dir' && value !== undefined) options.dir = resolve(value);
    else if (argv[i] === '--host' && value !== undefined) options.host = value;
    else if (argv[i] === '--port' && /^\d+$/.test(value ?? '') && Number(value) <= 65535) options.port = Number(value);
    else {
      console.error(`serve: unknown or incomplete argument ${argv[i]}`);
      console.error('usage: serve.mjs [--dir DIR] [--host 127.0.0.1] [--port 8080]');
      process.exit(2);
    }
    ++i;
  }
  return options;
}

// The file a request's path names inside the root, or why there is none. Every segment is
// decoded before it is looked at, so an encoded `..` or slash climbs no more than a plain one.
function lookUp(root, urlPath) {
  const rawSegments = urlPath.split('/').slice(1);
  const segments = [];
  for (const raw of rawSegments) {
    let segment;
    try {
      segment = decodeURIComponent(raw);
    } catch {
      return { status: 400 };
    }
    if (segment === '..' || segment.includes('/') || segment.includes('\\') || segment.includes('\0')) {
      return { status: 403 };
    }
    if (segment !== '' && segment !== '.') segments.push(segment);
  }
  const path = resolve(root, ...segments);
  if (path !== root && !path.startsWith(root + sep)) return { status: 403 };
  const stat = statSync(path, { throwIfNoEntry: false });
  if (stat?.isFile()) return { path, stat };
  if (!stat?.isDirectory()) return { status: 404 };
  // A folder is its index page; without one it is not found, never listed.
  // Relative, so that the answer can only ever point at the same folder.
  if (!urlPath.endsWith('/')) return { redirect: `${encodeURIComponent(segments.at(-1))}/` };
  const index = join(path, 'index.html');
  const indexStat = statSync(index, { throwIfNoEntry: false });
  return indexStat?.isFile() ? { path: index, stat: indexStat } : { status: 404 };
}

// "gzip" in Accept-Encoding, unless its weight is zero.
function acceptsGzip(request) {
  return (request.headers['accept-encoding'] ?? '').split(',').some((entry) => {
    const [name, ...parameters] = entry.split(';').map((part) => part.trim().toLowerCase());
    const weight = parameters.find((part) => part.startsWith('q='));
    return name === 'gzip' && (weight === undefined || Number(weight.slice(2)) > 0);
  });
}

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
  response.end(`${text}\n`);
}

function handle(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    return answer(response, 405, 'method not allowed');
  }
  const target = request.url ?? '/';
  const urlPath = target.split(/[?#]/, 1)[0];
  if (!urlPath.startsWith('/')) return answer(response, 400, 'bad request');
  const found = lookUp(root, urlPath);
  if (found.redirect) {
    response.writeHead(301, { Location: found.redirect + target.slice(urlPath.length) });
    return response.end();
  }
  if (found.status) return answer(response, found.status, found.status === 404 ? 'not found' : 'refused');

  const extension = extname(found.path).toLowerCase();
  const headers = {
    'Content-Type': TYPES[extension] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
    Vary: 'Accept-Encoding',
  };
  const gzip = !PACKED.has(extension) && acceptsGzip(request);
  // finish_site.mjs packs the site's files beforehand (NAME.gz beside NAME): those go out as they
  // are, and only other files are packed on the way, which costs the server a pass over them.
  const packedCopy = gzip ? statSync(`${found.path}.gz`, { throwIfNoEntry: false }) : undefined;
  const sendPacked = packedCopy?.isFile() ?? false;
  if (gzip) headers['Content-Encoding'] = 'gzip';
  if (!gzip || sendPacked) headers['Content-Length'] = sendPacked ? packedCopy.size : found.stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') return response.end();
  const file = createReadStream(sendPacked ? `${found.path}.gz` : found.path);
  file.on('error', () => response.destroy());
  if (gzip && !sendPacked) file.pipe(createGzip()).pipe(response);
  else file.pipe(response);
}

const options = parseArguments(process.argv.slice(2));
const root = resolve(options.dir);
if (!statSync(root, { throwIfNoEntry: false })?.isDirectory()) {
  console.error(`serve: ${root} is not a folder`);
  process.exit(2);
}
const server = createServer((request, response) => {
  try {
    handle(root, request, response);
  } catch (error) {
    console.error(`serve: ${request.url}: ${error.message}`);
    if (!response.headersSent) answer(response, 500, 'server error');
    else response.destroy();
  }
});
server.on('error', (error) => {
  console.error(`serve: ${error.message}`);
  process.exit(1);
});
server.listen(options.port, options.host, () => {
  const { address, port } = server.address();
  const host = address.includes(':') ? `[${address}]` : address;
  console.log(`serving ${root} at http://${host}:${port}/`);
});
