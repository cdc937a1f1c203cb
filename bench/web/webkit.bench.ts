// The splash's first frames in WebKitGTK (MiniBrowser, through WebKitWebDriver in a private X
// server), each run a first visit in a fresh browser: the time from navigation to the page's first
// paint (first-contentful-paint, beside a page of one line of text), and to the splash's name and
// its picture on the screen, read off the X server's screen as it is drawn. scripts/bench-web.sh
// runs this after page.bench.ts; it prints rows for the README's table.
import { expect, test } from '../../web/tests/e2e/engines';
import { builtSite, serve } from '../../web/tests/e2e/site';
import { splashPlaces, watchSplash } from '../../web/tests/e2e/splashframes';
import { serveOneLinePage } from './firstvisit';

const runs = Number(process.env.BENCH_RUNS ?? 5);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('WebKitGTK figures', async ({ openTab }, testInfo) => {
  test.setTimeout(runs * 20_000 + 60_000);
  const oneLineServed = await serveOneLinePage(testInfo.outputPath('one-line'));
  const served = await serve(builtSite());
  const oneLine: number[] = [];
  const firstPaint: number[] = [];
  const name: number[] = [];
  const picture: number[] = [];
  let together = 0;
  try {
    const placed = await openTab();
    await placed.goto(served.url);
    const places = await splashPlaces(placed);
    await placed.close();
    for (let run = 0; run < runs; ++run) {
      const plain = await openTab();
      await plain.goto(oneLineServed.url);
      await expect.poll(() => plain.evaluate(() => performance.getEntriesByName('first-contentful-paint').length)).toBe(1);
      oneLine.push(await plain.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
      await plain.close();
      const tab = await openTab();
      const frames = await watchSplash(tab, served.url, places);
      await tab.close();
      firstPaint.push(frames.firstPaint);
      name.push(frames.name);
      picture.push(frames.picture);
      if (frames.pictureWithName) ++together;
    }
  } finally {
    served.close();
    oneLineServed.close();
  }
  const ms = (t: number) => `${t.toFixed(1)} ms`;
  console.log(`| WebKitGTK: navigation to the splash's first paint (median of ${runs}; a page of one line of text: ${ms(median(oneLine))}) | ${ms(median(firstPaint))} | |`);
  console.log(`| WebKitGTK: navigation to the splash's name on the screen (median) | ${ms(median(name))} | |`);
  console.log(`| WebKitGTK: navigation to the splash's picture on the screen (median; there with the name in ${together} of ${runs} runs, slowest ${ms(Math.max(...picture))}) | ${ms(median(picture))} | <= 100 ms, with the name |`);
});
