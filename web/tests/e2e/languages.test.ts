import { test, expect } from '@playwright/test';
import { answer, loadQuizKit, message, messageOnScreen, pastSplash, readClock, score, type QuizKit } from './tavimo';

test.describe('German', () => {
  test.use({ locale: 'de-DE' });

  test('every text the player sees is German', async ({ page }) => {
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await expect(page.locator('#Label1')).toHaveText('Uhrzeit:');
    await expect(page.locator('#btnSubmit')).toHaveText('Prüfen');
    await expect(page.locator('#lblSound')).toHaveText('Ton ausschalten');
    await expect(page.locator('#edHour')).toHaveAttribute('aria-label', 'Stunde');
    await expect(page.locator('#clock')).toHaveAccessibleName('Die Uhr');
    const right = await readClock(page);
    await answer(page, right.hour, right.min);
    await expect(score(page)).toHaveText('Richtig: 1/1');
    const wrong = await readClock(page);
    await answer(page, (wrong.hour % 12) + 1, wrong.min);
    await expect(page.locator('#messageText')).toHaveText(
      `Es ist ${wrong.hour}:${String(wrong.min).padStart(2, '0')} Uhr`,
    );
    await expect(page.locator('#messageOk')).toHaveText('OK');
    await messageOnScreen(page);
    await page.keyboard.press('Enter');
    await expect(message(page)).toBeHidden();
  });
});

test.describe('Arabic', () => {
  test.use({ locale: 'ar-EG' });
  test('reads right to left inside each control; the controls and the clock stay in place', async ({ page }) => {
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('html')).toHaveAttribute('dir', 'rtl');
    await expect(page.locator('#Label1')).toHaveText('كم الساعة؟');
    const hour = await page.locator('#edHour').boundingBox();
    const min = await page.locator('#edMin').boundingBox();
    expect(hour!.x).toBeLessThan(min!.x);
  });
});

// One Arabic translation, the digits the player's region teaches first: Egypt's Arabic-Indic, the
// Maghreb's 0-9, in the hint's examples, the score and the revealed time.
const kArabicRegions = [
  { locale: 'ar-EG', digits: '٠١٢٣٤٥٦٧٨٩' },
  { locale: 'ar-MA', digits: '0123456789' },
];

for (const { locale, digits } of kArabicRegions) {
  test.describe(locale, () => {
    test.use({ locale });
    test(`Arabic from ${locale} writes the numbers in the digits its schools teach first`, async ({ page }) => {
      const written = (n: number | string) => String(n).replace(/[0-9]/g, (d) => digits[Number(d)]);
      await page.goto('/');
      await pastSplash(page);
      await expect(page.locator('#Label3')).toContainText(written('2:55'));
      const right = await readClock(page);
      await answer(page, right.hour, right.min);
      await expect(score(page)).toHaveText(`صحيح: ${written(1)} من ${written(1)}`);
      const wrong = await readClock(page);
      await answer(page, (wrong.hour % 12) + 1, wrong.min);
      await expect(page.locator('#messageText')).toContainText(written(String(wrong.min).padStart(2, '0')));
      await expect(page.locator('#messageText')).toContainText(written(wrong.hour));
    });
  });
}

// Where the browser's language is not one Tavimo speaks as it stands.
const kFallbacks = [
  { locale: 'pt-PT', what: 'Portuguese of Portugal reads the Brazilian translation', control: '#btnSubmit', text: 'Conferir' },
  { locale: 'gl-ES', what: 'a language Tavimo does not speak falls back to English', control: '#Label1', text: 'Enter Time:' },
];

for (const { locale, what, control, text } of kFallbacks) {
  test.describe(locale, () => {
    test.use({ locale });
    test(what, async ({ page }) => {
      await page.goto('/');
      await pastSplash(page);
      await expect(page.locator(control)).toHaveText(text);
    });
  });
}

test.describe("the browser's languages, in their order", () => {
  test('a first language Tavimo does not speak gives way to a second one it does', async ({ page }) => {
    // What a browser set to Galician, then German, then French tells the page.
    await page.addInitScript(() =>
      Object.defineProperty(navigator, 'languages', { get: () => ['gl-ES', 'de-DE', 'fr-FR'] }),
    );
    await page.goto('/');
    await pastSplash(page);
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await expect(page.locator('#Label1')).toHaveText('Uhrzeit:');
  });
});

// The zero of the digits each language's schools teach first, where that is not 0.
const kSchoolZeros: Record<string, string> = { ar: '٠', fa: '۰', bn: '০', my: '၀', km: '០', ne: '०', mr: '०' };

test('every language: its tag and direction, its texts whole in their places, numbers in its school digits', async ({
  page,
}) => {
  await page.goto('/');
  await pastSplash(page);
  // Each language in turn builds the quiz afresh on the page, as the page does at its start.
  await loadQuizKit(page);
  const problems = await page.evaluate(async (zeros) => {
    const { clockShapes, fontFamily } = await import('./app/core.js');
    const { drawClock } = await import('./app/clock.js');
    const { core, languages, build } = (window as unknown as { tavimoKit: QuizKit }).tavimoKit;
    const found: string[] = [];
    // The middle of each numeral's ink on the face drawn without hands, near its cell and inside
    // the ring.
    const numeralInk = (language: string) => {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = 550;
      const context = canvas.getContext('2d')!;
      const shapes = clockShapes(core, { hour: 3, min: 0 }, language).filter((shape) => shape.kind !== 'line');
      drawClock(context, shapes, fontFamily(core, language));
      const image = context.getImageData(0, 0, 550, 550).data;
      return shapes
        .filter((shape) => shape.kind === 'text')
        .map(({ x1, y1 }) => {
          let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
          for (let y = y1 - 20; y < y1 + 60; ++y)
            for (let x = x1 - 20; x < x1 + 70; ++x) {
              const at = (y * 550 + x) * 4;
              if (Math.hypot(x + 0.5 - 275, y + 0.5 - 275) < 217 && image[at] + image[at + 1] + image[at + 2] < 180) {
                [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
              }
            }
          return [(left + right) / 2, (top + bottom) / 2];
        });
    };
    const usualInk = numeralInk('');
    for (const language of languages) {
      const texts = await build(language);
      const problem = (what: string) => found.push(`${language}: ${what}`);
      if (document.documentElement.lang !== language.replace('_', '-')) problem(`lang ${document.documentElement.lang}`);
      const rtl = texts.tr('QGuiApplication', 'QT_LAYOUT_DIRECTION') === 'RTL';
      if (document.documentElement.dir !== (rtl ? 'rtl' : 'ltr')) problem(`dir ${document.documentElement.dir}`);

      // Every text whole, inside its control and the design.
      const element = (id: string) => document.getElementById(id)!;
      const whole = (id: string, text: string) => {
        const e = element(id);
        e.textContent = text;
        if (e.scrollWidth > e.clientWidth + 1 || e.offsetLeft + e.offsetWidth > 800) problem(`${id} "${text}" overflows`);
      };
      if (element('clock').getAttribute('aria-label') === core.text('clock')) problem('the clock is named in English');
      whole('Label1', element('Label1').textContent!);
      whole('btnSubmit', element('btnSubmit').textContent!);
      whole('lblCorrect', core.scoreText(999, 999, texts.tr('Quiz', core.text('score')), language));
      for (const on of [true, false]) whole('lblSound', texts.tr('Quiz', core.soundSwitchCaption(on)));
      const hint = element('Label3');
      if (hint.offsetTop + hint.offsetHeight > element('lblCorrect').offsetTop) problem('the hint runs into the score');
      if (parseFloat(getComputedStyle(hint).fontSize) < core.smallestHintPixels()) problem('the hint is too small');
      const scale = new DOMMatrix(getComputedStyle(document.getElementById('stage')!).transform).a;
      if (parseFloat(getComputedStyle(hint).fontSize) * scale < 16) problem('the hint is under 16 px on the screen');
      if (element('lblCorrect').offsetTop + element('lblCorrect').offsetHeight > 600) problem('the score runs out of the design');

      // The numbers in the language's school digits: the clock's numerals and the revealed time.
      const zero = (zeros[language] ?? '0').codePointAt(0)!;
      const digits = (ascii: string) => ascii.replace(/[0-9]/g, (d) => String.fromCodePoint(zero + Number(d)));
      const twelve = clockShapes(core, { hour: 3, min: 5 }, language).find((shape) => shape.kind === 'text')!.text;
      if (twelve !== digits('12')) problem(`the clock's 12 reads ${twelve}`);
      if (zeros[language]) {
        numeralInk(language).forEach(([x, y], i) => {
          const [ux, uy] = usualInk[i];
          if (Math.abs(x - ux) > 3 || Math.abs(y - uy) > 3) problem(`numeral ${i} stands at ${x},${y}, not ${ux},${uy}`);
        });
      }
      const reveal = core.revealText(3, 5, texts.tr('Quiz', core.text('reveal'), 3), language);
      if (!reveal.includes(digits('3')) || !reveal.includes(digits('05'))) problem(`the reveal reads ${reveal}`);
    }
    return found;
  }, kSchoolZeros);
  expect(problems).toEqual([]);
});

// The smallest phones, either way up: in every language, with its longest texts (a score of
// 999/999, both sound captions, the input-error message), the reflowed layout keeps each text whole,
// at 16 px or more, every control within the screen and 44 px or more for a finger, and each
// message beside or below the clock, on the screen.
for (const screen of [
  { width: 320, height: 568 },
  { width: 568, height: 320 },
]) {
  test.describe(`a ${screen.width} x ${screen.height} phone`, () => {
    test.use({ viewport: screen, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

    test('every language fits the reflowed layout, its messages clear of the clock', async ({ page }) => {
      await page.goto('/');
      await pastSplash(page);
      await loadQuizKit(page);
      const problems = await page.evaluate(async () => {
        const { Message } = await import('./app/message.js');
        const { core, languages, build } = (window as unknown as { tavimoKit: QuizKit }).tavimoKit;
        const found: string[] = [];
        const element = (id: string) => document.getElementById(id)!;
        const onScreen = (r: DOMRect) => r.left >= -0.5 && r.right <= innerWidth + 0.5;
        for (const language of languages) {
          const texts = await build(language);
          const problem = (what: string) => found.push(`${language}: ${what}`);
          if (getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() !== 'reflow') problem('not reflowed');

          const fits = (id: string, text?: string) => {
            const e = element(id);
            if (text !== undefined) e.textContent = text;
            const size = parseFloat(getComputedStyle(e).fontSize);
            if (e.scrollWidth > e.clientWidth + 1) problem(`${id} "${e.textContent}" is cut`);
            if (!onScreen(e.getBoundingClientRect())) problem(`${id} "${e.textContent}" leaves the screen`);
            if (size < 16) problem(`${id} "${e.textContent}" at ${size} px`);
          };
          for (const id of ['Label1', 'Label2', 'btnSubmit', 'Label3']) fits(id);
          fits('lblCorrect', core.scoreText(999, 999, texts.tr('Quiz', core.text('score')), language));
          for (const on of [true, false]) fits('lblSound', texts.tr('Quiz', core.soundSwitchCaption(on)));
          for (const id of ['edHour', 'edMin', 'btnSubmit', 'lblSound']) {
            const r = element(id).getBoundingClientRect();
            if (r.width < 44 || r.height < 44) problem(`${id} only ${r.width} x ${r.height}`);
          }
          if (document.documentElement.scrollWidth > innerWidth) problem(`the page is ${document.documentElement.scrollWidth} px wide`);

          const clock = element('clock');
          for (const text of [
            core.revealText(12, 55, texts.tr('Quiz', core.text('reveal'), 12), language),
            texts.tr('Quiz', core.text('inputError')),
          ]) {
            const message = new Message(document, texts, () => clock);
            const closed = message.show(text);
            const dialog = document.querySelector('dialog[open]') as HTMLDialogElement;
            const m = dialog.getBoundingClientRect();
            const c = clock.getBoundingClientRect();
            const seen = visualViewport!;
            if (!onScreen(m) || m.top < seen.offsetTop - 0.5 || m.bottom > seen.offsetTop + seen.height + 0.5)
              problem(`the message "${text}" leaves the screen`);
            if (m.left < c.right && c.left < m.right && m.top < c.bottom && c.top < m.bottom) problem(`the message "${text}" covers the clock`);
            if (dialog.scrollHeight > dialog.clientHeight + 1 || dialog.scrollWidth > dialog.clientWidth + 1)
              problem(`the message "${text}" is cut`);
            dialog.querySelector('button')!.click();
            await closed;
            dialog.remove();
          }
        }
        return found;
      });
      expect(problems).toEqual([]);
    });
  });
}

// Every control drawn in the page's face for its script, in either layout, not in the browser's
// own for form controls: each asks for the page's family, and the face that draws most of its text
// (as the DevTools protocol reports the faces used) is the prompt's, itself the script's face.
const kScripts = [
  { script: 'Latin', locale: 'en-US' },
  { script: 'Arabic', locale: 'ar-EG' },
  { script: 'CJK', locale: 'ja-JP' },
];
const kFaceLayouts = [
  { layout: 'design', viewport: { width: 1280, height: 720 } },
  { layout: 'reflowed', viewport: { width: 390, height: 844 } },
];

for (const { script, locale } of kScripts) {
  for (const { layout, viewport } of kFaceLayouts) {
    test.describe(`${locale} at ${viewport.width} x ${viewport.height}`, () => {
      test.use({ locale, viewport });
      test(`every control is drawn in the page's ${script} face, ${layout} layout`, async ({ page }) => {
        await page.goto('/');
        await pastSplash(page);
        const chosen = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim());
        expect(chosen).toBe(layout === 'design' ? 'design' : 'reflow');
        // A wrong answer: the boxes keep their digits while the message and its OK are up.
        const { hour, min } = await readClock(page);
        await answer(page, (hour % 12) + 1, min);
        await messageOnScreen(page);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('DOM.enable');
        await cdp.send('CSS.enable');
        const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
        const drawnIn = async (id: string) => {
          const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
          const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
          expect(fonts.length, `#${id} has text drawn`).toBeGreaterThan(0);
          return fonts.reduce((a, b) => (b.glyphCount > a.glyphCount ? b : a)).familyName;
        };
        const family = (id: string) => page.locator(`#${id}`).evaluate((e) => getComputedStyle(e).fontFamily);
        const pageFamily = await page.evaluate(() => getComputedStyle(document.body).fontFamily);
        const prompt = await drawnIn('Label1');
        const named = /^"([^"]+)"/.exec(pageFamily);
        if (named) expect(prompt, 'the prompt in the first face the page names').toBe(named[1]);
        for (const id of ['edHour', 'edMin', 'btnSubmit', 'lblSound', 'messageOk']) {
          expect(await family(id), `#${id} asks for the page's family`).toBe(pageFamily);
          expect(await drawnIn(id), `#${id} is drawn in the prompt's face`).toBe(prompt);
        }
        await cdp.detach();
      });
    });
  }
}

// No ink of any label reaches an answer box or Submit, nor touches one, in any language and in each
// layout: tall scripts (Burmese) reach far below their line. Read off the screen with the boxes,
// Submit and the clock hidden, as a box's white would cover ink under it; the score at 999/999.
const kInkLayouts = [
  { layout: 'phone', viewport: { width: 360, height: 640 }, pixelRatio: 2 },
  { layout: 'phone on its side', viewport: { width: 640, height: 360 }, pixelRatio: 2 },
  { layout: 'tablet', viewport: { width: 768, height: 1024 }, pixelRatio: 2 },
  { layout: 'design', viewport: { width: 800, height: 600 }, pixelRatio: 1 },
  { layout: 'design scaled up', viewport: { width: 1280, height: 720 }, pixelRatio: 1 },
];
const kLabels = ['Label1', 'Label2', 'Label3', 'lblCorrect', 'lblSound'];
const kBoxes = ['edHour', 'edMin', 'btnSubmit'];

interface InkRegion {
  x: number;
  y: number;
  width: number;
  height: number;
}

for (const { layout, viewport, pixelRatio } of kInkLayouts) {
  test.describe(`${layout} at ${viewport.width} x ${viewport.height}`, () => {
    test.use({ viewport, deviceScaleFactor: pixelRatio });

    test(`no label's ink reaches an answer box or Submit in any language, ${layout}`, async ({ page }) => {
      await page.goto('/');
      await pastSplash(page);
      await loadQuizKit(page);
      const languages = await page.evaluate(() => (window as unknown as { tavimoKit: QuizKit }).tavimoKit.languages);
      // The quiz built in the language with only its labels shown, or of the quiz built last only
      // the label named; the screen's rectangles of the prompt and of each box grown by a pixel,
      // in sight.
      const showLabels = (language: string, only?: string) =>
        page.evaluate(
          async ({ language, only, labels, boxes }) => {
            const { core, build } = (window as unknown as { tavimoKit: QuizKit }).tavimoKit;
            const element = (id: string) => document.getElementById(id)!;
            if (!only) {
              const texts = await build(language);
              element('lblCorrect').textContent = core.scoreText(999, 999, texts.tr('Quiz', core.text('score')), language);
              for (const id of ['clock', ...boxes]) element(id).style.visibility = 'hidden';
              await document.fonts.ready;
            }
            for (const id of labels) element(id).style.visibility = !only || only === id ? '' : 'hidden';
            element('answer').scrollIntoView({ block: 'center' });
            const region = (id: string, grow: number) => {
              const r = element(id).getBoundingClientRect();
              return { x: r.x - grow, y: r.y - grow, width: r.width + 2 * grow, height: r.height + 2 * grow };
            };
            return { prompt: region('Label1', 0), boxes: Object.fromEntries(boxes.map((id) => [id, region(id, 1)])) };
          },
          { language, only, labels: kLabels, boxes: kBoxes },
        );
      // How many screen pixels in each region are more ink than the cream background.
      const inkIn = async (regions: InkRegion[]) => {
        const left = Math.floor(Math.min(...regions.map((r) => r.x)));
        const top = Math.floor(Math.min(...regions.map((r) => r.y)));
        const right = Math.ceil(Math.max(...regions.map((r) => r.x + r.width)));
        const bottom = Math.ceil(Math.max(...regions.map((r) => r.y + r.height)));
        const shot = await page.screenshot({ clip: { x: left, y: top, width: right - left, height: bottom - top } });
        return page.evaluate(
          async ({ png, regions, left, top, ratio }) => {
            const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
            const canvas = new OffscreenCanvas(picture.width, picture.height);
            const context = canvas.getContext('2d')!;
            context.drawImage(picture, 0, 0);
            const { data, width, height } = context.getImageData(0, 0, picture.width, picture.height);
            return regions.map((r) => {
              let ink = 0;
              for (let y = Math.max(0, Math.floor((r.y - top) * ratio)); y < Math.min(height, Math.ceil((r.y + r.height - top) * ratio)); ++y)
                for (let x = Math.max(0, Math.floor((r.x - left) * ratio)); x < Math.min(width, Math.ceil((r.x + r.width - left) * ratio)); ++x) {
                  const at = (y * width + x) * 4;
                  ink += data[at] + data[at + 1] + data[at + 2] < (0xff + 0xfb + 0xf0) / 2 ? 1 : 0;
                }
              return ink;
            });
          },
          { png: shot.toString('base64'), regions, left, top, ratio: pixelRatio },
        );
      };

      const problems: string[] = [];
      for (const language of languages) {
        const { prompt, boxes } = await showLabels(language);
        const [promptInk, ...boxInk] = await inkIn([prompt, ...kBoxes.map((id) => boxes[id])]);
        if (promptInk === 0) problems.push(`${language}: no ink of the prompt on the screen`);
        if (boxInk.every((ink) => ink === 0)) continue;
        // Which label it is, each shown alone.
        for (const label of kLabels) {
          const alone = await showLabels(language, label);
          const reached = await inkIn(kBoxes.map((id) => alone.boxes[id]));
          reached.forEach((ink, i) => ink > 0 && problems.push(`${language}: ${ink} px of ${label}'s ink reach ${kBoxes[i]}`));
        }
      }
      expect(problems).toEqual([]);
    });
  });
}
