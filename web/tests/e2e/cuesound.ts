// How a web cue, decoded by the browser, compares with the desktop's WAV file decoded by the same
// browser: run in the page (Playwright's evaluate, or a WebDriver's script in engines Playwright
// does not drive), so it holds everything it needs and is given the WAV file's bytes in base64.

export interface CueComparison {
  rate: number; // of both files as decoded
  samples: [number, number]; // the WAV's, the web cue's
  lag: number; // samples by which the web cue's sound comes after the WAV's (cross-correlation)
  onset: [number, number]; // the first sample above 1% of the WAV's peak in each
  peakDb: number; // the web cue's peak over the WAV's
  snrDb: number; // the WAV over the difference, sample for sample as decoded
  bandsDb: Record<string, number>; // each octave's energy in the web cue over the WAV's
}

export async function compareCue({ file, wav }: { file: string; wav: string }): Promise<CueComparison> {
  const rate = 22050;
  const context = new OfflineAudioContext(1, rate, rate);
  const decode = async (data: ArrayBuffer) => (await context.decodeAudioData(data)).getChannelData(0);
  const original = await decode(Uint8Array.from(atob(wav), (c) => c.charCodeAt(0)).buffer);
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const web = await decode(await response.arrayBuffer());

  const at = (signal: Float32Array, i: number) => (i >= 0 && i < signal.length ? signal[i] : 0);
  let lag = 0;
  let best = -Infinity;
  const span = Math.min(original.length, 8192);
  for (let shift = -2048; shift <= 2048; ++shift) {
    let sum = 0;
    for (let i = 0; i < span; ++i) sum += original[i] * at(web, i + shift);
    if (sum > best) [best, lag] = [sum, shift];
  }
  const peak = (signal: Float32Array) => signal.reduce((m, x) => Math.max(m, Math.abs(x)), 0);
  const threshold = 0.01 * peak(original);
  const onset = (signal: Float32Array) => signal.findIndex((x) => Math.abs(x) > threshold);
  let signal = 0;
  let noise = 0;
  for (let i = 0; i < Math.max(original.length, web.length); ++i) {
    signal += at(original, i) ** 2;
    noise += (at(original, i) - at(web, i)) ** 2;
  }

  // The average power in each octave, over frames of 1024 samples (Hann window).
  const size = 1024;
  const spectrum = (samples: Float32Array) => {
    const power = new Float64Array(size / 2);
    for (let start = 0; start + size <= samples.length; start += size / 2) {
      const re = new Float64Array(size);
      const im = new Float64Array(size);
      for (let i = 0; i < size; ++i) re[i] = samples[start + i] * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / size));
      for (let i = 1, j = 0; i < size; ++i) {
        let bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
          [re[i], re[j]] = [re[j], re[i]];
          [im[i], im[j]] = [im[j], im[i]];
        }
      }
      for (let length = 2; length <= size; length <<= 1) {
        const angle = (-2 * Math.PI) / length;
        for (let i = 0; i < size; i += length)
          for (let k = 0; k < length / 2; ++k) {
            const [wr, wi] = [Math.cos(angle * k), Math.sin(angle * k)];
            const [a, b] = [i + k, i + k + length / 2];
            const [xr, xi] = [re[b] * wr - im[b] * wi, re[b] * wi + im[b] * wr];
            [re[b], im[b]] = [re[a] - xr, im[a] - xi];
            [re[a], im[a]] = [re[a] + xr, im[a] + xi];
          }
      }
      for (let k = 0; k < size / 2; ++k) power[k] += re[k] ** 2 + im[k] ** 2;
    }
    return power;
  };
  const [before, after] = [spectrum(original), spectrum(web)];
  const bandsDb: Record<string, number> = {};
  for (const [low, high] of [[0, 500], [500, 1000], [1000, 2000], [2000, 4000], [4000, 8000], [8000, 11025]]) {
    const band = (power: Float64Array) =>
      power.reduce((sum, p, k) => ((k * rate) / size >= low && (k * rate) / size < high ? sum + p : sum), 0);
    bandsDb[`${low}-${high} Hz`] = 10 * Math.log10(band(after) / band(before));
  }
  return {
    rate: context.sampleRate,
    samples: [original.length, web.length],
    lag,
    onset: [onset(original), onset(web)],
    peakDb: 20 * Math.log10(peak(web) / peak(original)),
    snrDb: 10 * Math.log10(signal / noise),
    bandsDb,
  };
}
