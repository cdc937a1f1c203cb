import { test, expect, type Page } from '@playwright/test';

// The splash as the desktop's (src/ui/unitsplash.ui): the name "Tavimo" at 80, 376 of the 512 x 512
// picture in 40 px, all in the picture's scale on a small screen.
async function nameOnPicture(page: Page) {
  const picture = (await page.locator('#splash img').boundingBox())!;
  const name = page.locator('#splash').getByText('Tavimo', { exact: true });
  await expect(name).toBeVisible();
  const box = (await name.boundingBox())!;
  const scale = picture.width / 512;
  return {
    x: (box.x - picture.x) / scale,
    y: (box.y - picture.y) / scale,
    fontSize: parseFloat(await name.evaluate((e) => getComputedStyle(e).fontSize)) / scale,
    colour: await name.evaluate((e) => getComputedStyle(e).color),
  };
}

for (const viewport of [
  { width: 800, height: 600 },
  { width: 360, height: 640 },
]) {
  test(`the splash names Tavimo where the desktop's does, at ${viewport.width} x ${viewport.height}`, async ({ page }) => {
    await page.setViewportSize(viewport);
    await page.goto('/');
    const name = await nameOnPicture(page);
    expect(name.x).toBeCloseTo(80, 0);
    expect(name.y).toBeCloseTo(376, 0);
    expect(name.fontSize).toBeCloseTo(40, 0);
    expect(name.colour).toBe('rgb(0, 0, 0)');
  });
}

test.describe('with no script run', () => {
  test.use({ javaScriptEnabled: false });
  test('the splash, its name included, is in the page itself', async ({ page }) => {
    await page.goto('/');
    await expect(page.locator('#splash img')).toBeVisible();
    expect((await nameOnPicture(page)).y).toBeCloseTo(376, 0);
  });
});
