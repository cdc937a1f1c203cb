import type { CoreModule } from '../../src/app/core';
import type { Texts } from '../../src/app/texts';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { expect, test, type Page } from '@playwright/test';

// Shared steps of the page's tests: waiting out the splash and reading the clock the page drew.

// A round of the game of tests/data/answer-rounds.json, which the desktop's tests play too: the
// same answers give the same verdicts, cues, messages and scores on both.
export interface Round {
  name: string;
  switchSound?: boolean;
  caption?: string;
  hour?: string;
  min?: string;
  cue?: string | null;
  message?: string | null;
  score?: string;
}

export function answerRounds(): Round[] {
  const web = path.dirname(test.info().config.configFile!);
  const game = readFileSync(path.resolve(web, '../tests/data/answer-rounds.json'), 'utf8');
  return (JSON.parse(game) as { rounds: Round[] }).rounds;
}

export async function pastSplash(page: Page): Promise<void> {
  await expect(page.locator('#stage')).toBeVisible({ timeout: 15_000 });
  await expect(page.locator('#edHour')).toBeFocused();
}

// The time the clock shows, read off the canvas's pixels: for each minute mark, how much of the
// minute hand's green lies along it, then for each hour, how much of the hour hand's red (the
// minute hand may hide part of it).
export async function readClock(page: Page): Promise<{ hour: number; min: number }> {
  return page.evaluate(clockOnPage);
}

// The same, run in the page itself: in any engine (engines.ts sends it as its source).
export function clockOnPage(): { hour: number; min: number } {
  const canvas = document.getElementById('clock') as HTMLCanvasElement;
  const context = canvas.getContext('2d')!;
  const scale = canvas.width / 550;
  const image = context.getImageData(0, 0, canvas.width, canvas.height);
  const pixel = (x: number, y: number) => {
    const at = (Math.round(y * scale) * image.width + Math.round(x * scale)) * 4;
    return [image.data[at], image.data[at + 1], image.data[at + 2]];
  };
  // Samples on the line and beside it: the wide hour hand shows on both sides of a minute hand
  // lying over it.
  const count = (degrees: number, from: number, to: number, test: (p: number[]) => boolean) => {
    const radians = ((degrees - 90) * Math.PI) / 180;
    const [dx, dy] = [Math.cos(radians), Math.sin(radians)];
    let hits = 0;
    for (let reach = from; reach <= to; reach += 2)
      for (const side of [-8, 0, 8])
        if (test(pixel(275 + dx * reach - dy * side, 275 + dy * reach + dx * side))) ++hits;
    return hits;
  };
  const green = (p: number[]) => p[1] > 90 && p[0] < 90 && p[2] < 90;
  const red = (p: number[]) => p[0] > 180 && p[1] < 90 && p[2] < 90;
  const best = (candidates: number[], score: (c: number) => number) =>
    candidates.reduce((a, b) => (score(b) > score(a) ? b : a));
  const min = best(Array.from({ length: 12 }, (_, i) => i * 5), (m) => count(m * 6, 60, 150, green));
  const hour = best(Array.from({ length: 12 }, (_, i) => i + 1), (h) => count(h * 30 + min / 2, 30, 110, red));
  return { hour, min };
}

export async function answer(page: Page, hour: number | string, min: number | string): Promise<void> {
  await page.locator('#edHour').fill(String(hour));
  await page.locator('#edMin').fill(String(min));
  await page.locator('#edMin').press('Enter');
}

// Records the cues the page starts, by their length (the applause lasts 1.5 s, the Oops about
// half a second), and the cues it stops, before the page's own script runs; and how each try to
// load a cue file ended, so a test can wait until there is nothing left that could still sound.
export async function listenToCues(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const record: string[] = [];
    const loads: string[] = [];
    Object.assign(window, { cues: record, cueLoads: loads });
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (this: AudioBufferSourceNode, ...args: [number?, number?, number?]) {
      record.push((this.buffer?.duration ?? 0) > 1 ? 'applause' : 'oops');
      return start.apply(this, args);
    };
    const stop = AudioScheduledSourceNode.prototype.stop;
    AudioScheduledSourceNode.prototype.stop = function (this: AudioScheduledSourceNode, when?: number) {
      record.push('stopped');
      return stop.call(this, when);
    };
    const fetchFile = window.fetch;
    window.fetch = (...args: Parameters<typeof fetch>) => {
      const fetched = fetchFile(...args);
      fetched.then(
        (response) => !response.ok && loads.push('not fetched'),
        () => loads.push('not fetched'),
      );
      return fetched;
    };
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function (this: BaseAudioContext, data: ArrayBuffer) {
      const decoded = decode.call(this, data);
      decoded.then(
        () => loads.push('decoded'),
        () => loads.push('not decoded'),
      );
      return decoded;
    };
  });
}

// The cues started, in order.
export async function cuesHeard(page: Page): Promise<string[]> {
  return (await cueEvents(page)).filter((e) => e !== 'stopped');
}

// The cues started and stopped, in order.
export async function cueEvents(page: Page): Promise<string[]> {
  return page.evaluate(() => (window as unknown as { cues: string[] }).cues);
}

// How the tries to load a cue file ended, in order: 'decoded', 'not decoded' or 'not fetched'.
export async function cueLoads(page: Page): Promise<string[]> {
  return page.evaluate(() => (window as unknown as { cueLoads: string[] }).cueLoads);
}

// Waits until the page has handled the input sent so far and drawn what came of it: a key sent
// through Playwright is answered once the page has taken it, so a frame later its effect shows.
export async function inputHandled(page: Page): Promise<void> {
  await page.evaluate(() => new Promise<void>((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve()))));
}

export const score = (page: Page) => page.locator('#lblCorrect');
export const message = (page: Page) => page.locator('#message');

// Waits for the message to be up and painted, as a person sees it before answering it: keys
// pressed earlier were meant for the answer and do not close it.
export async function messageOnScreen(page: Page): Promise<void> {
  await expect(message(page)).toBeVisible();
  await page.evaluate(
    () => new Promise<void>((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => resolve())))),
  );
}

// Two presses of Enter, the second while the page is still busy with the first, as on a loaded
// machine: it takes a second and a half over the first press, so the second waits in its queue
// with the time it was pressed and arrives after the first has been judged. (Keeping the page busy
// from the test's side instead races the keys: a first press taken before the page is busy opens
// the message before the second press's time.)
// A right answer, then a wrong one and its message closed with Enter, the score after each (its
// word in the page's language).
export async function playRightThenWrong(page: Page, correct = 'Correct'): Promise<void> {
  const first = await readClock(page);
  await answer(page, first.hour, first.min);
  await expect(score(page)).toHaveText(`${correct}: 1/1`);
  const second = await readClock(page);
  await answer(page, (second.hour % 12) + 1, second.min);
  await messageOnScreen(page);
  await page.keyboard.press('Enter');
  await expect(message(page)).toBeHidden();
  await expect(score(page)).toHaveText(`${correct}: 1/2`);
}

export async function doubleEnterWhileBusy(page: Page): Promise<void> {
  await page.evaluate(() =>
    document.addEventListener(
      'keydown',
      () => {
        const end = performance.now() + 1500;
        while (performance.now() < end);
      },
      { capture: true, once: true },
    ),
  );
  const cdp = await page.context().newCDPSession(page);
  const pressedAt = Date.now() / 1000;
  const key = (type: 'keyDown' | 'keyUp', offset: number) =>
    cdp.send('Input.dispatchKeyEvent', {
      type,
      key: 'Enter',
      code: 'Enter',
      windowsVirtualKeyCode: 13,
      ...(type === 'keyDown' ? { text: '\r' } : {}),
      timestamp: pressedAt + offset,
    });
  await Promise.all([key('keyDown', 0), key('keyUp', 0.05), key('keyDown', 0.1), key('keyUp', 0.15)]);
  await cdp.detach();
}

// A loaded machine, whose frames come late: each frame callback the page asks for runs a quarter of
// a second late (the page's own clock and keys go on as usual).
export async function framesComeLate(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const frame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      setTimeout(() => frame(callback), 250);
      return 0;
    };
  });
}

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
  text: number; // the size its text stands on the screen at, in CSS pixels (the design's scale included)
  whole: boolean; // its text inside it, nothing cut
}

export interface Look {
  layout: 'design' | 'reflow';
  boxes: Record<string, Box>;
  seen: { top: number; height: number; scale: number }; // what is in sight of the page
  innerWidth: number;
  innerHeight: number;
  pageWidth: number; // wider than innerWidth: the page scrolls sideways
  clockPixels: number;
  devicePixelRatio: number;
}

export const kControls = ['clock', 'Label1', 'edHour', 'Label2', 'edMin', 'btnSubmit', 'Label3', 'lblCorrect', 'lblSound'];
export const kTargets = ['edHour', 'edMin', 'btnSubmit', 'lblSound'];
export const kTexts = ['Label1', 'edHour', 'Label2', 'edMin', 'btnSubmit', 'Label3', 'lblCorrect', 'lblSound'];

// Where each control (and the message, when it is up) stands on the screen and at what size.
export async function lookAt(page: Page): Promise<Look> {
  return page.evaluate((ids) => {
    const boxes: Record<string, Box> = {};
    for (const id of [...ids, 'stage', 'message', 'messageText', 'messageOk']) {
      const element = document.getElementById(id) as HTMLElement;
      const r = element.getBoundingClientRect();
      const scale = element.closest('#stage') ? new DOMMatrix(getComputedStyle(document.getElementById('stage')!).transform).a : 1;
      boxes[id] = {
        x: r.x,
        y: r.y,
        width: r.width,
        height: r.height,
        text: parseFloat(getComputedStyle(element).fontSize) * scale,
        whole: element.scrollWidth <= element.clientWidth + 1,
      };
    }
    const seen = visualViewport!;
    return {
      layout: getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() as 'design' | 'reflow',
      boxes,
      seen: { top: seen.offsetTop, height: seen.height, scale: seen.scale },
      innerWidth,
      innerHeight,
      pageWidth: document.documentElement.scrollWidth,
      clockPixels: (document.getElementById('clock') as HTMLCanvasElement).width,
      devicePixelRatio,
    };
  }, kControls);
}

// Gives the page a new size, as a turned device or a resized window does, and waits until the page
// has laid itself out for it and drawn its clock again at the device's pixels. The browser takes
// the size at once, but the page hears of it (its resize event) only with the next frame, which may
// come after the test's next look: until then the design keeps its old scale and the clock its old
// pixels. The listener here runs after the page's own, added when the quiz was built.
export async function resizeTo(page: Page, width: number, height: number): Promise<void> {
  await page.evaluate(() => {
    const heard = window as unknown as { sizeHeard?: string };
    if (heard.sizeHeard === undefined) addEventListener('resize', () => (heard.sizeHeard = `${innerWidth} x ${innerHeight}`));
    heard.sizeHeard = '';
  });
  await page.setViewportSize({ width, height });
  await expect
    .poll(() =>
      page.evaluate(() => {
        const clock = document.getElementById('clock') as HTMLCanvasElement;
        return {
          heard: (window as unknown as { sizeHeard: string }).sizeHeard,
          scale: visualViewport!.scale,
          clockSharp: clock.width === Math.round(clock.getBoundingClientRect().width * devicePixelRatio),
        };
      }),
    )
    .toEqual({ heard: `${width} x ${height}`, scale: 1, clockSharp: true });
}

// Whether a box is wholly in sight.
export function inSight(look: Look, box: Box): boolean {
  return (
    box.x >= -0.5 &&
    box.x + box.width <= look.innerWidth + 0.5 &&
    box.y >= look.seen.top - 0.5 &&
    box.y + box.height <= look.seen.top + look.seen.height + 0.5
  );
}

export function overlap(a: Box, b: Box): boolean {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// An on-screen keyboard as a phone's browser reports it: the page keeps its size, but what is in
// sight (visualViewport) loses the keyboard's height at the bottom and says so with a resize.
export async function withOnScreenKeyboard(page: Page): Promise<void> {
  await page.addInitScript(() => {
    let keyboard = 0;
    const seen = new EventTarget();
    Object.defineProperties(seen, {
      width: { get: () => innerWidth },
      height: { get: () => innerHeight - keyboard },
      offsetTop: { get: () => 0 },
      offsetLeft: { get: () => 0 },
      pageTop: { get: () => scrollY },
      pageLeft: { get: () => scrollX },
      scale: { get: () => 1 },
    });
    Object.defineProperty(window, 'visualViewport', { get: () => seen, configurable: true });
    Object.assign(window, {
      showKeyboard: (height: number) => {
        keyboard = height;
        seen.dispatchEvent(new Event('resize'));
      },
    });
  });
}

export async function showKeyboard(page: Page, height: number): Promise<void> {
  await page.evaluate((h) => (window as unknown as { showKeyboard: (h: number) => void }).showKeyboard(h), height);
}

// What a test needs to build the quiz afresh on the page in any language, as the page does at its
// start; loadQuizKit puts it on the page as `tavimoKit`.
export interface QuizKit {
  core: CoreModule;
  languages: string[];
  // Builds the quiz in the language and returns its texts, once the quiz is up and its faces in.
  build(language: string): Promise<Texts>;
}

export async function loadQuizKit(page: Page): Promise<void> {
  await page.evaluate(async () => {
    const { Quiz } = await import('./app/quiz.js');
    const { Texts } = await import('./app/texts.js');
    const { CuePlayer } = await import('./app/cues.js');
    const { default: load } = await import('./tavimo-core.js' as string);
    const core = await load();
    const json = async (path: string) => (await fetch(path)).json();
    const layout = await json('data/layout.json');
    const languages: string[] = await json('data/languages.json');
    const build = async (language: string) => {
      const texts = new Texts(language, await json(`data/i18n/${language}.json`));
      const old = document.getElementById('stage')!;
      const stage = old.cloneNode(false) as HTMLElement;
      old.replaceWith(stage);
      new Quiz(stage, core, layout, texts, new CuePlayer()).start();
      await document.fonts.ready;
      return texts;
    };
    Object.assign(window, { tavimoKit: { core, languages, build } });
  });
}
