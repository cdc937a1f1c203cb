import { test, expect } from '@playwright/test';
import { pastSplash, readClock } from './tavimo';

// The tests' clock reader against clocks drawn at known times, the hands lying over each other
// included; each time is drawn by the page's own code on a canvas of the page.
test('the clock reader reads every kind of clock', async ({ page }) => {
  await page.goto('/');
  await pastSplash(page);
  const times = [
    { hour: 12, min: 0 },
    { hour: 1, min: 5 },
    { hour: 6, min: 30 },
    { hour: 9, min: 45 },
    { hour: 3, min: 15 },
    { hour: 11, min: 55 },
    { hour: 7, min: 35 },
  ];
  for (const time of times) {
    await page.evaluate(async ({ hour, min }) => {
      const { clockShapes } = await import('./app/core.js');
      const { drawClock } = await import('./app/clock.js');
      const { default: load } = await import('./tavimo-core.js' as string);
      const core = await load();
      const canvas = document.getElementById('clock') as HTMLCanvasElement;
      const context = canvas.getContext('2d')!;
      context.setTransform(canvas.width / 550, 0, 0, canvas.height / 550, 0, 0);
      context.clearRect(0, 0, 550, 550);
      drawClock(context, clockShapes(core, { hour, min }, ''));
    }, time);
    expect(await readClock(page)).toEqual(time);
  }
});
