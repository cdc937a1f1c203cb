import { test, expect, type Tab } from './engines';
import { builtSite, releaseName, serve, siteCopy } from './site';
import { splashPlaces, watchSplash } from './splashframes';
import { answerRounds, clockOnPage } from './tavimo';

// The page as players meet it in each engine: Chromium, Firefox ESR and WebKitGTK (engines.ts).

// A busy machine may take many seconds over a start or a worker's install.
const kSlow = { timeout: 30_000 };

async function pastSplash(tab: Tab): Promise<void> {
  await expect
    .poll(() => tab.evaluate(() => !document.getElementById('splash') && document.activeElement?.id === 'edHour'), kSlow)
    .toBe(true);
}

const readClock = (tab: Tab) => tab.evaluate(clockOnPage);
const text = (tab: Tab, selector: string) => tab.evaluate((s: string) => document.querySelector(s)?.textContent ?? null, selector);
const messageOpen = (tab: Tab) => tab.evaluate(() => (document.getElementById('message') as HTMLDialogElement).open);

async function answer(tab: Tab, hour: number | string, min: number | string): Promise<void> {
  await tab.fill('#edHour', String(hour));
  await tab.fill('#edMin', String(min));
  await tab.press('Enter');
}

// Waits for the message to be up and painted, as a child sees it before answering it.
async function messageOnScreen(tab: Tab): Promise<void> {
  await expect.poll(() => messageOpen(tab), kSlow).toBe(true);
  await tab.evaluate(() => new Promise<void>((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve()))));
}

// Records the cues the page starts, by their length (the applause lasts 1.5 s, the Oops about half
// a second). Set before the first answer: the page plays nothing until then.
async function listenToCues(tab: Tab): Promise<void> {
  await tab.evaluate(() => {
    const heard: string[] = [];
    Object.assign(window, { cuesHeard: heard });
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (this: AudioBufferSourceNode, ...args: [number?, number?, number?]) {
      heard.push((this.buffer?.duration ?? 0) > 1 ? 'applause' : 'oops');
      return start.apply(this, args);
    };
  });
}
const cuesHeard = (tab: Tab) => tab.evaluate(() => (window as unknown as { cuesHeard: string[] }).cuesHeard);


test('a whole game: the cues, messages and scores of the desktop, each message closed by Enter', async ({ openTab }) => {
  const rounds = answerRounds();
  const tab = await openTab();
  await tab.goto(test.info().project.use.baseURL!);
  await listenToCues(tab);
  await pastSplash(tab);
  const cues: string[] = [];
  for (const round of rounds) {
    if (round.switchSound) {
      await tab.click('#lblSound');
      await expect.poll(() => text(tab, '#lblSound'), round.name).toBe(round.caption);
      continue;
    }
    const shown = await readClock(tab);
    const filled = (words: string) =>
      words
        .replaceAll('{hour}', String(shown.hour))
        .replaceAll('{otherHour}', String((shown.hour % 12) + 1))
        .replaceAll('{min2}', String(shown.min).padStart(2, '0'))
        .replaceAll('{min}', String(shown.min));
    await answer(tab, filled(round.hour!), filled(round.min!));
    if (round.message) {
      await messageOnScreen(tab);
      expect(await text(tab, '#messageText'), round.name).toBe(filled(round.message));
      await tab.press('Enter');
    }
    await expect.poll(() => messageOpen(tab), round.name).toBe(false);
    await expect.poll(() => text(tab, '#lblCorrect'), round.name).toBe(round.score);
    expect(await tab.evaluate(() => document.activeElement?.id), round.name).toBe('edHour');
    if (round.cue) cues.push(round.cue);
    await expect.poll(() => cuesHeard(tab), round.name).toEqual(cues);
  }
});

test('Arabic reads right to left, is answered in its own digits and shows them in the message', async ({ openTab }) => {
  const tab = await openTab({ language: 'ar-EG' });
  await tab.goto(test.info().project.use.baseURL!);
  await pastSplash(tab);
  expect(await tab.evaluate(() => document.documentElement.dir)).toBe('rtl');
  expect(await text(tab, '#Label1')).toBe('كم الساعة؟');
  // The boxes stay where the design puts them: the hour left of the minutes.
  const [hourBox, minBox] = await tab.evaluate(() => ['edHour', 'edMin'].map((id) => document.getElementById(id)!.getBoundingClientRect().x));
  expect(hourBox).toBeLessThan(minBox);
  const written = (n: number | string) => String(n).replace(/[0-9]/g, (d) => '٠١٢٣٤٥٦٧٨٩'[Number(d)]);
  const right = await readClock(tab);
  await answer(tab, written(right.hour), written(right.min));
  await expect.poll(() => text(tab, '#lblCorrect')).toBe(`صحيح: ${written(1)} من ${written(1)}`);
  const wrong = await readClock(tab);
  await answer(tab, written((wrong.hour % 12) + 1), written(wrong.min));
  await messageOnScreen(tab);
  const message = await text(tab, '#messageText');
  expect(message).toContain(written(String(wrong.min).padStart(2, '0')));
  expect(message).toContain(written(wrong.hour));
  await tab.press('Enter');
  await expect.poll(() => messageOpen(tab)).toBe(false);
  await expect.poll(() => text(tab, '#lblCorrect')).toBe(`صحيح: ${written(1)} من ${written(2)}`);
});

// Offline play, from the two kinds of server schools have: one that lets the browser keep files
// (their dates only), and one that has it keep nothing.
const kServers: { server: string; headers: Record<string, string> }[] = [
  { server: 'a server sending only the files’ dates', headers: {} },
  { server: 'a server sending Cache-Control: no-store', headers: { 'Cache-Control': 'no-store' } },
];

for (const { server, headers } of kServers) {
  test(`from ${server}, the worker keeps the page and it plays once the server is gone`, async ({ openTab }, testInfo) => {
    const site = siteCopy(testInfo.outputPath('site'));
    const served = await serve(site, { headers });
    try {
      const tab = await openTab();
      await tab.goto(served.url);
      await expect
        .poll(
          () =>
            tab.evaluate(async (release: string) => {
              const worker = (await navigator.serviceWorker.getRegistration())?.active?.state ?? 'none';
              // Asked without opening it: an open cache would be one made here.
              const cache = (await caches.has(release)) ? await caches.open(release) : null;
              const kept = cache ? (await cache.keys()).map((r) => new URL(r.url).pathname) : [];
              return { worker, kept: ['/', '/tavimo-core.wasm', '/images/splash.jpg'].filter((file) => kept.includes(file)) };
            }, releaseName(site)),
          kSlow,
        )
        .toEqual({ worker: 'activated', kept: ['/', '/tavimo-core.wasm', '/images/splash.jpg'] });
      served.close();
      await expect.poll(() => fetch(served.url).then(() => 'answers', () => 'gone'), kSlow).toBe('gone');
      await tab.reload();
      await pastSplash(tab);
      const { hour, min } = await readClock(tab);
      await answer(tab, hour, min);
      await expect.poll(() => text(tab, '#lblCorrect'), kSlow).toBe('Correct: 1/1');
    } finally {
      served.close();
    }
  });
}

// WebKit decodes a picture off the page's thread unless told otherwise, and paints it a frame (or,
// with the page's script busy, many frames) after the rest: the child would see the name on an
// empty page. Only WebKitGTK's window is on a screen the test can read.
test("the splash's picture comes on the screen in the same frame as its name", async ({ engine, openTab }) => {
  test.skip(engine !== 'webkitgtk', "only WebKitGTK's window is drawn on the test's own X server");
  // The splash's style sheet, which holds up the first paint, comes a fifth of a second late: the
  // picture is in by then, so nothing but its decoding can keep it from the first frame.
  const served = await serve(builtSite(), { delays: { '/splash.css': 200 } });
  try {
    // Where the splash stands, from another browser: the measured one's visit must be its first.
    const other = await openTab();
    await other.goto(served.url);
    const places = await splashPlaces(other);
    await other.close();
    const tab = await openTab();
    const { name, picture, pictureLoaded, firstPaint, pictureWithName } = await watchSplash(tab, served.url, places);
    expect(await splashPlaces(tab), 'the splash where the other browser had it').toEqual(places);
    expect(pictureLoaded, `the picture in (at ${pictureLoaded} ms) before the first paint (${firstPaint} ms)`).toBeLessThan(firstPaint);
    expect(name, 'the name on the screen').not.toBeNaN();
    expect(picture, 'the picture on the screen').not.toBeNaN();
    expect(pictureWithName, `the picture there with the name (name at ${name} ms, picture at ${picture} ms)`).toBe(true);
  } finally {
    served.close();
  }
});
