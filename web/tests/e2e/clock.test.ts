import { test, expect } from '@playwright/test';
import { pastSplash } from './tavimo';

// At 800 x 600 the design is drawn at scale 1, each pixel of the page's clock one of the core's.
test.use({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1 });

// Each numeral's ink on the page's clock against the cell the core gives it, as the desktop's own
// test has it (ink left within [x, x+8], top within [y+2, y+14], 26-34 px tall, at most 28 px wide
// for one digit and 52 for two), and standing on the line the desktop draws it on: the face's
// ascent below the cell's top.
test("the clock's numerals stand in their cells where the desktop draws them", async ({ page }) => {
  await page.goto('/');
  await pastSplash(page);
  const numerals = await page.evaluate(async () => {
    const { clockShapes } = await import('./app/core.js');
    const { default: load } = await import('./tavimo-core.js' as string);
    const core = await load();
    const canvas = document.getElementById('clock') as HTMLCanvasElement;
    const image = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
    const black = (x: number, y: number) => {
      const at = (y * image.width + x) * 4;
      return Math.max(image.data[at], image.data[at + 1], image.data[at + 2]) < 60;
    };
    const measure = document.createElement('canvas').getContext('2d')!;
    return clockShapes(core, { hour: 3, min: 0 }, '')
      .filter((shape) => shape.kind === 'text')
      .map(({ text, x1, y1, fontPoints }) => {
        let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
        for (let y = y1 - 20; y < y1 + 60; ++y)
          for (let x = x1 - 20; x < x1 + 70; ++x)
            if (Math.hypot(x + 0.5 - 275, y + 0.5 - 275) < 217 && black(x, y))
              [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        measure.font = `${(fontPoints * 96) / 72}px sans-serif`;
        const baseline = y1 + measure.measureText(text).fontBoundingBoxAscent;
        return { text, x: x1, y: y1, left, top, width: right - left + 1, height: bottom - top + 1, bottom: bottom + 1, baseline };
      });
  });
  expect(numerals).toHaveLength(12);
  for (const n of numerals) {
    const where = `"${n.text}" in the cell at ${n.x},${n.y}: ink at ${n.left},${n.top}, ${n.width} x ${n.height}`;
    expect(n.left - n.x, where).toBeGreaterThanOrEqual(0);
    expect(n.left - n.x, where).toBeLessThanOrEqual(8);
    expect(n.top - n.y, where).toBeGreaterThanOrEqual(2);
    expect(n.top - n.y, where).toBeLessThanOrEqual(14);
    expect(n.height, where).toBeGreaterThanOrEqual(26);
    expect(n.height, where).toBeLessThanOrEqual(34);
    expect(n.width, where).toBeLessThanOrEqual(n.text.length === 2 ? 52 : 28);
    // Digits sit on the line; round ones dip below it by a little.
    expect(Math.abs(n.bottom - n.baseline), `${where}, the line at ${n.baseline}`).toBeLessThanOrEqual(1.5);
  }
});
