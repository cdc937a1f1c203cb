import { test, expect } from '@playwright/test';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { pastSplash } from './tavimo';

// The cream behind the clock and the splash is the desktop's: the build writes the core's
// kWindowColour into the page, its style sheets and its manifest, so that a new colour is both's.
const web = () => path.dirname(test.info().config.configFile!);

function windowColour(): { rgb: string; hex: string } {
  const header = readFileSync(path.join(web(), '../src/core/clockgeometry.h'), 'utf8');
  const parts = /kWindowColour\s*\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}/.exec(header)!.slice(1).map(Number);
  return { rgb: `rgb(${parts.join(', ')})`, hex: `#${parts.map((p) => p.toString(16).padStart(2, '0')).join('')}` };
}

const background = (selector: string) => (page: import('@playwright/test').Page) =>
  page.locator(selector).evaluate((e) => getComputedStyle(e).backgroundColor);

test("the splash, the page, the clock's disc, the theme and the manifest are in the core's window colour", async ({ page }) => {
  const { rgb, hex } = windowColour();
  await page.goto('/');
  expect(await background('#splash')(page)).toBe(rgb);
  await expect(page.locator('meta[name="theme-color"]')).toHaveAttribute('content', hex);
  const manifest = await (await page.request.get('manifest.webmanifest')).json();
  expect([manifest.background_color, manifest.theme_color]).toEqual([hex, hex]);
  await pastSplash(page);
  for (const selector of ['html', 'body', '#stage', '#clock']) expect(await background(selector)(page), selector).toBe(rgb);
});

test("none of the page's own files names the window colour itself", () => {
  const { hex } = windowColour();
  const src = path.join(web(), 'src');
  for (const name of readdirSync(src, { recursive: true }) as string[]) {
    if (!/\.(html|css|ts|webmanifest)$/.test(name)) continue;
    expect(readFileSync(path.join(src, name), 'utf8').toLowerCase(), name).not.toContain(hex);
  }
});
