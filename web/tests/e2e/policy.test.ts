import { test, expect, type Page } from '@playwright/test';
import { rmSync } from 'node:fs';
import path from 'node:path';
import { cuesHeard, listenToCues, pastSplash, playRightThenWrong } from './tavimo';
import { builtSite, kStrictPolicy, serve, siteCopy } from './site';

// Served with the strict Content-Security-Policy that school filters and hosting guides
// recommend, the page plays as it does without it, and says so when it cannot start.
const kPolicy = { headers: { 'Content-Security-Policy': kStrictPolicy } };

// Everything the policy refuses, as the page reports it and as the console says it.
async function recordRefusals(page: Page): Promise<string[]> {
  const refused: string[] = [];
  page.on('console', (line) => {
    if (/Content.Security.Policy/i.test(line.text())) refused.push(line.text());
  });
  await page.exposeFunction('policyRefused', (what: string) => refused.push(what));
  await page.addInitScript(() =>
    document.addEventListener('securitypolicyviolation', (event) =>
      (window as unknown as { policyRefused: (what: string) => void }).policyRefused(
        `${event.violatedDirective} refused ${event.blockedURI || 'inline'} (${event.sourceFile}:${event.lineNumber})`,
      ),
    ),
  );
  return refused;
}

test('under a strict Content-Security-Policy the page plays a game with nothing refused', async ({ page }) => {
  const served = await serve(builtSite(), kPolicy);
  try {
    const refused = await recordRefusals(page);
    await listenToCues(page);
    const response = await page.goto(served.url);
    expect(response!.headers()['content-security-policy']).toBe(kStrictPolicy);
    // The splash styled by its own sheet: the picture fills its 512 px box, the name in 40 px.
    await expect(page.locator('#splash img')).toHaveCSS('width', '512px');
    await expect(page.locator('#splash span')).toHaveCSS('font-size', '40px');
    await pastSplash(page);
    // The quiz's style sheet is in: the window's design is up, the controls where it puts them.
    await expect(page.locator('#stage')).toHaveCSS('position', 'fixed');

    await playRightThenWrong(page);
    await expect.poll(() => cuesHeard(page)).toEqual(['applause', 'oops']);
    await page.locator('#lblSound').click();
    await expect(page.locator('#lblSound')).toHaveText('Turn Sound On');
    expect(refused).toEqual([]);
  } finally {
    served.close();
  }
});

const kGerman = 'Tavimo konnte nicht starten. Bitte lade die Seite neu.';
const kEnglish = 'Tavimo could not start. Please load the page again.';

test.describe('in German', () => {
  test.use({ locale: 'de-DE' });
  // The message is in the player's language whether the core chose it or the name alone; without
  // failed.js, where the page's script or, without any script, the page itself says it, in English.
  const kMissing: { missing: string[]; shown: string }[] = [
    { missing: ['app/main.js'], shown: kGerman },
    { missing: ['tavimo-core.wasm'], shown: kGerman },
    { missing: ['tavimo-core.js'], shown: kGerman },
    { missing: ['app/failed.js', 'tavimo-core.js'], shown: kEnglish },
    { missing: ['app/failed.js', 'app/main.js'], shown: kEnglish },
  ];
  for (const { missing, shown } of kMissing) {
    test(`under a strict Content-Security-Policy the page says it cannot start when ${missing.join(' and ')} are missing`, async ({ page }, testInfo) => {
      const site = siteCopy(testInfo.outputPath('site'));
      for (const file of missing) rmSync(path.join(site, file));
      const served = await serve(site, kPolicy);
      try {
        const refused = await recordRefusals(page);
        await page.goto(served.url);
        await expect(page.getByRole('alert')).toHaveText(shown, { timeout: 30_000 });
        await expect(page.getByRole('alert')).toHaveCSS('font-size', '24px');
        await expect(page.locator('#stage')).toBeHidden();
        expect(refused).toEqual([]);
      } finally {
        served.close();
      }
    });
  }
});
