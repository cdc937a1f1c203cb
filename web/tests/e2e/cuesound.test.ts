import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test, expect } from '@playwright/test';
import { compareCue } from './cuesound';

// The page's cues are MP3 files made from the desktop's WAV files: decoded by the browser they
// must sound the same, starting on the same sample (an encoder's delay left in would start them
// late), as long, as loud, over the same band, with no click before the sound.
for (const cue of ['Claps', 'Oops']) {
  test(`the page's ${cue} decodes to the desktop's sound`, async ({ page }) => {
    const wav = readFileSync(path.resolve(path.dirname(test.info().config.configFile!), `../Sound/${cue}.wav`));
    await page.goto('/manifest.webmanifest'); // the site's origin, without the quiz
    const found = await page.evaluate(compareCue, { file: `Sound/${cue}.mp3`, wav: wav.toString('base64') });
    expect(found.rate, cue).toBe(22050);
    expect(found.lag, `${cue}: the sound comes later`).toBe(0);
    expect(found.onset[1], `${cue}: where the sound starts`).toBe(found.onset[0]);
    expect(found.samples[1], `${cue}: samples`).toBe(found.samples[0]);
    expect(Math.abs(found.peakDb), `${cue}: peak`).toBeLessThan(1);
    expect(found.snrDb, `${cue}: signal to difference`).toBeGreaterThan(12);
    // An octave's level a decibel and a half apart is about as little as an ear tells apart.
    for (const [band, db] of Object.entries(found.bandsDb)) expect(Math.abs(db), `${cue}: ${band} ${JSON.stringify(found)}`).toBeLessThan(1.5);
  });
}
