import { test, expect } from '@playwright/test';
import {
  answer,
  answerRounds,
  cueEvents,
  cueLoads,
  cuesHeard,
  doubleEnterWhileBusy,
  framesComeLate,
  inputHandled,
  listenToCues,
  message,
  messageOnScreen,
  pastSplash,
  readClock,
  score,
} from './tavimo';

test.beforeEach(async ({ page }) => {
  await listenToCues(page);
  await page.goto('/');
});

test('the splash shows six seconds, whatever is pressed, then the clock with the hour box ready', async ({ page }) => {
  await expect(page.locator('#splash img')).toBeVisible();
  await expect(page.locator('#stage')).toBeHidden();
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  await page.mouse.click(400, 300);
  await expect(page.locator('#splash img')).toBeVisible();
  await pastSplash(page);
  // Six seconds from the page's start, as the page's own clock counts them.
  expect(await page.evaluate(() => performance.now())).toBeGreaterThanOrEqual(6000);
  await expect(page.locator('#splash')).toHaveCount(0);
  await expect(page.locator('#Label1')).toHaveText('Enter Time:');
  await expect(score(page)).toHaveText('Correct:');
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound Off');
  await expect(page.locator('#Label3')).toHaveText('Minute Answer Will Be Divisible by 5\nExample: 2:55 But Never 2:53');
  const time = await readClock(page);
  expect(time.hour).toBeGreaterThanOrEqual(1);
  expect(time.min % 5).toBe(0);
});

test('a right answer is applauded and counted, a wrong one shows the right time', async ({ page }) => {
  await pastSplash(page);
  const first = await readClock(page);
  await answer(page, first.hour, first.min);
  await expect(score(page)).toHaveText('Correct: 1/1');
  await expect(message(page)).toBeHidden();
  await expect(page.locator('#edHour')).toHaveValue('');
  await expect(page.locator('#edMin')).toHaveValue('');
  await expect(page.locator('#edHour')).toBeFocused();
  await expect.poll(() => cuesHeard(page)).toEqual(['applause']);

  const second = await readClock(page);
  await answer(page, (second.hour % 12) + 1, second.min);
  await expect(message(page)).toBeVisible();
  await expect(page.locator('#messageText')).toHaveText(`The Time Is: ${second.hour} : ${String(second.min).padStart(2, '0')}`);
  // While the message is up, the answer and the clock stay as they were.
  await expect(page.locator('#edHour')).toHaveValue(String((second.hour % 12) + 1));
  await expect(score(page)).toHaveText('Correct: 1/1');
  // The Oops cuts the applause short, if it was still playing.
  await expect.poll(() => cueEvents(page)).toEqual(['applause', 'stopped', 'oops']);
  await messageOnScreen(page);
  await page.keyboard.press('Enter');
  await expect(message(page)).toBeHidden();
  await expect(score(page)).toHaveText('Correct: 1/2');
  await expect(page.locator('#edHour')).toHaveValue('');
  await expect(page.locator('#edHour')).toBeFocused();
});

test('something other than a number is refused, the boxes emptied and nothing counted', async ({ page }) => {
  await pastSplash(page);
  await answer(page, 'ab', '5');
  await expect(page.locator('#messageText')).toHaveText(
    'Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again',
  );
  await page.locator('#messageOk').click();
  await expect(message(page)).toBeHidden();
  await expect(score(page)).toHaveText('Correct:');
  await expect(page.locator('#edHour')).toHaveValue('');
  await expect(page.locator('#edMin')).toHaveValue('');
  await expect(page.locator('#edHour')).toBeFocused();
  expect(await cuesHeard(page)).toEqual([]);
});

test('Enter with a box empty does nothing; full-width and Arabic-Indic digits are read', async ({ page }) => {
  await pastSplash(page);
  await page.locator('#edHour').fill('3');
  await page.locator('#edHour').press('Enter');
  await expect(message(page)).toBeHidden();
  await expect(score(page)).toHaveText('Correct:');
  const { hour, min } = await readClock(page);
  const fullWidth = (n: number) => String(n).replace(/\d/g, (d) => String.fromCharCode(0xff10 + Number(d)));
  await answer(page, fullWidth(hour), fullWidth(min));
  await expect(score(page)).toHaveText('Correct: 1/1');
  const next = await readClock(page);
  const arabicIndic = (n: number) => String(n).replace(/\d/g, (d) => String.fromCharCode(0x660 + Number(d)));
  await answer(page, arabicIndic(next.hour), arabicIndic(next.min));
  await expect(score(page)).toHaveText('Correct: 2/2');
});

// An input method (Japanese, Chinese) composes the digits in the box; the Enter that takes its
// conversion belongs to it, not to the quiz. The next Enter answers.
test("an Enter that ends an input method's composition does not answer; the next one does", async ({ page }) => {
  await pastSplash(page);
  const { hour, min } = await readClock(page);
  const fullWidth = String(min).replace(/\d/g, (d) => String.fromCharCode(0xff10 + Number(d)));
  await page.locator('#edHour').fill(String(hour));
  await page.locator('#edMin').focus();
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.imeSetComposition', { text: fullWidth, selectionStart: fullWidth.length, selectionEnd: fullWidth.length });
  await expect(page.locator('#edMin')).toHaveValue(fullWidth); // both boxes filled, the minutes not yet taken
  const enter = (type: 'keyDown' | 'keyUp') => cdp.send('Input.dispatchKeyEvent', { type, key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
  await enter('keyDown');
  await cdp.send('Input.insertText', { text: fullWidth }); // the conversion taken
  await enter('keyUp');
  await cdp.detach();
  await inputHandled(page);
  await expect(message(page)).toBeHidden();
  await expect(score(page)).toHaveText('Correct:');
  await expect(page.locator('#edMin')).toHaveValue(fullWidth);
  await page.keyboard.press('Enter');
  await expect(score(page)).toHaveText('Correct: 1/1');
});

test('a held Enter does not dismiss the message; a fresh one does', async ({ page }) => {
  await pastSplash(page);
  const { hour, min } = await readClock(page);
  await page.locator('#edHour').fill(String((hour % 12) + 1));
  await page.locator('#edMin').fill(String(min));
  await page.keyboard.down('Enter');
  await messageOnScreen(page);
  for (let i = 0; i < 5; ++i) await page.keyboard.down('Enter'); // the key repeating
  await inputHandled(page);
  expect(await message(page).isVisible()).toBe(true);
  await page.keyboard.up('Enter');
  await page.keyboard.press('Enter');
  await expect(message(page)).toBeHidden();
  await expect(score(page)).toHaveText('Correct: 0/1');
});

// A slow machine: the DevTools protocol's CPU throttling makes the page's work take six times as
// long, so its frames come late.
for (const slower of [1, 6]) {
  test.describe(slower === 1 ? 'at full speed' : `${slower} times slower`, () => {
    test.beforeEach(async ({ page }) => {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: slower });
    });

    test('on a busy machine a double Enter judges one answer and keeps the message up', async ({ page }) => {
      await pastSplash(page);
      const right = await readClock(page);
      await page.locator('#edHour').fill(String(right.hour));
      await page.locator('#edMin').fill(String(right.min));
      await doubleEnterWhileBusy(page);
      await expect(score(page)).toHaveText('Correct: 1/1');
      await expect(message(page)).toBeHidden();

      const wrong = await readClock(page);
      await page.locator('#edHour').fill(String((wrong.hour % 12) + 1));
      await page.locator('#edMin').fill(String(wrong.min));
      await doubleEnterWhileBusy(page);
      await messageOnScreen(page);
      await inputHandled(page);
      expect(await message(page).isVisible()).toBe(true);
      await page.keyboard.press('Enter');
      await expect(score(page)).toHaveText('Correct: 1/2');
    });

    test('with frames coming late, an Enter pressed as soon as the message is up closes it', async ({ page }) => {
      await framesComeLate(page);
      await page.reload();
      await pastSplash(page);
      for (let round = 1; round <= 3; ++round) {
        const { hour, min } = await readClock(page);
        await answer(page, (hour % 12) + 1, min);
        await expect(message(page)).toBeVisible();
        await page.keyboard.press('Enter');
        await expect(message(page)).toBeHidden();
        await expect(score(page)).toHaveText(`Correct: 0/${round}`);
      }
    });
  });
}

test('keyboard alone: Tab through the controls, Ctrl+M switches the sound off and on', async ({ page }) => {
  await pastSplash(page);
  await page.keyboard.press('Tab');
  await expect(page.locator('#edMin')).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(page.locator('#btnSubmit')).toBeFocused();
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await expect(page.locator('#edHour')).toBeFocused();

  await page.keyboard.press('Control+m');
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound On');
  const { hour, min } = await readClock(page);
  await page.keyboard.type(String(hour));
  await page.keyboard.press('Tab');
  await page.keyboard.type(String(min));
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space'); // Submit
  await expect(score(page)).toHaveText('Correct: 1/1');
  expect(await cuesHeard(page)).toEqual([]);

  await page.keyboard.press('Control+m');
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound Off');
  const next = await readClock(page);
  await answer(page, next.hour, next.min);
  await expect.poll(() => cuesHeard(page)).toEqual(['applause']);
});

test('the sound switch answers a click; cue files missing or unplayable stay silent', async ({ page }) => {
  await page.route('**/Sound/Claps.mp3', (route) => route.abort());
  await page.route('**/Sound/Oops.mp3', (route) => route.fulfill({ contentType: 'audio/mpeg', body: 'ID3, but not a sound' }));
  await page.reload();
  await pastSplash(page);
  await page.locator('#lblSound').click();
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound On');
  await page.locator('#lblSound').click();
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound Off');
  const { hour, min } = await readClock(page);
  await answer(page, hour, min);
  await expect(score(page)).toHaveText('Correct: 1/1');
  const next = await readClock(page);
  await answer(page, (next.hour % 12) + 1, next.min);
  await messageOnScreen(page);
  await page.keyboard.press('Enter');
  await expect(score(page)).toHaveText('Correct: 1/2');
  // Once the missing file has failed and the broken one has been refused, nothing can sound later.
  await expect.poll(() => cueLoads(page)).toEqual(expect.arrayContaining(['not fetched', 'not decoded']));
  expect(await cuesHeard(page)).toEqual([]);
});

test('a box reached by Tab or Shift+Tab keeps its text: a digit typed there is added, as on the desktop', async ({
  page,
}) => {
  await pastSplash(page);
  await page.keyboard.type('1');
  await page.keyboard.press('Tab');
  await page.keyboard.type('3');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.type('2');
  await page.keyboard.press('Tab');
  await page.keyboard.type('0');
  await expect(page.locator('#edHour')).toHaveValue('12');
  await expect(page.locator('#edMin')).toHaveValue('30');
});

test('Ctrl+M leaves the sound as it is while a message is open', async ({ page }) => {
  await pastSplash(page);
  const { hour, min } = await readClock(page);
  await answer(page, (hour % 12) + 1, min);
  await messageOnScreen(page);
  await page.keyboard.press('Control+m');
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound Off');
  await page.keyboard.press('Enter');
  await expect(message(page)).toBeHidden();
  await page.keyboard.press('Control+m');
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound On');
});


test('the game both front ends play gives the same cues, messages and scores', async ({ page }) => {
  const rounds = answerRounds();
  await pastSplash(page);
  for (const round of rounds) {
    if (round.switchSound) {
      await page.locator('#lblSound').click();
      await expect(page.locator('#lblSound'), round.name).toHaveText(round.caption!);
      continue;
    }
    const shown = await readClock(page);
    const filled = (text: string) =>
      text
        .replaceAll('{hour}', String(shown.hour))
        .replaceAll('{otherHour}', String((shown.hour % 12) + 1))
        .replaceAll('{min2}', String(shown.min).padStart(2, '0'))
        .replaceAll('{min}', String(shown.min));
    const before = (await cuesHeard(page)).length;
    await answer(page, filled(round.hour!), filled(round.min!));
    if (round.message) {
      await messageOnScreen(page);
      await expect(page.locator('#messageText'), round.name).toHaveText(filled(round.message));
      await page.keyboard.press('Enter');
    }
    await expect(message(page), round.name).toBeHidden();
    await expect(score(page), round.name).toHaveText(round.score!);
    await expect(page.locator('#edHour'), round.name).toBeFocused();
    await inputHandled(page);
    expect((await cuesHeard(page)).slice(before), round.name).toEqual(round.cue ? [round.cue] : []);
  }
});

test('switching the sound off lets a cue already playing play on, as on the desktop', async ({ page }) => {
  await pastSplash(page);
  const { hour, min } = await readClock(page);
  await answer(page, hour, min);
  await expect.poll(() => cuesHeard(page)).toEqual(['applause']);
  await page.locator('#lblSound').click();
  await expect(page.locator('#lblSound')).toHaveText('Turn Sound On');
  await inputHandled(page);
  expect(await cueEvents(page)).toEqual(['applause']);
});
