import { test, expect, devices } from '@playwright/test';
import { answer, pastSplash, readClock, score } from './tavimo';

// A phone in portrait, a tablet and a large screen at twice the pixels: the whole design in view, a
// tap on the hour box gives a real input that asks for the number keyboard, the clock sharp.
const screens = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'tablet', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'large screen', viewport: { width: 2560, height: 1440 }, deviceScaleFactor: 2, isMobile: false, hasTouch: false },
];

for (const screen of screens) {
  test.describe(screen.name, () => {
    test.use({
      viewport: screen.viewport,
      deviceScaleFactor: screen.deviceScaleFactor,
      isMobile: screen.isMobile,
      hasTouch: screen.hasTouch,
      userAgent: screen.isMobile ? devices['Pixel 7'].userAgent : undefined,
    });

    test('shows the whole design and plays by touch or mouse', async ({ page }) => {
      await page.goto('/');
      await pastSplash(page);
      const stage = await page.locator('#stage').boundingBox();
      expect(stage).not.toBeNull();
      expect(stage!.x).toBeGreaterThanOrEqual(-0.5);
      expect(stage!.y).toBeGreaterThanOrEqual(-0.5);
      expect(stage!.x + stage!.width).toBeLessThanOrEqual(screen.viewport.width + 0.5);
      expect(stage!.y + stage!.height).toBeLessThanOrEqual(screen.viewport.height + 0.5);
      // As large as the screen allows: one side of the design touches the screen's edges.
      const scale = Math.min(screen.viewport.width / 800, screen.viewport.height / 600);
      expect(stage!.width).toBeCloseTo(800 * scale, 0);

      const canvas = page.locator('#clock');
      const { width, cssWidth } = await canvas.evaluate((c: HTMLCanvasElement) => ({
        width: c.width,
        cssWidth: c.getBoundingClientRect().width,
      }));
      expect(width).toBeCloseTo(cssWidth * screen.deviceScaleFactor, -1);

      const press = (selector: string) =>
        screen.hasTouch ? page.locator(selector).tap() : page.locator(selector).click();
      await press('#edMin');
      await press('#edHour');
      await expect(page.locator('#edHour')).toBeFocused();
      await expect(page.locator('#edHour')).toHaveAttribute('inputmode', 'numeric');
      const { hour, min } = await readClock(page);
      await page.keyboard.type(String(hour));
      await press('#edMin');
      await page.keyboard.type(String(min));
      await press('#btnSubmit');
      await expect(score(page)).toHaveText('Correct: 1/1');
    });
  });
}

test('a window resized mid-game keeps the design whole', async ({ page }) => {
  await page.goto('/');
  await pastSplash(page);
  await page.setViewportSize({ width: 500, height: 900 });
  const stage = await page.locator('#stage').boundingBox();
  expect(stage!.x + stage!.width).toBeLessThanOrEqual(500.5);
  const { hour, min } = await readClock(page);
  await answer(page, hour, min);
  await expect(score(page)).toHaveText('Correct: 1/1');
});
