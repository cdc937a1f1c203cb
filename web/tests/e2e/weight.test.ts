import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { test, expect } from '@playwright/test';
import { builtSite, keptFiles, notYetLogged, serve } from './site';

// What a pupil downloads on a first visit, from a server that compresses nothing (as Debian's
// nginx serves all but HTML): the page, the quiz's files and what the service worker keeps for
// offline play, counted in bytes at the server. A figure, not a time, so it is checked here.
const kFirstVisitBudget = 150_000;

// The translation with the most bytes: its player downloads the most.
function largestTranslation(): string {
  const folder = path.join(builtSite(), 'data/i18n');
  const sizes = readdirSync(folder).map((name) => [statSync(path.join(folder, name)).size, name] as const);
  return sizes.sort(([a], [b]) => b - a)[0][1].replace(/\.json$/, '');
}

test.describe('a first visit', () => {
  for (const language of ['en', 'largest']) {
    test(`in ${language === 'en' ? 'English' : 'the largest translation'} downloads at most ${kFirstVisitBudget} bytes, and nothing the quiz does not show`, async ({
      browser,
    }) => {
      const locale = language === 'en' ? 'en-US' : largestTranslation();
      const served = await serve(builtSite());
      const context = await browser.newContext({ locale, serviceWorkers: 'allow' });
      try {
        const page = await context.newPage();
        await page.goto(served.url);
        const translation = language === 'en' ? null : new URL(`data/i18n/${locale}.json`, served.url).href;
        // Over once the service worker keeps the release, and the player's translation with it.
        await page.waitForFunction(
          async (kept) => {
            const registration = await navigator.serviceWorker.getRegistration();
            if (registration?.active?.state !== 'activated') return false;
            // One release; the worker's notes of which page uses it are a cache of their own.
            const names = (await caches.keys()).filter((name) => name.startsWith('tavimo-'));
            return names.length === 1 && (!kept || !!(await (await caches.open(names[0])).match(kept)));
          },
          translation,
          { polling: 100, timeout: 30_000 },
        );
        // Counted once the server has logged each file the worker fetched.
        const fetchedByWorker = [...keptFiles(builtSite()), ...(translation ? [`/data/i18n/${locale}.json`] : [])];
        await expect.poll(() => notYetLogged(served, fetchedByWorker), `${locale}: fetched, not yet logged`).toEqual([]);
        const bytes = served.requests.reduce((sum, line) => sum + Number(line.split(' ')[3]), 0);
        const files = [...new Set(served.requests.map((line) => line.split(' ')[1]))];
        expect(bytes, `${locale}: ${served.requests.join(', ')}`).toBeLessThanOrEqual(kFirstVisitBudget);
        // Only the player's words; the manifest and the home screen's icons wait for the browser
        // to ask for them, when the page is added to a home screen.
        expect(files.filter((file) => file.startsWith('/data/i18n/')), locale).toEqual(translation ? [`/data/i18n/${locale}.json`] : []);
        expect(files.filter((file) => /manifest|tavimo-(192|512)/.test(file)), locale).toEqual([]);
      } finally {
        await context.close();
        served.close();
      }
    });
  }
});
