import { test, expect } from '@playwright/test';
import { rmSync } from 'node:fs';
import path from 'node:path';
import { answer, pastSplash, readClock, score } from './tavimo';
import { serve, siteCopy, type ServeOptions } from './site';

// A page that cannot start says so in place of the splash, in the player's language, and does not
// wait on its splash for ever.
test.use({ locale: 'de-DE' });

const kGerman = 'Tavimo konnte nicht starten. Bitte lade die Seite neu.';
const kEnglish = 'Tavimo could not start. Please load the page again.';

const kFailures: { what: string; missing?: string[]; options?: ServeOptions; shown: string; lang?: string }[] = [
  { what: 'a script of the page is missing', missing: ['app/quiz.js'], shown: kGerman },
  { what: 'the page main script is missing', missing: ['app/main.js'], shown: kGerman },
  { what: 'the style sheet is missing', missing: ['style.css'], shown: kGerman },
  { what: 'the layout is missing', missing: ['data/layout.json'], shown: kGerman },
  { what: 'the translation is missing', missing: ['data/i18n/de.json'], shown: kGerman },
  // Without the core, the language is the nearest by name.
  { what: 'the core is missing', missing: ['tavimo-core.js'], shown: kGerman },
  { what: "the core's WebAssembly is missing", missing: ['tavimo-core.wasm'], shown: kGerman },
  { what: 'scripts are typed application/octet-stream', options: { octetStream: ['.js'] }, shown: kGerman },
  // Without failed.js (a filter refused it) the page's script says so, in the language of the
  // translation once it came, in English before.
  { what: 'failed.js and the style sheet are missing', missing: ['app/failed.js', 'style.css'], shown: kGerman },
  { what: 'failed.js and the core are missing', missing: ['app/failed.js', 'tavimo-core.js'], shown: kEnglish, lang: 'en' },
  { what: "failed.js and the core's WebAssembly are missing", missing: ['app/failed.js', 'tavimo-core.wasm'], shown: kEnglish, lang: 'en' },
];

for (const { what, missing, options, shown, lang } of kFailures) {
  test(`the page says it cannot start when ${what}`, async ({ page }, testInfo) => {
    const site = siteCopy(testInfo.outputPath('site'));
    for (const file of missing ?? []) rmSync(path.join(site, file));
    const served = await serve(site, options);
    try {
      await page.goto(served.url);
      await expect(page.getByRole('alert')).toHaveText(shown);
      await expect(page.getByRole('alert')).toHaveAttribute('lang', lang ?? 'de');
      await expect(page.getByRole('alert')).toHaveAttribute('dir', 'ltr');
      await expect(page.locator('#splash img')).toHaveCount(0);
      await expect(page.locator('#stage')).toBeHidden();
    } finally {
      served.close();
    }
  });
}

// Without the core the nearest language is found by name alone; the message is tagged with it and
// reads in its direction.
const kNearest: { languages: string[]; shown: string; lang: string; dir: 'ltr' | 'rtl' }[] = [
  { languages: ['pt-PT'], shown: 'O Tavimo não conseguiu abrir. Carregue a página de novo.', lang: 'pt-BR', dir: 'ltr' },
  { languages: ['zh-TW'], shown: 'Tavimo 沒能打開。請重新打開這個網頁。', lang: 'zh-TW', dir: 'ltr' },
  { languages: ['gl-ES', 'fr-CA'], shown: "Tavimo n'a pas pu démarrer. Recharge la page.", lang: 'fr', dir: 'ltr' },
  { languages: ['en-GB', 'de-DE'], shown: kEnglish, lang: 'en', dir: 'ltr' },
  { languages: ['ar-EG'], shown: 'تعذّر تشغيل Tavimo. حمّل الصفحة مرة أخرى من فضلك.', lang: 'ar', dir: 'rtl' },
  { languages: ['ur-PK'], shown: 'Tavimo شروع نہیں ہو سکا۔ صفحہ دوبارہ کھولو۔', lang: 'ur', dir: 'rtl' },
  { languages: ['he-IL'], shown: kEnglish, lang: 'en', dir: 'ltr' }, // not shipped: English, left to right
];

test('without its core the page says so in the nearest language by name, in its direction', async ({ page }, testInfo) => {
  const site = siteCopy(testInfo.outputPath('site'));
  rmSync(path.join(site, 'tavimo-core.js'));
  const served = await serve(site);
  try {
    for (const { languages, shown, lang, dir } of kNearest) {
      await page.addInitScript((tags) => Object.defineProperty(navigator, 'languages', { get: () => tags, configurable: true }), languages);
      await page.goto(served.url);
      const alert = page.getByRole('alert');
      await expect(alert, languages.join()).toHaveText(shown);
      expect(await alert.evaluate((e) => [e.lang, e.dir, getComputedStyle(e).direction]), languages.join()).toEqual([lang, dir, dir]);
    }
  } finally {
    served.close();
  }
});

// With its core up, the language is the one the core chooses, as the quiz's: Arabic reads right to
// left there too.
test.describe('Arabic', () => {
  test.use({ locale: 'ar-EG' });
  test('a page whose layout is missing says so in Arabic, right to left', async ({ page }, testInfo) => {
    const site = siteCopy(testInfo.outputPath('site'));
    rmSync(path.join(site, 'data/layout.json'));
    const served = await serve(site);
    try {
      await page.goto(served.url);
      const alert = page.getByRole('alert');
      await expect(alert).toHaveText('تعذّر تشغيل Tavimo. حمّل الصفحة مرة أخرى من فضلك.');
      expect(await alert.evaluate((e) => [e.lang, e.dir, getComputedStyle(e).direction])).toEqual(['ar', 'rtl', 'rtl']);
    } finally {
      served.close();
    }
  });
});

// What the page starts without: WebAssembly typed as no server should, or failed.js refused.
const kStillPlays: { what: string; missing?: string; options?: ServeOptions }[] = [
  { what: 'with WebAssembly typed application/octet-stream', options: { octetStream: ['.wasm'] } },
  { what: 'without failed.js alone', missing: 'app/failed.js' },
];

for (const { what, missing, options } of kStillPlays) {
  test(`the page still plays ${what}`, async ({ page }, testInfo) => {
    const site = siteCopy(testInfo.outputPath('site'));
    if (missing) rmSync(path.join(site, missing));
    const served = await serve(site, options);
    try {
      await page.goto(served.url);
      await pastSplash(page);
      const { hour, min } = await readClock(page);
      await answer(page, hour, min);
      await expect(score(page)).toHaveText('Richtig: 1/1');
      await expect(page.getByRole('alert')).toHaveCount(0);
    } finally {
      served.close();
    }
  });
}

// Where no script of the page runs (a filter refused both), its own message says so in English,
// in place of the splash, once they have had long enough to start.
test('with none of its scripts the page says it cannot start', async ({ page }, testInfo) => {
  const site = siteCopy(testInfo.outputPath('site'));
  for (const file of ['app/failed.js', 'app/main.js']) rmSync(path.join(site, file));
  const served = await serve(site);
  try {
    await page.goto(served.url);
    await expect(page.locator('#stalled')).toBeHidden();
    await expect(page.getByRole('alert')).toBeVisible({ timeout: 30_000 });
    await expect(page.getByRole('alert')).toHaveText(kEnglish);
    await expect(page.getByRole('alert')).toHaveAttribute('lang', 'en');
    expect(await page.locator('#stalled').evaluate((e) => e.getBoundingClientRect().toJSON())).toMatchObject({ x: 0, y: 0, width: 1280, height: 720 });
  } finally {
    served.close();
  }
});

// Scripts that come only after that message (a slow network) take it away and start the quiz.
test('scripts that come late take the message away and the page plays', async ({ page }) => {
  const stalled = page.locator('#stalled');
  await page.route(/\/app\/(failed|main)\.js$/, async (route) => {
    await expect(stalled).toBeVisible({ timeout: 30_000 });
    await route.continue();
  });
  await page.goto('/', { waitUntil: 'commit' });
  await expect(stalled).toHaveCount(0, { timeout: 30_000 });
  await pastSplash(page);
  const { hour, min } = await readClock(page);
  await answer(page, hour, min);
  await expect(score(page)).toHaveText('Richtig: 1/1');
  await expect(page.getByRole('alert')).toHaveCount(0);
});
