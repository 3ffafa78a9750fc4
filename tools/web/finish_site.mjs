#!/usr/bin/env node
// Writes SITE_DIR/sw.js once the build has put every other file of the site in SITE_DIR: the
// worker's template with the site's file list and a version made of the files' contents, so that
// any change to any file makes browsers fetch the new site whole. Then it packs every file with
// gzip beside it (NAME.gz), for tools/web/serve.mjs to send as it is.
//
//   node tools/web/finish_site.mjs SITE_DIR [--template web/page/sw.js]
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const WORKER = 'sw.js';
// Each file packed beforehand, beside it, for a server that sends packed copies as they are.
const PACKED_SUFFIX = '.gz';
const ALREADY_PACKED = new Set(['.png', '.gz']);

function fail(message) {
  console.error(`finish_site: ${message}`);
  process.exit(1);
}

function parseArguments(argv) {
  const here = dirname(fileURLToPath(import.meta.url));
  const options = { site: null, template: resolve(here, '../../web/page/sw.js') };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--template' && i + 1 < argv.length) options.template = argv[++i];
    else if (!argv[i].startsWith('--') && options.site === null) options.site = argv[i];
    else fail(`unknown argument ${argv[i]}`);
  }
  if (options.site === null) fail('usage: finish_site.mjs SITE_DIR [--template FILE]');
  return options;
}

// Every file under the folder as a URL path relative to it, in a fixed order.
function siteFiles(root) {
  const found = [];
  const walk = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (entry.isFile()) found.push(relative(root, path).split(sep).join('/'));
    }
  };
  walk(root);
  return found.filter((file) => file !== WORKER && !file.endsWith(PACKED_SUFFIX)).sort();
}

function versionOf(root, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(file);
    hash.update('\0');
    hash.update(readFileSync(join(root, file)));
    hash.update('\0');
  }
  return hash.digest('hex').slice(0, 16);
}

function fillTemplate(template, version, urls) {
  const versionMark = "'@VERSION@'";
  const filesMark = "['@FILES@']";
  if (!template.includes(versionMark) || !template.includes(filesMark)) fail('the template lacks its marks');
  return template.replace(versionMark, JSON.stringify(version)).replace(filesMark, JSON.stringify(urls, null, 2));
}

const options = parseArguments(process.argv.slice(2));
const root = resolve(options.site);
if (!statSync(root, { throwIfNoEntry: false })?.isDirectory()) fail(`${root} is not a folder`);
const files = siteFiles(root);
if (!files.includes('index.html')) fail(`${root} has no index.html`);
const version = versionOf(root, files);
// The folder itself is the address a player opens and the manifest's start.
const urls = ['./', ...files];
writeFileSync(join(root, WORKER), fillTemplate(readFileSync(options.template, 'utf8'), version, urls));
for (const file of [...files, WORKER]) {
  if (ALREADY_PACKED.has(extname(file))) continue;
  writeFileSync(join(root, file + PACKED_SUFFIX), gzipSync(readFileSync(join(root, file)), { level: 9 }));
}
console.log(`finish_site: ${files.length} files, version ${version}`);
