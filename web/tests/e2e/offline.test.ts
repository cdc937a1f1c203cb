import { test, expect } from '@playwright/test';
import { answer, pastSplash, readClock, score } from './tavimo';

test.use({ serviceWorkers: 'allow' });

test('once loaded, the page plays again with no network', async ({ page, context }) => {
  await page.goto('/');
  // Every file is kept once the service worker has installed.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await expect
    .poll(() => page.evaluate(async () => (await caches.keys()).length))
    .toBeGreaterThan(0);
  await context.setOffline(true);
  await page.reload();
  await pastSplash(page);
  const { hour, min } = await readClock(page);
  await answer(page, hour, min);
  await expect(score(page)).toHaveText('Correct: 1/1');
  // The cues were kept too.
  const claps = await page.evaluate(async () => (await fetch('Sound/Claps.mp3')).ok);
  expect(claps).toBe(true);
});

test('the page can be added to a home screen: a manifest with icons', async ({ page, request }) => {
  await page.goto('/');
  const href = await page.locator('link[rel="manifest"]').getAttribute('href');
  const manifest = await (await request.get(href!)).json();
  expect(manifest.name).toBe('Tavimo');
  expect(manifest.display).toBe('standalone');
  for (const icon of manifest.icons) expect((await request.get(icon.src)).ok()).toBe(true);
  expect(manifest.icons.map((i: { sizes: string }) => i.sizes)).toContain('512x512');
});
