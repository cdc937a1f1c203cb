// The applause and the Oops through Web Audio: each file fetched and decoded once; a new cue stops
// the one still playing; a file that is missing or cannot be decoded stays silent.
export class CuePlayer {
  private context: AudioContext | null = null;
  private readonly fetched = new Map<string, Promise<ArrayBuffer | null>>();
  private readonly decodedBuffers = new Map<string, Promise<AudioBuffer | null>>();
  private playing: AudioBufferSourceNode | null = null;
  private latest = 0; // the cue asked for last; one asked for before it never starts

  // Starts fetching while the player reads the splash, done once each file has come or failed;
  // decoding waits for the first cue, as browsers start audio only after a gesture.
  prefetch(files: readonly string[]): Promise<void> {
    // Chromium looks the sound output up when the first AudioContext is made, on the page's own
    // thread: 50-100 ms on a fresh browser, which would stall the first answer's Enter. Listing the
    // devices now has the browser look them up on its side, so the context is made at once later.
    navigator.mediaDevices?.enumerateDevices().catch(() => []);
    return Promise.all(files.map((file) => this.bytes(file))).then(() => {});
  }

  play(file: string): void {
    this.stop();
    const cue = this.latest;
    const context = this.audio();
    void this.decoded(file).then((buffer) => {
      if (!buffer || cue !== this.latest) return;
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start();
      this.playing = source;
    });
  }

  stop(): void {
    ++this.latest;
    this.playing?.stop();
    this.playing = null;
  }

  private bytes(file: string): Promise<ArrayBuffer | null> {
    let bytes = this.fetched.get(file);
    if (!bytes) {
      bytes = fetch(file)
        .then((response) => (response.ok ? response.arrayBuffer() : null))
        .catch(() => null);
      this.fetched.set(file, bytes);
    }
    return bytes;
  }

  private decoded(file: string): Promise<AudioBuffer | null> {
    let buffer = this.decodedBuffers.get(file);
    if (!buffer) {
      const context = this.audio();
      buffer = this.bytes(file).then((bytes) =>
        bytes ? context.decodeAudioData(bytes.slice(0)).catch(() => null) : null,
      );
      this.decodedBuffers.set(file, buffer);
    }
    return buffer;
  }

  private audio(): AudioContext {
    this.context ??= new AudioContext();
    // Browsers start it suspended until a gesture; iOS also interrupts it while the page is in the
    // background or a call comes in, and leaves it so when the child comes back. A cue is played
    // on a gesture, which may resume it from either.
    const state: string = this.context.state;
    if (state === 'suspended' || state === 'interrupted') void this.context.resume();
    return this.context;
  }
}
