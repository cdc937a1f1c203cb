// A first visit's bytes in the other engines the page supports, Debian's Firefox ESR (WebDriver
// BiDi, which it speaks itself) and WebKitGTK (its WebKitWebDriver, in Xvfb), counted at the same
// server as in Chromium, file by file; and the web cues decoded by each beside the desktop's WAV
// files. WebKitWebDriver's automation session keeps no HTTP cache, as a private window keeps none,
// so WebKitGTK's first visit is counted also in MiniBrowser started as a person starts it, with a
// profile of its own, and in its private window. Playwright only runs this file: it drives none of
// these browsers. Node's WebSocket needs --experimental-websocket (scripts/bench-web.sh sets it).
import { expect, test } from '@playwright/test';
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { compareCue } from '../../web/tests/e2e/cuesound';
import { builtSite, keptFiles, notYetLogged, serve } from '../../web/tests/e2e/site';
import { fileRows, sentBytes } from './firstvisit';

const runs = Number(process.env.BENCH_RUNS ?? 5);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const port = Number(process.env.TAVIMO_WEB_PORT ?? 8917);

interface Browser {
  open(url: string): Promise<void>;
  // The function's value in the page, its promise awaited.
  run<A, R>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<Awaited<R>>;
  close(): Promise<void>;
}

function ended(child: ChildProcess): Promise<void> {
  return child.exitCode !== null ? Promise.resolve() : new Promise((resolve) => child.once('exit', () => resolve()));
}

async function firefox(): Promise<Browser> {
  const profile = mkdtempSync(path.join(tmpdir(), 'tavimo-firefox-'));
  const debugPort = port + 21;
  const child = spawn('firefox-esr', ['--headless', '--no-remote', '--profile', profile, `--remote-debugging-port=${debugPort}`], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, LANG: 'en_US.UTF-8' },
  });
  await new Promise<void>((resolve, reject) => {
    child.stderr!.on('data', (data) => String(data).includes('WebDriver BiDi listening') && resolve());
    child.once('exit', () => reject(new Error('firefox-esr ended')));
  });
  const socket = new WebSocket(`ws://127.0.0.1:${debugPort}/session`);
  await new Promise((resolve) => socket.addEventListener('open', resolve));
  let last = 0;
  const waiting = new Map<number, [(value: any) => void, (error: Error) => void]>();
  socket.addEventListener('message', (event) => {
    const message = JSON.parse(String(event.data));
    const waiter = waiting.get(message.id);
    if (!waiter) return;
    waiting.delete(message.id);
    if (message.type === 'error') waiter[1](new Error(`${message.error}: ${message.message}`));
    else waiter[0](message.result);
  });
  const send = (method: string, params: object) =>
    new Promise<any>((resolve, reject) => {
      waiting.set(++last, [resolve, reject]);
      socket.send(JSON.stringify({ id: last, method, params }));
    });
  await send('session.new', { capabilities: {} });
  const context = (await send('browsingContext.getTree', {})).contexts[0].context;
  return {
    open: (url) => send('browsingContext.navigate', { context, url, wait: 'complete' }),
    run: async (fn, arg) => {
      const expression = `(async () => JSON.stringify(await (${fn.toString()})(${JSON.stringify(arg)})))()`;
      const { result, exceptionDetails } = await send('script.evaluate', { expression, target: { context }, awaitPromise: true });
      if (exceptionDetails) throw new Error(exceptionDetails.text);
      return JSON.parse(result.value);
    },
    close: async () => {
      await send('session.end', {}).catch(() => {});
      child.kill();
      await ended(child);
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

async function webkit(): Promise<Browser> {
  const driverPort = port + 22;
  const driver = spawn('xvfb-run', ['-a', 'WebKitWebDriver', `--port=${driverPort}`], {
    stdio: 'ignore',
    env: { ...process.env, LANG: 'en_US.UTF-8' },
    detached: true, // its own process group, so that Xvfb ends with it
  });
  const url = `http://127.0.0.1:${driverPort}`;
  const call = async (method: string, where: string, body?: object) => {
    const response = await fetch(url + where, { method, headers: { 'content-type': 'application/json' }, body: body && JSON.stringify(body) });
    const answer = await response.json();
    if (!response.ok) throw new Error(JSON.stringify(answer.value));
    return answer.value;
  };
  for (let tries = 0; ; ++tries) {
    try {
      await fetch(`${url}/status`);
      break;
    } catch (error) {
      if (tries > 100) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100)); // the driver is not listening yet
    }
  }
  const binary = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
  const { sessionId } = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } } },
  });
  const session = `/session/${sessionId}`;
  return {
    open: async (to) => void (await call('POST', `${session}/url`, { url: to })),
    run: async (fn, arg) => {
      const script = `const done = arguments[arguments.length - 1];
        (async () => JSON.stringify(await (${fn.toString()})(arguments[0])))().then(done, (e) => done('!' + e));`;
      const value: string = await call('POST', `${session}/execute/async`, { script, args: [arg] });
      if (value.startsWith('!')) throw new Error(value.slice(1));
      return JSON.parse(value);
    },
    close: async () => {
      await call('DELETE', session).catch(() => {});
      process.kill(-driver.pid!);
      await ended(driver);
    },
  };
}

// The first visit is over once the service worker keeps the page for offline play: one release
// (the worker's notes of which page uses which release are a cache of their own).
async function keptForOffline(): Promise<boolean> {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration?.active?.state === 'activated' && (await caches.keys()).filter((name) => name.startsWith('tavimo-')).length === 1;
}

for (const [engine, launch] of [
  ['Firefox ESR', firefox],
  ['WebKitGTK under WebKitWebDriver (no HTTP cache)', webkit],
] as const) {
  test(engine, async () => {
    test.setTimeout(runs * 60_000 + 60_000);
    const served = await serve(builtSite());
    const visits: string[][] = [];
    const cues: string[] = [];
    try {
      for (let run = 0; run < runs; ++run) {
        const browser = await launch();
        try {
          const from = served.requests.length;
          await browser.open(served.url);
          for (let waited = 0; !(await browser.run(keptForOffline, null)); waited += 100) {
            if (waited > 30_000) throw new Error(`${engine}: the service worker kept nothing in 30 s`);
            await new Promise((resolve) => setTimeout(resolve, 100)); // polled, as waitForFunction does
          }
          await expect.poll(() => notYetLogged(served, keptFiles(builtSite()), from)).toEqual([]);
          visits.push(served.requests.slice(from));
          if (run === 0)
            for (const cue of ['Claps', 'Oops']) {
              const wav = readFileSync(path.resolve(path.dirname(test.info().config.configFile!), `../Sound/${cue}.wav`)).toString('base64');
              const found = await browser.run(compareCue, { file: `Sound/${cue}.mp3`, wav });
              const bands = Object.values(found.bandsDb).map((db) => db.toFixed(1));
              cues.push(
                `| ${cue}.mp3 decoded in ${engine} beside ${cue}.wav: samples, lag, onset, peak, signal to difference, octaves | ` +
                  `${found.samples.join(' / ')}, ${found.lag}, ${found.onset.join(' / ')}, ${found.peakDb.toFixed(2)} dB, ` +
                  `${found.snrDb.toFixed(1)} dB, ${bands.join(' ')} dB | same sound |`,
              );
            }
        } finally {
          await browser.close();
        }
      }
    } finally {
      served.close();
    }
    const bytes = visits.map(sentBytes);
    console.log(`| first visit in ${engine}, bytes in all (median of ${runs}) | ${median(bytes)} bytes | <= 150,000 bytes |`);
    for (const row of fileRows(engine, visits[bytes.indexOf(median(bytes))])) console.log(row);
    for (const row of cues) console.log(row);
  });
}

// MiniBrowser as a person starts it, in Xvfb, on a profile of its own (its HTTP cache on disk, as
// Epiphany's and Safari's are), or in its private window, which keeps no HTTP cache. Nothing drives
// it: the visit is over once the server has logged every file the service worker fetched.
function miniBrowser(url: string, options: string[]): () => Promise<void> {
  const home = mkdtempSync(path.join(tmpdir(), 'tavimo-webkit-'));
  const browser = spawn('xvfb-run', ['-a', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', ...options, url], {
    stdio: 'ignore',
    env: {
      ...process.env,
      LANG: 'en_US.UTF-8',
      HOME: home,
      XDG_CACHE_HOME: path.join(home, 'cache'),
      XDG_DATA_HOME: path.join(home, 'data'),
      XDG_CONFIG_HOME: path.join(home, 'config'),
    },
    detached: true, // its own process group, so that Xvfb ends with it
  });
  return async () => {
    process.kill(-browser.pid!);
    await ended(browser);
    rmSync(home, { recursive: true, force: true });
  };
}

// Only the profile with an HTTP cache must keep within 150,000 bytes: without one the worker's
// fetches cannot be answered "not modified", and the page cannot hand it the scripts it ran.
for (const [engine, options, bounded] of [
  ['WebKitGTK (MiniBrowser, a profile of its own)', [], true],
  ['WebKitGTK (MiniBrowser, a private window)', ['--private'], false],
] as const) {
  test(engine, async () => {
    test.setTimeout(runs * 60_000 + 60_000);
    const served = await serve(builtSite());
    const visits: string[][] = [];
    try {
      for (let run = 0; run < runs; ++run) {
        const from = served.requests.length;
        const close = miniBrowser(served.url, [...options]);
        try {
          const message = `${engine}: the service worker fetched every file`;
          await expect.poll(() => notYetLogged(served, keptFiles(builtSite()), from), { timeout: 30_000, message }).toEqual([]);
          visits.push(served.requests.slice(from));
        } finally {
          await close();
        }
      }
    } finally {
      served.close();
    }
    const bytes = visits.map(sentBytes);
    console.log(`| first visit in ${engine}, bytes in all (median of ${runs}) | ${median(bytes)} bytes | <= 150,000 bytes |`);
    for (const row of fileRows(engine, visits[bytes.indexOf(median(bytes))])) console.log(row);
    if (bounded) expect(median(bytes), `${engine}: a first visit's bytes`).toBeLessThanOrEqual(150_000);
  });
}
