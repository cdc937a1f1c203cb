import { test, expect, type Browser, type BrowserContextOptions, type Page } from '@playwright/test';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { kControls, lookAt, pastSplash, playRightThenWrong } from './tavimo';
import { serve, siteCopy, type Served } from './site';

// The oldest browsers the page supports (Safari 15.4 on the iPads that stop at iPadOS 15) lack
// some of what its style sheets use: what the sheets test for with @supports (container units)
// and the balanced lines of text-wrap. Chromium plays a copy of the site whose sheets have those
// taken out, so that the fallbacks are what it lays out, and must lay it out as it lays out the
// page itself.
function withoutNewerStyles(folder: string): string {
  const site = siteCopy(folder);
  for (const sheet of ['style.css', 'splash.css']) {
    const file = path.join(site, sheet);
    const css = readFileSync(file, 'utf8')
      .replace(/@supports[^{]+\{/g, '@supports (no-such-property: 0) {')
      .replace(/text-wrap\s*:[^;}]*;?/g, '');
    writeFileSync(file, css);
  }
  return site;
}

interface Screen {
  name: string;
  width: number;
  height: number;
  pixelRatio: number;
  touch: boolean;
}

// The iPads that stop at iPadOS 15 or 16 (768 x 1024 points) either way up, a small phone either
// way up, and a small window on a computer.
const kScreens: Screen[] = [
  { name: 'an iPad', width: 768, height: 1024, pixelRatio: 2, touch: true },
  { name: 'an iPad on its side', width: 1024, height: 768, pixelRatio: 2, touch: true },
  { name: 'a small phone', width: 375, height: 667, pixelRatio: 2, touch: true },
  { name: 'a small phone on its side', width: 667, height: 375, pixelRatio: 2, touch: true },
  { name: 'a small window', width: 700, height: 520, pixelRatio: 1, touch: false },
];

async function open(browser: Browser, screen: Screen, url: string): Promise<Page> {
  const options: BrowserContextOptions = {
    viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: screen.pixelRatio,
    isMobile: screen.touch,
    hasTouch: screen.touch,
  };
  const page = await (await browser.newContext(options)).newPage();
  await page.goto(url);
  await pastSplash(page);
  return page;
}

// Which way the clock is sized: by container units (its --clock), or, without them, by its ratio.
const clockSizedBy = (page: Page) =>
  page.evaluate(() => (getComputedStyle(document.getElementById('clock')!).getPropertyValue('--clock') ? 'container units' : 'ratio'));

let older: Served;
test.beforeAll(async ({}, testInfo) => {
  older = await serve(withoutNewerStyles(testInfo.outputPath('site')));
});
test.afterAll(() => older.close());

for (const screen of kScreens) {
  test(`without container units and balanced lines the page lays out as with them on ${screen.name}`, async ({ browser }, testInfo) => {
    const [newer, fallback] = await Promise.all([open(browser, screen, '/'), open(browser, screen, older.url)]);
    expect(await clockSizedBy(newer)).toBe('container units');
    expect(await clockSizedBy(fallback)).toBe('ratio');
    const [want, got] = [await lookAt(newer), await lookAt(fallback)];
    expect(got.layout).toBe(want.layout);
    for (const id of kControls) {
      for (const side of ['x', 'y', 'width', 'height'] as const)
        expect(Math.abs(got.boxes[id][side] - want.boxes[id][side]), `${id}'s ${side}: ${got.boxes[id][side]}, not ${want.boxes[id][side]}`).toBeLessThanOrEqual(0.5);
    }
    expect(got.pageWidth).toBeLessThanOrEqual(got.innerWidth);
    expect(got.clockPixels).toBe(want.clockPixels);
    await testInfo.attach(`${screen.name} without them.png`, { body: await fallback.screenshot(), contentType: 'image/png' });
  });
}

test('without container units and balanced lines a game plays on an iPad', async ({ browser }) => {
  await playRightThenWrong(await open(browser, kScreens[0], older.url));
});
