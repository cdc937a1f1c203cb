import { test, expect, type Page, type TestInfo } from '@playwright/test';
import { appendFileSync, cpSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { answer, pastSplash, readClock, score } from './tavimo';
import { dateFiles, pointAt, releaseName, sealRelease, serve, siteCopy } from './site';

// A school's copy of the page kept for years: new releases reach the browsers that have an old
// one, whatever the server's caching headers, and the page plays offline across the change.
test.use({ serviceWorkers: 'allow', locale: 'de-DE' });

// A busy machine (a fresh one building everything beside the browser) may take many seconds over
// a start or a worker's install: each step waits for what it needs for up to half a minute.
const kSlow = { timeout: 30_000 };
// The releases kept (the worker's note of which release each open page uses is not one of them).
const cacheNames = (page: Page) => page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('tavimo-')));
const cachedFiles = (page: Page) =>
  page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith('tavimo-'));
    return names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
  });

const kDay = 86_400_000;
// A release copied with its files' dates kept may be dated no later than the one it replaces: a
// server that judges by date then tells the browser's own check that the worker has not changed.
const kServers = [
  { server: 'a week-long max-age on every file, the new release dated as the old', cacheFor: 604_800, aDaysOld: 1, bDaysOld: 1 },
  { server: 'files carrying only a Last-Modified, the old release 30 days old', cacheFor: undefined, aDaysOld: 30, bDaysOld: 0 },
];

for (const { server: kind, cacheFor, aDaysOld, bDaysOld } of kServers) {
  test(`a new release shows by the second visit and plays offline: ${kind}`, async ({ page, context }, testInfo) => {
    test.setTimeout(180_000);
    const releaseA = siteCopy(testInfo.outputPath('a'));
    const releaseB = siteCopy(testInfo.outputPath('b'));
    // Release B words the prompt differently in German, the player's language.
    const german = path.join(releaseB, 'data/i18n/de.json');
    writeFileSync(german, readFileSync(german, 'utf8').replace('"Uhrzeit:"', '"Wie spät ist es?"'));
    await sealRelease(releaseB);
    const now = Date.now();
    dateFiles(releaseA, new Date(now - aDaysOld * kDay));
    dateFiles(releaseB, new Date(now - bDaysOld * kDay));
    const live = testInfo.outputPath('live');
    pointAt(live, releaseA);
    const served = await serve(live, { cacheFor });
    try {
      await page.goto(served.url);
      await expect(page.locator('#Label1')).toHaveText('Uhrzeit:', kSlow);
      // Kept for offline play, the player's translation with the rest.
      await expect.poll(() => cachedFiles(page), kSlow).toContain('/data/i18n/de.json');
      await page.reload();
      await expect(page.locator('#Label1')).toHaveText('Uhrzeit:', kSlow);

      pointAt(live, releaseB);
      // The first visit after the release is served from the old one while the new one is kept.
      await page.reload();
      await expect(page.locator('#Label1')).toBeAttached(kSlow);
      await updateSettled(page);
      expect(await cacheNames(page)).toContain(releaseName(releaseB));
      await page.reload();
      await expect(page.locator('#Label1')).toHaveText('Wie spät ist es?', kSlow);
      // The old release goes with the last page that used it.
      await expect.poll(() => cacheNames(page), kSlow).toEqual([releaseName(releaseB)]);

      await context.setOffline(true);
      await page.reload();
      await pastSplash(page);
      await expect(page.locator('#Label1')).toHaveText('Wie spät ist es?', kSlow);
      const { hour, min } = await readClock(page);
      await answer(page, hour, min);
      await expect(score(page)).toHaveText('Richtig: 1/1', kSlow);
    } finally {
      served.close();
    }
  });
}

test('a first visit downloads each file once, the worker keeping what the page fetched', async ({ page }, testInfo) => {
  const served = await serve(siteCopy(testInfo.outputPath('site')));
  try {
    await page.goto(served.url);
    await expect.poll(() => cachedFiles(page), kSlow).toContain('/data/i18n/de.json');
    await expect.poll(() => cachedFiles(page), kSlow).toContain('/tavimo-core.wasm');
    const downloads = served.requests.map((line) => line.split(' ')).filter(([, , status]) => status === '200').map(([, file]) => file);
    const twice = downloads.filter((file, i) => downloads.indexOf(file) !== i);
    // The translation is fetched anew for the worker: it is small, and the browser's copy may be an
    // older release's.
    expect(twice).toEqual(['/data/i18n/de.json']);
    expect(downloads).not.toContain('/index.html');
  } finally {
    served.close();
  }
});

test('a server that stores nothing (no-store) still leaves the page playing offline', async ({ page, context }, testInfo) => {
  // As intranets' servers often answer.
  const served = await serve(siteCopy(testInfo.outputPath('site')), { headers: { 'Cache-Control': 'no-store' } });
  try {
    await page.goto(served.url);
    await expect.poll(() => cachedFiles(page), kSlow).toContain('/tavimo-core.wasm');
    await expect.poll(() => cachedFiles(page), kSlow).toContain('/data/i18n/de.json');
    await context.setOffline(true);
    await page.reload();
    await pastSplash(page);
    const { hour, min } = await readClock(page);
    await answer(page, hour, min);
    await expect(score(page)).toHaveText('Richtig: 1/1', kSlow);
  } finally {
    served.close();
  }
});

// Release B: the prompt worded otherwise in German, and a mark at the end of the style sheet, so
// that a page built from files of both releases shows.
const kMarkB = '/* release B */';
async function releaseBOf(folder: string): Promise<string> {
  const german = path.join(folder, 'data/i18n/de.json');
  writeFileSync(german, readFileSync(german, 'utf8').replace('"Uhrzeit:"', '"Wie spät ist es?"'));
  appendFileSync(path.join(folder, 'style.css'), `\n${kMarkB}\n`);
  await sealRelease(folder);
  return folder;
}

// Asks the browser to look for a new release now, and waits until that is over: the new release's
// worker installed and in charge, or its install given up. A new worker left waiting fails here.
async function updateSettled(page: Page): Promise<void> {
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update().catch(() => undefined));
  const state = () =>
    page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration?.installing ? 'installing' : registration?.waiting ? 'waiting' : 'settled';
    });
  await expect.poll(state, { ...kSlow, message: 'the new release still installing or waiting' }).toBe('settled');
}

// Release A served, a day old, from a folder that can be pointed at release B; B is made beside it.
async function releaseAServed(testInfo: TestInfo) {
  const releaseA = siteCopy(testInfo.outputPath('a'));
  const releaseB = await releaseBOf(siteCopy(testInfo.outputPath('b')));
  dateFiles(releaseA, new Date(Date.now() - kDay));
  const live = testInfo.outputPath('live');
  pointAt(live, releaseA);
  return { releaseA, live, releaseB, served: await serve(live) };
}

// What the page's worker serves the page now.
const servedText = (page: Page, file: string) => page.evaluate(async (name) => (await fetch(name)).text(), file);

// The files of a release, by their paths within it.
function filesOf(folder: string, under = ''): string[] {
  return readdirSync(path.join(folder, under), { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesOf(folder, path.join(under, entry.name)) : [path.join(under, entry.name)],
  );
}

// A school copies a new release over the old one (cp -r, an upload that takes minutes): while the
// copy is in progress every visit runs the old release, whole, and from the second visit after the
// copy is complete the new one runs, whole, offline too.
const kCopyOrders = [
  { order: 'the worker, the page and its scripts first', first: (name: string) => /^(sw\.js|index\.html|app\/.*)$/.test(name) },
  { order: 'the worker last', first: (name: string) => name !== 'sw.js' },
];

for (const { order, first } of kCopyOrders) {
  test(`a release copied over the old one arrives whole, never mixed: ${order}`, async ({ page, context }, testInfo) => {
    test.setTimeout(180_000);
    const live = siteCopy(testInfo.outputPath('live'));
    const releaseA = releaseName(live);
    const releaseB = await releaseBOf(siteCopy(testInfo.outputPath('b')));
    // The old release a day old, each file copied over it dated as it is written: the server
    // answers a browser asking whether a file changed by its date in whole seconds, and would say
    // no of a file written in the second the old one was fetched.
    dateFiles(live, new Date(Date.now() - kDay));
    const served = await serve(live);
    const copy = (which: (name: string) => boolean) => {
      for (const name of filesOf(releaseB).filter(which)) cpSync(path.join(releaseB, name), path.join(live, name));
    };
    try {
      await page.goto(served.url);
      await expect.poll(() => cachedFiles(page), kSlow).toContain('/data/i18n/de.json');

      copy(first);
      for (let visit = 1; visit <= 4; ++visit) {
        await page.reload();
        await expect(page.locator('#Label1'), `visit ${visit} mid-copy`).toHaveText('Uhrzeit:', kSlow);
        await updateSettled(page);
        expect(await cacheNames(page), `visit ${visit} mid-copy`).toEqual([releaseA]);
        expect(await servedText(page, 'style.css'), `visit ${visit} mid-copy`).not.toContain(kMarkB);
      }

      copy((name) => !first(name));
      // The first visit after the copy runs the old release while the new one is kept, the second
      // the new one.
      await page.reload();
      await expect(page.locator('#Label1'), 'first visit after the copy').toHaveText('Uhrzeit:', kSlow);
      expect(await servedText(page, 'style.css'), 'first visit after the copy').not.toContain(kMarkB);
      await updateSettled(page);
      expect(await cacheNames(page)).toContain(releaseName(releaseB));
      await page.reload();
      await expect(page.locator('#Label1'), 'second visit after the copy').toHaveText('Wie spät ist es?', kSlow);
      expect(await servedText(page, 'style.css'), 'second visit after the copy').toContain(kMarkB);
      await expect.poll(() => cacheNames(page), kSlow).toEqual([releaseName(releaseB)]);

      await context.setOffline(true);
      await page.reload();
      await pastSplash(page);
      await expect(page.locator('#Label1'), 'offline').toHaveText('Wie spät ist es?', kSlow);
      expect(await servedText(page, 'style.css'), 'offline').toContain(kMarkB);
    } finally {
      served.close();
    }
  });
}

// A page that loads while a new release installs asks for its worker once it has loaded, and is
// answered as the install ends, just when Chromium stops the old worker for the new one to take
// over: the page then tells a worker which translation to keep, and must not start the old one again.
test('a new release takes over once installed, though a page loaded while it installed', async ({ page }, testInfo) => {
  test.setTimeout(120_000);
  const { live, releaseB, served } = await releaseAServed(testInfo);
  await page.addInitScript(() => {
    const container = navigator.serviceWorker;
    const register = container.register.bind(container);
    container.register = (...args) => {
      Object.assign(window, { registering: true });
      return register(...args);
    };
  });
  try {
    await page.goto(served.url);
    await expect.poll(() => cachedFiles(page), kSlow).toContain('/data/i18n/de.json');

    pointAt(live, releaseB);
    served.hold('/tavimo-core.wasm');
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
    await expect.poll(() => served.requests, kSlow).toContain('HELD GET /tavimo-core.wasm');
    await page.reload();
    await expect.poll(() => page.evaluate(() => 'registering' in window), kSlow).toBe(true);
    served.release();
    await updateSettled(page);
    await page.reload();
    await expect(page.locator('#Label1')).toHaveText('Wie spät ist es?', kSlow);
  } finally {
    served.close();
  }
});

test('a page open while a new release comes in keeps to its own release until it is loaded again', async ({ page }, testInfo) => {
  test.setTimeout(120_000);
  const { releaseA, live, releaseB, served } = await releaseAServed(testInfo);
  try {
    await page.goto(served.url);
    await pastSplash(page);
    await expect.poll(() => cachedFiles(page), kSlow).toContain('/data/i18n/de.json');

    pointAt(live, releaseB);
    await updateSettled(page);
    // The new release's worker serves the open page now: with the files of the page's own.
    expect(await cacheNames(page)).toEqual([releaseName(releaseA), releaseName(releaseB)]);
    expect(await servedText(page, 'style.css')).not.toContain(kMarkB);
    expect(await servedText(page, 'data/i18n/de.json')).toContain('"Uhrzeit:"');
    const { hour, min } = await readClock(page);
    await answer(page, hour, min);
    await expect(score(page)).toHaveText('Richtig: 1/1', kSlow);

    await page.reload();
    await expect(page.locator('#Label1'), 'loaded again').toHaveText('Wie spät ist es?', kSlow);
    expect(await servedText(page, 'style.css'), 'loaded again').toContain(kMarkB);
    await expect.poll(() => cacheNames(page), kSlow).toEqual([releaseName(releaseB)]);
  } finally {
    served.close();
  }
});
