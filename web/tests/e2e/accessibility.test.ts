import { test, expect } from '@playwright/test';
import AxeBuilder from '@axe-core/playwright';
import { answer, pastSplash, readClock } from './tavimo';

test('no accessibility violations on the quiz and on its message', async ({ page }) => {
  await page.goto('/');
  await pastSplash(page);
  // The clock picture is named for what it is; the prompt names the hour box.
  await expect(page.locator('#clock')).toHaveAccessibleName('The clock');
  const quiz = await new AxeBuilder({ page }).analyze();
  expect(quiz.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`)).toEqual([]);

  const { hour, min } = await readClock(page);
  await answer(page, (hour % 12) + 1, min);
  await expect(page.locator('#message')).toBeVisible();
  const dialog = await new AxeBuilder({ page }).analyze();
  expect(dialog.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`)).toEqual([]);
});

// The clock as seen on the screen, not as drawn on its canvas: along rays from its middle, the
// contrast of the ring's darkest ink against the face inside it and against what is just outside it.
// A high-contrast theme (forced colours) may turn the page black, and a dark scheme may.
const kLooks: { what: string; forcedColors: 'active' | 'none'; colorScheme: 'dark' | 'light' }[] = [
  { what: 'a dark high-contrast theme', forcedColors: 'active', colorScheme: 'dark' },
  { what: 'a light high-contrast theme', forcedColors: 'active', colorScheme: 'light' },
  { what: 'a dark colour scheme', forcedColors: 'none', colorScheme: 'dark' },
];
const kSizes = [
  { layout: 'design', viewport: { width: 1024, height: 768 } },
  { layout: 'reflowed', viewport: { width: 390, height: 844 } },
];

for (const { what, forcedColors, colorScheme } of kLooks) {
  for (const { layout, viewport } of kSizes) {
    test(`in ${what} the clock's ring stands out on both sides, ${layout} layout`, async ({ page }, testInfo) => {
      await page.setViewportSize(viewport);
      await page.emulateMedia({ forcedColors, colorScheme });
      await page.goto('/');
      await pastSplash(page);
      const shot = await page.screenshot({ scale: 'css', path: testInfo.outputPath('page.png') });
      const box = (await page.locator('#clock').boundingBox())!;
      const contrasts = await page.evaluate(
        async ({ png, box }) => {
          const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
          const canvas = new OffscreenCanvas(picture.width, picture.height);
          const context = canvas.getContext('2d')!;
          context.drawImage(picture, 0, 0);
          const image = context.getImageData(0, 0, picture.width, picture.height);
          const luminance = (x: number, y: number) => {
            const at = (Math.round(y) * image.width + Math.round(x)) * 4;
            const linear = (c: number) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
            return 0.2126 * linear(image.data[at]) + 0.7152 * linear(image.data[at + 1]) + 0.0722 * linear(image.data[at + 2]);
          };
          const contrast = (a: number, b: number) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
          const [cx, cy, size] = [box.x + box.width / 2, box.y + box.height / 2, box.width];
          // Rays between the numerals' and the hands' places: half past each hour.
          return Array.from({ length: 12 }, (_, hour) => {
            const angle = ((hour + 0.5) * Math.PI) / 6;
            const at = (reach: number) => luminance(cx + Math.sin(angle) * reach * size, cy - Math.cos(angle) * reach * size);
            let ring = Infinity;
            for (let reach = 0.36; reach <= 0.44; reach += 0.002) ring = Math.min(ring, at(reach));
            return { hour, inside: contrast(ring, at(0.34)), outside: contrast(ring, at(0.47)) };
          });
        },
        { png: shot.toString('base64'), box },
      );
      for (const { hour, inside, outside } of contrasts) {
        expect(inside, `the ring against the face at half past ${hour}`).toBeGreaterThanOrEqual(4.5);
        expect(outside, `the ring against what is outside it at half past ${hour}`).toBeGreaterThanOrEqual(4.5);
      }
    });
  }
}
