import { test, expect, devices, type Browser, type BrowserContextOptions, type Page } from '@playwright/test';
import {
  inSight,
  kControls,
  kTargets,
  kTexts,
  lookAt,
  message,
  overlap,
  pastSplash,
  readClock,
  resizeTo,
  score,
  showKeyboard,
  withOnScreenKeyboard,
  type Look,
} from './tavimo';

interface Screen {
  name: string;
  width: number;
  height: number;
  pixelRatio: number;
  touch: boolean;
  layout: 'design' | 'reflow';
  clock: number; // the clock's width on the screen
  reveal: 'beside' | 'below'; // where the message stands, next to the clock
}

// Phones and tablets either way up, and a laptop. The design where it fits (scaled, the clock
// 550 px times the scale, at most 1.25 times); elsewhere the clock as wide as the screen less the
// page's margins (16 px a side), or as tall on a phone on its side; on the tablet it gives way to
// the controls under it (1024 - their 378 px).
const kScreens: Screen[] = [
  { name: 'phone', width: 360, height: 640, pixelRatio: 3, touch: true, layout: 'reflow', clock: 328, reveal: 'below' },
  { name: 'phone on its side', width: 640, height: 360, pixelRatio: 3, touch: true, layout: 'reflow', clock: 328, reveal: 'beside' },
  { name: 'tall phone', width: 390, height: 844, pixelRatio: 3, touch: true, layout: 'reflow', clock: 358, reveal: 'below' },
  { name: 'tablet', width: 768, height: 1024, pixelRatio: 2, touch: true, layout: 'reflow', clock: 646, reveal: 'below' },
  { name: 'tablet on its side', width: 1024, height: 768, pixelRatio: 2, touch: true, layout: 'design', clock: 687.5, reveal: 'beside' },
  { name: 'laptop', width: 1920, height: 1080, pixelRatio: 1, touch: false, layout: 'design', clock: 687.5, reveal: 'beside' },
];

function device(width: number, height: number, pixelRatio: number, touch: boolean): BrowserContextOptions {
  return {
    viewport: { width, height },
    deviceScaleFactor: pixelRatio,
    isMobile: touch,
    hasTouch: touch,
    userAgent: touch ? devices['Pixel 7'].userAgent : undefined,
  };
}

async function open(browser: Browser, options: BrowserContextOptions): Promise<Page> {
  const page = await (await browser.newContext(options)).newPage();
  await page.goto('/');
  await pastSplash(page);
  return page;
}

// Layout rounds to 1/64 px, which the design's scale makes a little larger.
const kRounding = 0.05;

// What every layout owes a child on any screen: no sideways scrolling, each text whole, every
// control a finger uses at least 44 x 44 px, the clock drawn at the device's own pixels.
function expectUsable(look: Look): void {
  expect(look.pageWidth).toBeLessThanOrEqual(look.innerWidth);
  for (const id of kControls) expect(look.boxes[id].x + look.boxes[id].width, id).toBeLessThanOrEqual(look.innerWidth + 0.5);
  for (const id of kTexts) expect(look.boxes[id].whole, id).toBe(true);
  for (const id of kTargets) {
    expect(look.boxes[id].width, id).toBeGreaterThanOrEqual(44 - kRounding);
    expect(look.boxes[id].height, id).toBeGreaterThanOrEqual(44 - kRounding);
  }
  expect(Math.abs(look.clockPixels - look.boxes.clock.width * look.devicePixelRatio)).toBeLessThanOrEqual(1);
}

// The design stands in the middle of the window, what it leaves shared out on either side and
// above and below it.
function expectCentred(look: Look): void {
  const { x, y, width, height } = look.boxes.stage;
  expect(Math.abs(x - (look.innerWidth - x - width)), `left ${x}, right ${look.innerWidth - x - width}`).toBeLessThanOrEqual(0.5);
  expect(Math.abs(y - (look.innerHeight - y - height)), `top ${y}, bottom ${look.innerHeight - y - height}`).toBeLessThanOrEqual(0.5);
}

// The reflowed layout reads from the top: the clock, then the prompt, the two boxes with the colon
// between them, Submit, the hint, the score line and the sound switch, under the clock or beside it.
function expectReflowOrder(look: Look, beside: boolean): void {
  const b = look.boxes;
  const below = (upper: string, lower: string) =>
    expect(b[lower].y, `${lower} under ${upper}`).toBeGreaterThanOrEqual(b[upper].y + b[upper].height - 0.5);
  if (beside) expect(b.Label1.x).toBeGreaterThanOrEqual(b.clock.x + b.clock.width);
  else below('clock', 'Label1');
  below('Label1', 'edHour');
  expect(b.edHour.x + b.edHour.width).toBeLessThanOrEqual(b.Label2.x + 0.5);
  expect(b.Label2.x + b.Label2.width).toBeLessThanOrEqual(b.edMin.x + 0.5);
  expect(Math.abs(b.edHour.y - b.edMin.y)).toBeLessThan(1);
  below('edMin', 'btnSubmit');
  below('btnSubmit', 'Label3');
  below('Label3', 'lblCorrect');
  below('lblCorrect', 'lblSound');
}

for (const screen of kScreens) {
  test.describe(`${screen.name}, ${screen.width} x ${screen.height}`, () => {
    test.use(device(screen.width, screen.height, screen.pixelRatio, screen.touch));

    test('sizes for fingers and eyes; a whole game by taps and typing; the reveal beside or below the clock', async ({
      page,
    }) => {
      await page.goto('/');
      await pastSplash(page);
      const look = await lookAt(page);
      expect(look.layout).toBe(screen.layout);
      expectUsable(look);
      expect(look.boxes.clock.width).toBeCloseTo(screen.clock, 0);
      if (screen.layout === 'reflow') {
        expectReflowOrder(look, screen.reveal === 'beside');
        for (const id of kTexts) expect(look.boxes[id].text, id).toBeGreaterThanOrEqual(16);
      } else {
        expectCentred(look);
        // The design scaled as a whole: its texts as large as the scale makes them, the hint made
        // to fit its place as on the desktop, but never under 16 px on the screen.
        const scale = look.boxes.clock.width / 550;
        for (const id of kTexts.filter((id) => id !== 'Label3')) expect(look.boxes[id].text, id).toBeGreaterThanOrEqual(20 * scale - 0.01);
        expect(look.boxes.Label3.text).toBeGreaterThanOrEqual(16);
        expect(look.boxes.Label3.y + look.boxes.Label3.height, 'the hint above the score').toBeLessThanOrEqual(look.boxes.lblCorrect.y + kRounding);
      }

      const press = (selector: string) => (screen.touch ? page.locator(selector).tap() : page.locator(selector).click());
      await press('#edMin');
      await press('#edHour');
      await expect(page.locator('#edHour')).toBeFocused();
      await expect(page.locator('#edHour')).toHaveAttribute('inputmode', 'numeric');
      const first = await readClock(page);
      await page.keyboard.type(String(first.hour));
      await press('#edMin');
      await page.keyboard.type(String(first.min));
      await press('#btnSubmit');
      await expect(score(page)).toHaveText('Correct: 1/1');

      // A wrong answer: the message and the whole clock in sight, apart.
      const second = await readClock(page);
      await press('#edHour');
      await page.keyboard.type(String((second.hour % 12) + 1));
      await press('#edMin');
      await page.keyboard.type(String(second.min));
      await press('#btnSubmit');
      await expect(message(page)).toBeVisible();
      const reveal = await lookAt(page);
      const { clock, message: shown, messageOk } = reveal.boxes;
      expect(inSight(reveal, clock)).toBe(true);
      expect(inSight(reveal, shown)).toBe(true);
      expect(overlap(clock, shown)).toBe(false);
      if (screen.reveal === 'beside') expect(shown.x).toBeGreaterThanOrEqual(clock.x + clock.width);
      else expect(shown.y).toBeGreaterThanOrEqual(clock.y + clock.height);
      expect(reveal.boxes.messageText.text).toBeGreaterThanOrEqual(16);
      expect(messageOk.width).toBeGreaterThanOrEqual(44);
      expect(messageOk.height).toBeGreaterThanOrEqual(44);
      await press('#messageOk');
      await expect(message(page)).toBeHidden();
      await expect(score(page)).toHaveText('Correct: 1/2');

      // Then by the keyboard alone, as a tablet's or a laptop's.
      await expect(page.locator('#edHour')).toBeFocused();
      const third = await readClock(page);
      await page.keyboard.type(String(third.hour));
      await page.keyboard.press('Tab');
      await page.keyboard.type(String(third.min));
      await page.keyboard.press('Enter');
      await expect(score(page)).toHaveText('Correct: 2/3');
    });
  });
}

// A child who scrolled down to the hint and the sound switch, then answered wrong: the message goes
// below the clock, and the clock is first brought back into sight, whole, to compare the two.
for (const screen of [
  { width: 360, height: 640 },
  { width: 320, height: 568 },
]) {
  test(`a ${screen.width} x ${screen.height} phone scrolled down: a wrong answer brings the whole clock back into sight, the message under it`, async ({
    browser,
  }) => {
    const page = await open(browser, device(screen.width, screen.height, 3, true));
    const { hour, min } = await readClock(page);
    await page.locator('#edHour').fill(String((hour % 12) + 1));
    await page.locator('#edMin').fill(String(min));
    await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    expect((await lookAt(page)).boxes.clock.y, 'the clock scrolled partly out of sight').toBeLessThan(0);
    await page.keyboard.press('Enter');
    await expect(message(page)).toBeVisible();
    const reveal = await lookAt(page);
    const { clock, message: shown } = reveal.boxes;
    expect(inSight(reveal, clock), `the clock at ${clock.y}`).toBe(true);
    expect(inSight(reveal, shown), `the message at ${shown.y}`).toBe(true);
    expect(shown.y).toBeGreaterThanOrEqual(clock.y + clock.height);
  });
}

// Turning the device lays the page out afresh for its new shape at scale 1: a page wider than the
// screen for a moment would leave the browser zoomed out to show it all. A window resized mid-game
// changes layout the same way.
const kTurns = [
  { name: 'a phone turned on its side and back', first: [360, 640], then: [640, 360], pixelRatio: 3, touch: true },
  { name: 'a phone turned upright and back', first: [640, 360], then: [360, 640], pixelRatio: 3, touch: true },
  { name: 'a tablet turned upright and back', first: [1024, 768], then: [768, 1024], pixelRatio: 2, touch: true },
  { name: 'a window narrowed and widened again', first: [1280, 720], then: [500, 900], pixelRatio: 1, touch: false },
  // The design both times, scaled anew to each.
  { name: 'a window maximised and made smaller again', first: [1280, 720], then: [1920, 1080], pixelRatio: 1, touch: false },
];

for (const turn of kTurns) {
  test(`${turn.name}: laid out afresh each time, at scale 1`, async ({ browser }) => {
    const [width, height] = turn.first;
    const page = await open(browser, device(width, height, turn.pixelRatio, turn.touch));
    const press = (selector: string) => (turn.touch ? page.locator(selector).tap() : page.locator(selector).click());
    let correct = 0;
    for (const [w, h] of [turn.then, turn.first]) {
      await resizeTo(page, w, h);
      const look = await lookAt(page);
      expect(look.innerWidth).toBe(w);
      expect(look.layout).toBe(w >= 800 && h >= 600 && w > h ? 'design' : 'reflow');
      expectUsable(look);
      if (look.layout === 'design') expectCentred(look);
      expect(inSight(look, look.boxes.clock)).toBe(true);
      const { hour, min } = await readClock(page);
      await press('#edHour');
      await page.keyboard.type(String(hour));
      await press('#edMin');
      await page.keyboard.type(String(min));
      await press('#btnSubmit');
      await expect(score(page)).toHaveText(`Correct: ${++correct}/${correct}`);
    }
  });
}

// Browser zoom gives the page half as many CSS pixels, each of twice as many device pixels. The
// texts grow twice as large on the screen; the design, which would shrink back to fit, gives way to
// the reflowed layout, with every control still whole and in reach.
const kZooms = [
  { name: 'a laptop window', width: 1280, height: 720, pixelRatio: 1, touch: false },
  { name: 'a tablet', width: 768, height: 1024, pixelRatio: 2, touch: true },
  { name: 'a large screen', width: 1920, height: 1080, pixelRatio: 1, touch: false },
];

for (const zoom of kZooms) {
  test(`${zoom.name} at 200 %: texts twice as large, nothing lost or cut`, async ({ browser }) => {
    const onScreen = (look: Look) => kTexts.map((id) => look.boxes[id].text * look.devicePixelRatio);
    const normal = await open(browser, device(zoom.width, zoom.height, zoom.pixelRatio, zoom.touch));
    const before = onScreen(await lookAt(normal));
    const zoomed = await open(browser, device(zoom.width / 2, zoom.height / 2, zoom.pixelRatio * 2, zoom.touch));
    const look = await lookAt(zoomed);
    expect(look.layout).toBe('reflow');
    expectUsable(look);
    onScreen(look).forEach((size, i) => {
      expect(size / before[i], kTexts[i]).toBeGreaterThanOrEqual(1.9);
      expect(size / before[i], kTexts[i]).toBeLessThanOrEqual(2.3);
    });
    const { hour, min } = await readClock(zoomed);
    await zoomed.locator('#edHour').fill(String(hour));
    await zoomed.locator('#edMin').fill(String(min));
    await zoomed.locator('#btnSubmit').click();
    await expect(score(zoomed)).toHaveText('Correct: 1/1');
  });
}

// An on-screen keyboard takes the bottom of the screen: the boxes and Submit stay in sight above
// it, with the clock where there is room, and the reveal too; the design comes back once it is down.
const kKeyboards = [
  { name: 'phone', width: 360, height: 640, keyboard: 280, clockInSight: true },
  { name: 'phone on its side', width: 640, height: 360, keyboard: 180, clockInSight: false },
  { name: 'tablet on its side', width: 1024, height: 768, keyboard: 350, clockInSight: true },
];

for (const screen of kKeyboards) {
  test(`${screen.name}: nothing needed hidden behind the on-screen keyboard`, async ({ browser }) => {
    const context = await browser.newContext(device(screen.width, screen.height, 2, true));
    const page = await context.newPage();
    await withOnScreenKeyboard(page);
    await page.goto('/');
    await pastSplash(page);
    const layout = (await lookAt(page)).layout;
    const answerInSight = async () => {
      const look = await lookAt(page);
      return ['edHour', 'edMin', 'btnSubmit', ...(screen.clockInSight ? ['clock'] : [])].filter((id) => !inSight(look, look.boxes[id]));
    };
    for (const [round, typed] of [[1, 'right'], [2, 'wrong']] as const) {
      await page.locator('#edHour').tap();
      await showKeyboard(page, screen.keyboard);
      await expect.poll(answerInSight).toEqual([]);
      expect((await lookAt(page)).seen.height).toBe(screen.height - screen.keyboard);
      expectUsable(await lookAt(page));
      const { hour, min } = await readClock(page);
      await page.keyboard.type(String(typed === 'right' ? hour : (hour % 12) + 1));
      await page.locator('#edMin').tap();
      await page.keyboard.type(String(min));
      await page.keyboard.press('Enter');
      if (typed === 'wrong') {
        await expect(message(page)).toBeVisible();
        const reveal = await lookAt(page);
        expect(inSight(reveal, reveal.boxes.message)).toBe(true);
        if (screen.clockInSight) expect(inSight(reveal, reveal.boxes.clock)).toBe(true);
        expect(overlap(reveal.boxes.message, reveal.boxes.clock)).toBe(false);
        await page.locator('#messageOk').tap();
      }
      await expect(score(page)).toHaveText(`Correct: 1/${round}`);
      await showKeyboard(page, 0);
      await expect.poll(async () => (await lookAt(page)).layout).toBe(layout);
    }
    await context.close();
  });
}
