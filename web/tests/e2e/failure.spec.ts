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

const kFailures: { what: string; missing?: string; options?: ServeOptions; shown: string }[] = [
  { what: 'a script of the page is missing', missing: 'app/quiz.js', shown: kGerman },
  { what: 'the page main script is missing', missing: 'app/main.js', shown: kGerman },
  { what: 'the style sheet is missing', missing: 'style.css', shown: kGerman },
  { what: 'the layout is missing', missing: 'data/layout.json', shown: kGerman },
  { what: 'the translation is missing', missing: 'data/i18n/de.json', shown: kGerman },
  // Without the core, the language is the nearest by name.
  { what: 'the core is missing', missing: 'tavimo-core.js', shown: kGerman },
  { what: "the core's WebAssembly is missing", missing: 'tavimo-core.wasm', shown: kGerman },
  { what: 'scripts are typed application/octet-stream', options: { octetStream: ['.js'] }, shown: kGerman },
];

for (const { what, missing, options, shown } of kFailures) {
  test(`the page says it cannot start when ${what}`, async ({ page }, testInfo) => {
    const site = siteCopy(testInfo.outputPath('site'));
    if (missing) rmSync(path.join(site, missing));
    const served = await serve(site, options);
    try {
      await page.goto(served.url);
      await expect(page.getByRole('alert')).toHaveText(shown);
      await expect(page.locator('#splash img')).toHaveCount(0);
      await expect(page.locator('#stage')).toBeHidden();
    } finally {
      served.close();
    }
  });
}

// Without the core the nearest language is found by name alone.
const kNearest: { languages: string[]; shown: string }[] = [
  { languages: ['pt-PT'], shown: 'O Tavimo não conseguiu abrir. Carregue a página de novo.' },
  { languages: ['zh-TW'], shown: 'Tavimo 沒能打開。請重新打開這個網頁。' },
  { languages: ['gl-ES', 'fr-CA'], shown: "Tavimo n'a pas pu démarrer. Recharge la page." },
  { languages: ['en-GB', 'de-DE'], shown: kEnglish },
];

test('without its core the page says so in the nearest language by name', async ({ page }, testInfo) => {
  const site = siteCopy(testInfo.outputPath('site'));
  rmSync(path.join(site, 'tavimo-core.js'));
  const served = await serve(site);
  try {
    for (const { languages, shown } of kNearest) {
      await page.addInitScript((tags) => Object.defineProperty(navigator, 'languages', { get: () => tags, configurable: true }), languages);
      await page.goto(served.url);
      await expect(page.getByRole('alert'), languages.join()).toHaveText(shown);
    }
  } finally {
    served.close();
  }
});

test('WebAssembly typed application/octet-stream still plays', async ({ page }, testInfo) => {
  const served = await serve(siteCopy(testInfo.outputPath('site')), { octetStream: ['.wasm'] });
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
