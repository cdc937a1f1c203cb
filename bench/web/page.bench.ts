// The web version's figures, measured in Debian's Chromium against the built site: the bytes of a
// first load, the time from navigation to the splash painted and to the first clock painted after
// it, the time from Enter to the new clock painted, and the page's memory. scripts/bench-web.sh
// builds the site and runs this; it prints a table for the README.
import { test, type Page } from '@playwright/test';
import { readClock } from '../../web/tests/e2e/tavimo';

const runs = Number(process.env.BENCH_RUNS ?? 5);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const clockShown = (page: Page) =>
  page.waitForFunction(() => !document.getElementById('stage')!.hidden, null, { polling: 'raf', timeout: 20_000 });

test('figures', async ({ browser }) => {
  test.setTimeout(runs * 30_000 + 60_000);
  const bytes: number[] = [];
  const splash: number[] = [];
  const clock: number[] = [];
  const heap: number[] = [];
  const enter: number[] = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    let transferred = 0;
    cdp.on('Network.loadingFinished', (event) => (transferred += event.encodedDataLength));
    await page.goto('/');
    await clockShown(page);
    clock.push(await page.evaluate(() => new Promise<number>((r) => requestAnimationFrame(() => r(performance.now())))));
    splash.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));

    // Enter to the new clock painted: from the key's time stamp to the frame after the score line
    // changed, over right answers read off the clock.
    for (let answer = 0; answer < 10; ++answer) {
      const { hour, min } = await readClock(page);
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
    bytes.push(transferred);
    await cdp.send('Performance.enable');
    const { metrics } = await cdp.send('Performance.getMetrics');
    heap.push(metrics.find((m) => m.name === 'JSHeapUsedSize')!.value);
    await context.close();
  }
  const kb = (b: number) => `${(b / 1024).toFixed(0)} KB`;
  const ms = (t: number) => `${t.toFixed(1)} ms`;
  console.log(`| first load, bytes transferred (median of ${runs}) | ${kb(median(bytes))} | < 300 KB |`);
  console.log(`| navigation to the splash painted (median) | ${ms(median(splash))} | |`);
  console.log(`| navigation to the first clock painted (median; the splash stays 6 s) | ${ms(median(clock))} | |`);
  console.log(`| Enter to the new clock painted (median of ${enter.length}) | ${ms(median(enter))} | |`);
  console.log(`| the page's JavaScript heap after ${10} answers (median) | ${kb(median(heap))} | |`);
});
