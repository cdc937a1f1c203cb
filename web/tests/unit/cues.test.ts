import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CuePlayer } from '../../src/app/cues.js';

// A Web Audio context as a browser has it, in the state the test puts it in: resumed, it runs.
class FakeContext {
  static made: FakeContext[] = [];
  state = 'running';
  resumed = 0;
  started: string[] = [];
  readonly destination = {};
  private readonly onStart: () => void;
  constructor() {
    FakeContext.made.push(this);
    this.onStart = () => this.started.push(this.state);
  }
  resume(): Promise<void> {
    if (this.state === 'closed') return Promise.reject(new Error('InvalidStateError'));
    ++this.resumed;
    this.state = 'running';
    return Promise.resolve();
  }
  decodeAudioData(): Promise<object> {
    return Promise.resolve({ duration: 1 });
  }
  createBufferSource() {
    return { buffer: null, connect: () => {}, start: this.onStart, stop: () => {} };
  }
}

Object.assign(globalThis, {
  AudioContext: FakeContext,
  fetch: async () => new Response(new Uint8Array(4)),
});

// Waits until the cue's source has started: the file is fetched and decoded first.
async function cueStarted(context: FakeContext, count: number): Promise<void> {
  while (context.started.length < count) await new Promise((resolve) => setImmediate(resolve));
}

test('a cue resumes the context from the states a browser leaves it in, and only from those', async () => {
  const cases: [string, number][] = [
    // the state the context is in when the cue is asked for, resumes expected
    ['suspended', 1], // not yet started by a gesture
    ['interrupted', 1], // iOS, after the page was in the background or a call came in
    ['running', 0],
  ];
  for (const [state, resumes] of cases) {
    const player = new CuePlayer();
    player.play('Claps.wav'); // the first cue makes the context, running
    const context = FakeContext.made.at(-1)!;
    await cueStarted(context, 1);
    context.state = state;
    player.play('Oops.wav');
    assert.equal(context.resumed, resumes, `a context ${state}: resumed`);
    await cueStarted(context, 2);
    assert.equal(context.started[1], 'running', `a context ${state}: the cue started on a running context`);
  }
});

test('a closed context is not asked to resume', () => {
  const player = new CuePlayer();
  player.play('Claps.wav');
  const context = FakeContext.made.at(-1)!;
  context.state = 'closed';
  player.play('Oops.wav');
  assert.equal(context.resumed, 0);
});
