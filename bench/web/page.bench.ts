// The web version's figures, measured in Debian's Chromium against the built site served as a
// school's server serves it (web/tests/e2e/servesite.py, which counts the bytes it sends): what a
// first visit transfers in all, the service worker's fetches included; the time from navigation to
// the splash painted (beside a page of one line of text) and to the first clock painted after it;
// the main thread's longest tasks over a first visit and ten answers; the time from Enter to the
// new clock painted; and the page's memory. scripts/bench-web.sh builds the site and runs this; it
// prints a table for the README.
import { expect, test, type Browser, type Page } from '@playwright/test';
import { readClock } from '../../web/tests/e2e/tavimo';
import { builtSite, keptFiles, notYetLogged, serve } from '../../web/tests/e2e/site';
import { fileRows, sentBytes, serveOneLinePage } from './firstvisit';

const runs = Number(process.env.BENCH_RUNS ?? 5);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const clockShown = (page: Page) =>
  page.waitForFunction(() => document.getElementById('stage')!.checkVisibility({ visibilityProperty: true }), null, {
    polling: 'raf',
    timeout: 20_000,
  });

// The first visit is over once the service worker keeps the page for offline play.
const keptForOffline = (page: Page) =>
  page.waitForFunction(
    async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      // One release; the worker's notes of which page uses it are a cache of their own.
      return registration?.active?.state === 'activated' && (await caches.keys()).filter((name) => name.startsWith('tavimo-')).length === 1;
    },
    null,
    { polling: 100, timeout: 30_000 },
  );

// The time from navigation to the first paint of a page holding one line of text and nothing else,
// from the same kind of server in the same browser: what the machine itself takes.
async function onePainted(browser: Browser, url: string): Promise<number> {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const painted = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  await context.close();
  return painted;
}

test('figures', async ({ browser }, testInfo) => {
  test.setTimeout(runs * 45_000 + 60_000);
  const oneLineServed = await serveOneLinePage(testInfo.outputPath('one-line'));
  const served = await serve(builtSite());
  const oneLine: number[] = [];
  const bytes: number[] = [];
  const visits: string[][] = []; // each first visit's requests
  const splash: number[] = [];
  const clock: number[] = [];
  const heap: number[] = [];
  const enter: number[] = [];
  const longTasks: number[] = [];
  try {
    for (let run = 0; run < runs; ++run) {
      oneLine.push(await onePainted(browser, oneLineServed.url));
      const context = await browser.newContext({ serviceWorkers: 'allow' });
      const page = await context.newPage();
      await page.addInitScript(() => {
        const tasks: { start: number; duration: number }[] = [];
        Object.assign(window, { longTasks: tasks });
        new PerformanceObserver((list) => list.getEntries().forEach((e) => tasks.push({ start: e.startTime, duration: e.duration }))).observe({
          type: 'longtask',
          buffered: true,
        });
      });
      const from = served.requests.length;
      await page.goto(served.url);
      await clockShown(page);
      clock.push(await page.evaluate(() => new Promise<number>((r) => requestAnimationFrame(() => r(performance.now())))));
      splash.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
      await keptForOffline(page);
      await expect.poll(() => notYetLogged(served, keptFiles(builtSite()), from)).toEqual([]);
      visits.push(served.requests.slice(from));
      bytes.push(sentBytes(visits.at(-1)!));

      // Enter to the new clock painted: from the key's time stamp to the frame after the score
      // line changed, over right answers read off the clock.
      // The clock is read in the page, a task of the bench's own and not the page's: its time is
      // left out of the page's tasks.
      const readings: [number, number][] = [];
      const now = () => page.evaluate(() => performance.now());
      for (let answer = 0; answer < 10; ++answer) {
        const readFrom = await now();
        const { hour, min } = await readClock(page);
        readings.push([readFrom, await now()]);
        await page.locator('#edHour').fill(String(hour));
        await page.locator('#edMin').fill(String(min));
        await page.evaluate(() => {
          const w = window as unknown as { timing: Promise<number> };
          w.timing = new Promise<number>((resolve) => {
            let pressed = 0;
            document.addEventListener('keydown', (e) => (pressed = e.timeStamp), { once: true, capture: true });
            new MutationObserver((_, observer) => {
              observer.disconnect();
              requestAnimationFrame(() => resolve(performance.now() - pressed));
            }).observe(document.getElementById('lblCorrect')!, { childList: true, characterData: true, subtree: true });
          });
        });
        await page.locator('#edMin').press('Enter');
        enter.push(await page.evaluate(() => (window as unknown as { timing: Promise<number> }).timing));
      }
      const tasks = await page.evaluate(() => (window as unknown as { longTasks: { start: number; duration: number }[] }).longTasks);
      longTasks.push(...tasks.filter(({ start }) => !readings.some(([from, to]) => start >= from && start <= to)).map(({ duration }) => duration));
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      const { metrics } = await cdp.send('Performance.getMetrics');
      heap.push(metrics.find((m) => m.name === 'JSHeapUsedSize')!.value);
      await context.close();
    }
  } finally {
    served.close();
    oneLineServed.close();
  }
  const kb = (b: number) => `${(b / 1024).toFixed(0)} KB`;
  const ms = (t: number) => `${t.toFixed(1)} ms`;
  const longest = longTasks.length ? `${ms(Math.max(...longTasks))} (${longTasks.length} tasks over 50 ms in ${runs} runs)` : `none over 50 ms in ${runs} runs`;
  console.log(`| first visit, bytes transferred in all, the service worker's included (median of ${runs}) | ${kb(median(bytes))} (${median(bytes)} bytes) | <= 150,000 bytes |`);
  for (const row of fileRows('Chromium', visits[bytes.indexOf(median(bytes))])) console.log(row);
  console.log(`| navigation to the splash painted (median; a page of one line of text: ${ms(median(oneLine))}) | ${ms(median(splash))} | <= 100 ms |`);
  console.log(`| navigation to the first clock painted (median; the splash stays 6 s) | ${ms(median(clock))} | |`);
  console.log(`| longest main-thread task, first visit and 10 answers | ${longest} | <= 50 ms |`);
  console.log(`| Enter to the new clock painted (median of ${enter.length}) | ${ms(median(enter))} | |`);
  console.log(`| the page's JavaScript heap after ${10} answers (median) | ${kb(median(heap))} | |`);
});
