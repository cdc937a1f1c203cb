import { spawn } from 'node:child_process';
import { cpSync, readFileSync, readdirSync, renameSync, symlinkSync, utimesSync } from 'node:fs';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { test } from '@playwright/test';

// Copies of the built site served as schools' servers serve them (servesite.py), for the tests of
// releases, offline play and files that do not load.

// web/, where the configurations of the tests and of the benchmarks live.
const web = () => path.dirname(test.info().config.configFile!);
export const builtSite = () => path.resolve(web(), '../build-web/site');

// A copy of the built site, for a test to change.
export function siteCopy(folder: string): string {
  cpSync(builtSite(), folder, { recursive: true });
  return folder;
}

// Seals a changed copy as a release of its own, as the build does.
export function sealRelease(folder: string): Promise<void> {
  return run('python3', [path.join(web(), 'tools/seal_site.py'), folder, path.join(web(), 'build/src/sw.js')]);
}

// The cache name a release's service worker keeps it under.
export function releaseName(folder: string): string {
  return /const TAVIMO_CACHE = "([^"]+)"/.exec(readFileSync(path.join(folder, 'sw.js'), 'utf8'))![1];
}

// The files a release's service worker keeps, as its server names them.
export function keptFiles(folder: string): string[] {
  const listed = JSON.parse(/const TAVIMO_FILES = (.*);/.exec(readFileSync(path.join(folder, 'sw.js'), 'utf8'))![1]);
  return (Array.isArray(listed) ? listed : Object.keys(listed)).map((file: string) => (file === './' ? '/' : `/${file}`));
}

// Of the files a service worker fetched, those the server has not logged since it sent sw.js
// (from its request number `from` on): it writes its line once it has sent the answer, which the
// browser may have by then.
export function notYetLogged(served: Served, files: string[], from = 0): string[] {
  const worker = served.requests.findIndex((line, i) => i >= from && line.split(' ')[1] === '/sw.js');
  const since = worker < 0 ? [] : served.requests.slice(worker).map((line) => line.split(' ')[1]);
  return files.filter((file) => !since.includes(file));
}

// Dates every file of the folder as of the given time.
export function dateFiles(folder: string, when: Date): void {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const at = path.join(folder, entry.name);
    if (entry.isDirectory()) dateFiles(at, when);
    else utimesSync(at, when, when);
  }
}

// Points the link at a folder in one step, as a server's folder is swapped for a new release.
export function pointAt(link: string, folder: string): void {
  symlinkSync(folder, `${link}.new`);
  renameSync(`${link}.new`, link);
}

export interface Served {
  url: string;
  requests: string[]; // "GET /path 200 1234" (the bytes sent last), in the order answered
  hold(path: string): void; // requests for the path ("/tavimo-core.wasm") wait, each noted "HELD GET /path"
  release(): void; // until this
  close(): void;
}

export interface ServeOptions {
  cacheFor?: number; // seconds of Cache-Control: max-age on every file
  octetStream?: string[]; // endings of the files typed application/octet-stream
  headers?: Record<string, string>; // sent with every file
  delays?: Record<string, number>; // milliseconds before a file is answered, by its path ("/splash.css")
}

// The policy school filters and hosting guides recommend: the page's own files, WebAssembly, and
// nothing written in the page.
export const kStrictPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";

export async function serve(folder: string, options: ServeOptions = {}): Promise<Served> {
  const args = [path.join(web(), 'tests/e2e/servesite.py'), folder];
  if (options.cacheFor !== undefined) args.push('--cache-for', String(options.cacheFor));
  if (options.octetStream) args.push('--octet-stream', ...options.octetStream);
  for (const [name, value] of Object.entries(options.headers ?? {})) args.push('--header', `${name}: ${value}`);
  for (const [file, ms] of Object.entries(options.delays ?? {})) args.push('--delay', `${file}=${ms}`);
  const server = spawn('python3', args, { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: server.stdout });
  const requests: string[] = [];
  const port = await new Promise<string>((resolve, reject) => {
    server.once('exit', () => reject(new Error('servesite.py ended')));
    lines.once('line', resolve);
  });
  lines.on('line', (line) => requests.push(line));
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    hold: (held) => server.stdin.write(`hold ${held}\n`),
    release: () => server.stdin.write('release\n'),
    close: () => server.kill(),
  };
}

function run(command: string, args: string[]): Promise<void> {
  return new Promise((resolve, reject) => {
    spawn(command, args, { stdio: 'inherit' }).once('exit', (code) =>
      code === 0 ? resolve() : reject(new Error(`${command} ${args.join(' ')}: ${code}`)),
    );
  });
}
