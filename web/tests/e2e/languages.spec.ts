import { test, expect } from '@playwright/test';
import { answer, message, messageOnScreen, pastSplash, readClock, score } from './tavimo';

test.describe('German', () => {
  test.use({ locale: 'de-DE' });

  test('every text the player sees is German', async ({ page }) => {
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await expect(page.locator('#Label1')).toHaveText('Uhrzeit:');
    await expect(page.locator('#btnSubmit')).toHaveText('Prüfen');
    await expect(page.locator('#lblSound')).toHaveText('Ton ausschalten');
    await expect(page.locator('#edHour')).toHaveAttribute('aria-label', 'Stunde');
    const right = await readClock(page);
    await answer(page, right.hour, right.min);
    await expect(score(page)).toHaveText('Richtig: 1/1');
    const wrong = await readClock(page);
    await answer(page, (wrong.hour % 12) + 1, wrong.min);
    await expect(page.locator('#messageText')).toHaveText(
      `Es ist ${wrong.hour}:${String(wrong.min).padStart(2, '0')} Uhr`,
    );
    await expect(page.locator('#messageOk')).toHaveText('OK');
    await messageOnScreen(page);
    await page.keyboard.press('Enter');
    await expect(message(page)).toBeHidden();
  });
});

test.describe('Portuguese of Portugal', () => {
  test.use({ locale: 'pt-PT' });
  test('reads the Brazilian translation', async ({ page }) => {
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('#btnSubmit')).toHaveText('Conferir');
  });
});

test.describe('Arabic', () => {
  test.use({ locale: 'ar-EG' });
  test('reads right to left inside each control; the controls and the clock stay in place', async ({ page }) => {
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('html')).toHaveAttribute('dir', 'rtl');
    await expect(page.locator('#Label1')).toHaveText('كم الساعة؟');
    const hour = await page.locator('#edHour').boundingBox();
    const min = await page.locator('#edMin').boundingBox();
    expect(hour!.x).toBeLessThan(min!.x);
    const { hour: h, min: m } = await readClock(page);
    await answer(page, h, m);
    await expect(score(page)).toHaveText('صحيح: 1/1');
  });
});

test.describe('a language Tavimo does not speak', () => {
  test.use({ locale: 'ca-ES' });
  test('falls back to English', async ({ page }) => {
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('#Label1')).toHaveText('Enter Time:');
  });
});

test.describe("the browser's languages, in their order", () => {
  test('a first language Tavimo does not speak gives way to a second one it does', async ({ page }) => {
    // What a browser set to Catalan, then German, then French tells the page.
    await page.addInitScript(() =>
      Object.defineProperty(navigator, 'languages', { get: () => ['ca-ES', 'de-DE', 'fr-FR'] }),
    );
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await expect(page.locator('#Label1')).toHaveText('Uhrzeit:');
  });
});
